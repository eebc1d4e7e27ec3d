/*
 * Turns a recorder's plan and figures into headings and cell texts, free of any markup, for
 * writers to lay out. The channel columns come from a fixed table, filtered for each recorder; a
 * kept column carries the function that reads its cell from a ChannelEntry, whose name, bit rate
 * and camera texts the caller makes first. Figure rows, disk options and plan totals follow the
 * output lists of RecorderOutputs.h instead, so their order and labels are set there. Headings and
 * channel cells are views, while composed texts are strings of their own.
 */
#include "plan/write/RecorderRows.h"

#include <algorithm>
#include <array>

#include "core/Presets.h"
#include "plan/write/RecorderOutputs.h"

namespace mondrel {
namespace {

// Returns a view of text the entry itself only views, as do the camera and bit rate cells: the
// strings behind the entry must outlive the cell.
std::string_view NameCell(const ChannelEntry& entry) { return entry.name; }
std::string_view CameraCell(const ChannelEntry& entry) { return entry.camera; }
std::string_view BitRateCell(const ChannelEntry& entry) { return entry.bitRate; }
std::string_view AudioCell(const ChannelEntry& entry) { return AudioText(entry.figures.planned->audio); }
// Asks Schedule() and not the `schedule` pointer: one channel with a schedule brings the column in
// for the whole recorder, so this also runs for channels whose pointer is null.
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

// The order here is the order shown. A column added without raising the length does not compile; a
// length too large would leave an entry whose cell function is null.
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
    // False for a recorder without channels, which leaves it the five columns that are always
    // shown.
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

// Keeps the table's order. With a camera on some channel and no schedule on any, six of the eight
// columns are left.
std::vector<ChannelColumn> ChannelColumns(const RecorderFigures& figures) {
    std::vector<ChannelColumn> columns;
    for (const auto& [column, shown] : kChannelColumns) {
        if (IsShown(shown, figures)) columns.push_back(column);
    }
    return columns;
}

// Gives one heading more than there are columns, so a row must begin with the channel's number
// before its column cells.
std::vector<std::string_view> ChannelHeadings(std::span<const ChannelColumn> columns) {
    std::vector<std::string_view> headings = {"CH"};
    for (const ChannelColumn& column : columns) headings.push_back(column.heading);
    return headings;
}

std::string_view AudioText(bool audio) { return kAudioChoices[audio ? kAudioOnIndex : 0]; }

// No name, an empty one and one of only spaces, tabs or line ends all count as unnamed. The name
// is only tested, not trimmed: spaces around a real one stay in the titles.
bool Names(const std::optional<std::string>& name) {
    return name && name->find_first_not_of(" \t\r\n") != std::string::npos;
}

std::string RecorderTitle(std::size_t number, const PlannedRecorder& recorder) {
    std::string title = "Recorder " + std::to_string(number);
    if (Names(recorder.name)) title += ": " + *recorder.name;
    return title;
}

// The space after the mark belongs to the mark: "≈ " and 4096 give "≈ 4096", and without a camera
// the text is plain "4096".
std::string BitRateText(const PlannedChannel& channel, std::string_view estimatedMark) {
    const std::string figure = std::to_string(channel.bitRate);
    return channel.camera ? std::string(estimatedMark) + figure : figure;
}

// The codec and scene index the preset tables unchecked, so both must be valid indices by the time
// a plan gets here.
std::string CameraText(const PlannedChannel& channel) {
    if (!channel.camera) return {};
    const PlannedCamera& camera = *channel.camera;
    return camera.resolution + " " + std::string(kCodecs[camera.codec].shown) + " at " + std::to_string(camera.fps) +
           " fps, " + std::string(kScenes[camera.scene].name) + " motion";
}

std::string OverText(std::string_view figure, bool over) { return std::string(figure) + (over ? " (over)" : ""); }

std::string IncomingText(const RecorderFigures& figures) { return OverText(figures.incoming, figures.overIncoming); }

// A single disk without RAID is just its number, "1": "each on its own" is added from two disks
// up. The data disks are taken from the figures, not worked out from the RAID level here.
std::string DisksText(const PlannedRecorder& recorder, const RecorderFigures& figures) {
    std::string text = std::to_string(recorder.diskCount);
    if (recorder.raid != RaidLevel::None) {
        text +=
            " in RAID " + std::string(RuleOf(recorder.raid).name) + " (" + std::to_string(figures.dataDisks) + " data)";
    } else if (recorder.diskCount > 1) {
        text += ", each on its own";
    }
    if (recorder.hotSpares > 0) text += ", " + HotSparesText(recorder.hotSpares);
    return text;
}

std::string BaysText(const PlannedRecorder& recorder, const RecorderFigures& figures) {
    const std::string used = std::to_string(figures.baysUsed) + " of " + std::to_string(recorder.bays.value_or(0));
    return OverText(used, figures.overBays);
}

std::string HotSparesText(std::int32_t hotSpares) {
    return std::to_string(hotSpares) + (hotSpares == 1 ? " hot spare" : " hot spares");
}

std::string_view YesNo(bool yes) { return yes ? "yes" : "no"; }

std::string FullRecordText(const std::optional<std::string>& time) {
    return time.value_or(std::string(kNeverFullText));
}

LabelledRows FigureRows(const PlannedRecorder& recorder, const RecorderFigures& figures) {
    const NumberedRecorder row{0, recorder, figures};  // the figures do not show the recorder's number
    LabelledRows rows;
    // The output's condition is judged with its value for this recorder, so two recorders can have
    // different rows. The label is stored as a view and the value as a string.
    for (const RecorderOutput* output : RecorderOutputsOf(Listing::Figures)) {
        if (IsThere(output->figures.when, row, ValueOf(*output, row))) {
            rows.emplace_back(output->label, ShownText(*output, row));
        }
    }
    return rows;
}

OptionTable DiskOptionTable(const RecorderFigures& figures) {
    OptionTable table;
    for (const OptionOutput& column : OptionOutputs()) {
        // The loop over the options skips columns without a heading by this same test. Both must
        // agree, or headings, kinds and cells would no longer match index by index.
        if (column.heading.empty()) continue;
        table.headings.push_back(column.heading);
        table.kinds.push_back(column.kind);
    }
    for (const DiskOption& option : figures.options) {
        const bool suggested = figures.suggestedSize == option.sizeGb;
        // Taken before the row is added, when the size is still the index the new row will get.
        if (suggested) table.suggested = table.rows.size();
        std::vector<std::string>& cells = table.rows.emplace_back();
        for (const OptionOutput& column : OptionOutputs()) {
            if (column.heading.empty()) continue;
            // A column with its own `shown` can word the suggested option differently; the others
            // write their plain value into the cell just added.
            if (column.shown) {
                cells.push_back(column.shown(option, suggested));
            } else {
                column.value(cells.emplace_back(), option);
            }
        }
    }
    return table;
}

LabelledRows PlanTotalRows(const PlanTotals& totals) {
    LabelledRows rows;
    for (const TotalOutput* output : TotalOutputsOf(Listing::Figures)) {
        rows.emplace_back(output->label, ShownText(*output, totals, Listing::Figures));
    }
    return rows;
}

}  // namespace mondrel
