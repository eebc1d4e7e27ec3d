#include "core/FormatFixed2.h"
#include "core/Presets.h"
#include "core/StorageEstimate.h"
#include "dialog/CalculatorDialog.h"

#include <optional>

namespace mondrel {
namespace {

constexpr std::string_view kNoChannelMessage = "Please select one channel at least";

Text ResultText(float value) { return ToText(FormatFixed2(value)); }

Text FullRecordLabelText(std::optional<float> time) { return time ? ResultText(*time) : ToText(kNeverFullText); }

// The estimate read from the dialog's controls at the moment of the click,
// each figure written into its label as soon as it is computed.
class ControlsEstimate final : public EstimateSteps {
public:
    explicit ControlsEstimate(DialogSurface& surface) : surface_(surface) {}

    // A channel that is switched off is not read any further.
    ChannelInput ReadChannel(int channel) override {
        if (!surface_.IsChecked(ChannelCheck(channel))) return {};
        return {.included = true,
                .bitRate = surface_.ReadInt(BitRateBox(channel)),
                .audio = surface_.SelectedItem(AudioPicker(channel)) == kAudioOnIndex};
    }
    void PutChannel(int channel, ChannelVolume volume) override {
        surface_.SetText(HourLabel(channel), ResultText(volume.hour));
        surface_.SetText(DayLabel(channel), ResultText(volume.day));
    }
    void PutTotals(ChannelVolume total) override {
        surface_.SetText(kTotalHourLabel, ResultText(total.hour));
        surface_.SetText(kTotalDayLabel, ResultText(total.day));
    }
    std::int32_t ReadHddSize() override { return surface_.ReadInt(kHddSizePicker); }
    void PutDisk(const DiskEstimate& disk) override {
        surface_.SetText(kCapacityLabel, ResultText(disk.capacity) + u" GB");
        surface_.SetText(kFullHoursLabel, FullRecordLabelText(disk.fullHours));
        surface_.SetText(kFullDaysLabel, FullRecordLabelText(disk.fullDays));
    }

private:
    DialogSurface& surface_;
};

}  // namespace

void CalculatorDialog::OnCalculate() {
    ClearResults();
    ControlsEstimate controls(surface_);
    if (!StorageEstimate(channelCount_, controls)) surface_.ShowMessage(ToText(kNoChannelMessage));
}

// Every result label goes blank, whether its channel is in use or not.
void CalculatorDialog::ClearResults() {
    for (int k = 0; k < kChannelSlots; ++k) surface_.SetText(HourLabel(k), u"");
    for (int k = 0; k < kChannelSlots; ++k) surface_.SetText(DayLabel(k), u"");
    for (ControlId id = kTotalHourLabel; id <= kFullDaysLabel; ++id) surface_.SetText(id, u"");
}

}  // namespace mondrel
