#include "core/FormatFixed2.h"
#include "core/Presets.h"
#include "core/StorageEstimate.h"
#include "dialog/CalculatorDialog.h"

#include <optional>

namespace mondrel {
namespace {

constexpr std::string_view kNoChannelMessage = "Please select one channel at least";

Text ResultText(float value) { return ToText(FormatFixed2(value)); }

Text FullRecordText(std::optional<float> time) { return time ? ResultText(*time) : ToText(kNeverFullText); }

}  // namespace

// Each channel's figures appear as soon as they are computed; the totals
// follow, then the disk, read last.
void CalculatorDialog::OnCalculate() {
    ClearResults();

    ChannelVolume total;
    int included = 0;
    for (int k = 0; k < channelCount_; ++k) {
        if (!surface_.IsChecked(ChannelCheck(k))) continue;
        const std::int32_t bitRate = surface_.ReadInt(BitRateBox(k));
        const bool audio = surface_.SelectedItem(AudioPicker(k)) == kAudioOnIndex;
        const ChannelVolume volume = EstimateChannelVolume(bitRate, audio);
        surface_.SetText(HourLabel(k), ResultText(volume.hour));
        surface_.SetText(DayLabel(k), ResultText(volume.day));
        AccumulateVolume(total, volume);
        ++included;
    }
    if (included == 0) {
        surface_.ShowMessage(ToText(kNoChannelMessage));
        return;
    }

    surface_.SetText(kTotalHourLabel, ResultText(total.hour));
    surface_.SetText(kTotalDayLabel, ResultText(total.day));
    const DiskEstimate disk = EstimateDisk(surface_.ReadInt(kHddSizePicker), total);
    surface_.SetText(kCapacityLabel, ResultText(disk.capacity) + u" GB");
    surface_.SetText(kFullHoursLabel, FullRecordText(disk.fullHours));
    surface_.SetText(kFullDaysLabel, FullRecordText(disk.fullDays));
}

// Every result label goes blank, whether its channel is in use or not.
void CalculatorDialog::ClearResults() {
    for (int k = 0; k < kChannelSlots; ++k) surface_.SetText(HourLabel(k), u"");
    for (int k = 0; k < kChannelSlots; ++k) surface_.SetText(DayLabel(k), u"");
    for (ControlId id = kTotalHourLabel; id <= kFullDaysLabel; ++id) surface_.SetText(id, u"");
}

}  // namespace mondrel
