#include "plan/write/RecorderRows.h"

#include <algorithm>
#include <array>

#include "core/Presets.h"

namespace mondrel {
namespace {

constexpr std::string_view kNotReachableText = "not reachable";

std::string_view NameCell(const ChannelEntry& entry) { return entry.name; }
std::string_view CameraCell(const ChannelEntry& entry) { return entry.camera; }
std::string_view BitRateCell(const ChannelEntry& entry) { return entry.bitRate; }
std::string_view AudioCell(const ChannelEntry& entry) { return AudioText(entry.figures.planned->audio); }
std::string_view HoursPerDayCell(const ChannelEntry& entry) {
    return entry.figures.planned->Schedule().hoursPerDayWritten;
}
std::string_view RecordingCell(const ChannelEntry& entry) {
    return entry.figures.planned->Schedule().recordingPercentWritten;
}
std::string_view HourCell(const ChannelEntry& entry) { return entry.figures.hour; }
std::string_view DayCell(const ChannelEntry& entry) { return entry.figures.day; }

enum class Shown { Always, WithCamera, WithSchedule };

struct ShownColumn {
    ChannelColumn column;
    Shown shown;
};

constexpr std::array<ShownColumn, 8> kChannelColumns = {{
    {{"Name", CellKind::Words, NameCell}, Shown::Always},
    {{"Camera", CellKind::Words, CameraCell}, Shown::WithCamera},
    {{"Bit Rate (Kbps)", CellKind::Figure, BitRateCell}, Shown::Always},
    {{"Audio", CellKind::Words, AudioCell}, Shown::Always},
    {{"Hours/Day", CellKind::Figure, HoursPerDayCell}, Shown::WithSchedule},
    {{"Recording (%)", CellKind::Figure, RecordingCell}, Shown::WithSchedule},
    {{"Data/Hour (Mbyte)", CellKind::Figure, HourCell}, Shown::Always},
    {{"Data/Day (Gbyte)", CellKind::Figure, DayCell}, Shown::Always},
}};

// Whether a column is shown for the recorder's channels.
bool IsShown(Shown shown, const RecorderFigures& figures) {
    const auto anyChannel = [&](auto has) {
        return std::any_of(figures.channels.begin(), figures.channels.end(), has);
    };
    switch (shown) {
    case Shown::WithCamera:
        return anyChannel([](const ChannelFigures& channel) { return channel.planned->camera != nullptr; });
    case Shown::WithSchedule:
        return anyChannel([](const ChannelFigures& channel) { return channel.planned->schedule != nullptr; });
    case Shown::Always:
        break;
    }
    return true;
}

}  // namespace

std::vector<ChannelColumn> ChannelColumns(const RecorderFigures& figures) {
    std::vector<ChannelColumn> columns;
    for (const auto& [column, shown] : kChannelColumns) {
        if (IsShown(shown, figures)) columns.push_back(column);
    }
    return columns;
}

std::vector<std::string_view> ChannelHeadings(std::span<const ChannelColumn> columns) {
    std::vector<std::string_view> headings = {"CH"};
    for (const ChannelColumn& column : columns) headings.push_back(column.heading);
    return headings;
}

std::string_view AudioText(bool audio) { return kAudioChoices[audio ? kAudioOnIndex : 0]; }

std::string BitRateText(const PlannedChannel& channel, std::string_view estimatedMark) {
    const std::string figure = std::to_string(channel.bitRate);
    return channel.camera ? std::string(estimatedMark) + figure : figure;
}

std::string CameraText(const PlannedChannel& channel) {
    if (!channel.camera) return {};
    const PlannedCamera& camera = *channel.camera;
    return camera.resolution + " " + std::string(kCodecs[camera.codec].shown) + " at " + std::to_string(camera.fps) +
           " fps, " + std::string(kScenes[camera.scene].name) + " motion";
}

std::string IncomingText(const RecorderFigures& figures) {
    return figures.overIncoming ? figures.incoming + " (over)" : figures.incoming;
}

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
        {"Incoming (Mbps)", IncomingText(figures)},
    };
    if (recorder.maxIncomingMbps) rows.emplace_back("Max incoming (Mbps)", recorder.maxIncomingWritten);
    rows.emplace_back("HDD Size (GB)", std::to_string(recorder.hddSize));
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
        {"Recorders", std::to_string(totals.Recorders())},
        {"Channels", std::to_string(totals.Channels())},
        {"Disks", std::to_string(totals.Disks())},
        {"Total Data/Hour (Mbyte)", totals.TotalHour()},
        {"Total Data/Day (Gbyte)", totals.TotalDay()},
        {"Incoming (Mbps)", totals.Incoming()},
        {"Capacity (GB)", totals.Capacity()},
    };
}

}  // namespace mondrel
