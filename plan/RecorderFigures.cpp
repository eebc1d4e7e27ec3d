/*
 * Works out the figures of one recorder and turns them into text. Each channel entry is first
 * repeated by its count, the storage model then estimates the whole list, and its results are
 * formatted in the same order.
 */
#include "RecorderFigures.h"

#include <array>
#include <charconv>

#include "FormatFixed2.h"
#include "HddSizeForRetention.h"
#include "StorageEstimate.h"

namespace mondrel {
namespace {

std::optional<std::string> FullRecordText(std::optional<float> time) {
    if (!time) return std::nullopt;
    return FormatFixed2(*time);
}

// The shortest text that reads back as the same number, as the plan may have it.
std::string ShortestText(double value) {
    // Room enough: the shortest form of a double takes at most 24 characters. 30.0 is written as
    // "30".
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return {buffer.data(), written.ptr};
}

}  // namespace

RecorderFigures FiguresOf(const PlannedRecorder& recorder) {
    std::vector<ChannelInput> inputs;
    RecorderFigures figures;
    for (const PlannedChannel& planned : recorder.channels) {
        const auto count = static_cast<std::size_t>(planned.count);
        // An entry with count 3 adds three equal inputs here and three figures below. Both lists
        // grow in step, so index k means the same channel in each and in the estimate.
        inputs.insert(inputs.end(), count, ChannelInput{true, planned.bitRate, planned.audio});
        // Points into the recorder's own list, so the recorder must outlive the figures and its
        // channels stay unchanged.
        figures.channels.insert(figures.channels.end(), count, ChannelFigures{&planned, {}, {}});
    }

    // Every channel takes part, so there is always an estimate.
    const EstimateResult estimate = *StorageEstimate(inputs, static_cast<int>(inputs.size()), recorder.hddSize);
    for (std::size_t k = 0; k < figures.channels.size(); ++k) {
        figures.channels[k].hour = FormatFixed2(estimate.hourVolume[k]);
        figures.channels[k].day = FormatFixed2(estimate.dayVolume[k]);
    }
    figures.totalHour = FormatFixed2(estimate.totalHour);
    figures.totalDay = FormatFixed2(estimate.totalDay);
    figures.capacity = FormatFixed2(estimate.disk.capacity);
    figures.fullHours = FullRecordText(estimate.disk.fullHours);
    figures.fullDays = FullRecordText(estimate.disk.fullDays);
    if (recorder.retentionDays) {
        figures.retentionDays = ShortestText(*recorder.retentionDays);
        // Uses the unrounded totals, not the two-decimal texts made above.
        figures.hddSizeNeeded = HddSizeForRetention(*recorder.retentionDays, {estimate.totalHour, estimate.totalDay});
    }
    return figures;
}

}  // namespace mondrel
