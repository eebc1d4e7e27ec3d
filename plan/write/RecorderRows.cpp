#include "plan/write/RecorderRows.h"

#include <algorithm>

#include "core/Presets.h"

namespace mondrel {
namespace {

constexpr std::string_view kNotReachableText = "not reachable";

}  // namespace

bool ShowsSchedule(const RecorderFigures& figures) {
    return std::any_of(figures.channels.begin(), figures.channels.end(),
                       [](const ChannelFigures& channel) { return channel.planned->schedule != nullptr; });
}

std::vector<std::string_view> ChannelHeadings(bool schedule) {
    if (!schedule) return {"CH", "Name", "Bit Rate (Kbps)", "Audio", "Data/Hour (Mbyte)", "Data/Day (Gbyte)"};
    return {"CH",        "Name",          "Bit Rate (Kbps)",   "Audio",
            "Hours/Day", "Recording (%)", "Data/Hour (Mbyte)", "Data/Day (Gbyte)"};
}

std::vector<std::string_view> ChannelCells(const ChannelFigures& channel, std::string_view name,
                                           std::string_view bitRate, bool schedule) {
    const PlannedChannel& planned = *channel.planned;
    std::vector<std::string_view> cells = {name, bitRate, AudioText(planned.audio)};
    if (schedule) {
        cells.push_back(planned.Schedule().hoursPerDayWritten);
        cells.push_back(planned.Schedule().recordingPercentWritten);
    }
    cells.push_back(channel.hour);
    cells.push_back(channel.day);
    return cells;
}

bool IsTextCell(std::size_t cell) {
    constexpr std::size_t kName = 0;
    constexpr std::size_t kAudio = 2;
    return cell == kName || cell == kAudio;
}

std::string_view AudioText(bool audio) { return kAudioChoices[audio ? kAudioOnIndex : 0]; }

std::string DisksText(const PlannedRecorder& recorder, const RecorderFigures& figures) {
    const std::string count = std::to_string(recorder.diskCount);
    if (recorder.raid == RaidLevel::None) return recorder.diskCount == 1 ? count : count + ", each on its own";
    return count + " in RAID " + std::string(RuleOf(recorder.raid).name) + " (" + std::to_string(figures.dataDisks) +
           " data)";
}

std::string NumberOrNotReachable(const std::optional<std::int32_t>& number) {
    return number ? std::to_string(*number) : std::string(kNotReachableText);
}

std::string FullRecordText(const std::optional<std::string>& time) {
    return time.value_or(std::string(kNeverFullText));
}

LabelledRows FigureRows(const PlannedRecorder& recorder, const RecorderFigures& figures) {
    LabelledRows rows = {
        {"Total Data/Hour (Mbyte)", figures.totalHour},
        {"Total Data/Day (Gbyte)", figures.totalDay},
        {"HDD Size (GB)", std::to_string(recorder.hddSize)},
    };
    if (recorder.disksGiven) rows.emplace_back("Disks", DisksText(recorder, figures));
    rows.insert(rows.end(), {
                                {"Capacity (GB)", figures.capacity},
                                {"HDD Full record time (Hour)", FullRecordText(figures.fullHours)},
                                {"HDD Full record time (Day)", FullRecordText(figures.fullDays)},
                            });
    if (recorder.retentionDays) {
        rows.emplace_back("Retention (Day)", recorder.retentionWritten);
        rows.emplace_back("HDD Size needed (GB)", NumberOrNotReachable(figures.hddSizeNeeded));
        rows.emplace_back("Disks needed", NumberOrNotReachable(figures.disksNeeded));
    }
    return rows;
}

LabelledRows PlanTotalRows(const PlanTotals& totals) {
    return {
        {"Recorders", std::to_string(totals.Recorders())}, {"Channels", std::to_string(totals.Channels())},
        {"Disks", std::to_string(totals.Disks())},         {"Total Data/Hour (Mbyte)", totals.TotalHour()},
        {"Total Data/Day (Gbyte)", totals.TotalDay()},     {"Capacity (GB)", totals.Capacity()},
    };
}

}  // namespace mondrel
