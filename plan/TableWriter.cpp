/*
 * Writes a plan as plain text: for each recorder a title, a table of its channels and a block of
 * labelled totals, and at the end a block for the whole plan. Tables and blocks alike go through a
 * TextTable in two steps, first fitting the cells and then making the lines, so every cell has to
 * be fitted before the first line is made. Identical channels share one entry, whose text is made
 * once and repeated with a new number.
 */
#include <algorithm>

#include "PlanWriter.h"
#include "Presets.h"
#include "TerminalText.h"
#include "TextTable.h"

namespace mondrel {
namespace {

constexpr std::string_view kNotReachableText = "not reachable";

// Index 0 is the wording for a channel without audio.
std::string_view AudioText(bool audio) { return kAudioChoices[audio ? kAudioOnIndex : 0]; }

// The columns of every channel but the first, which numbers it: the same for
// each of an entry's identical channels.
struct ChannelRow {
    std::string name;
    std::string bitRate;
    // Points into the RecorderFigures the rows were made from, which must outlive them.
    const ChannelFigures* figures;
};

// One row for each entry, not for each channel: the entry's count is applied only when the lines
// are written. A channel without a name gets an empty cell.
std::vector<ChannelRow> ChannelRows(const RecorderFigures& figures) {
    std::vector<ChannelRow> rows;
    rows.reserve(figures.channels.size());
    for (const ChannelFigures& channel : figures.channels) {
        rows.push_back(
            {TerminalText(channel.planned->name.value_or("")), std::to_string(channel.planned->bitRate), &channel});
    }
    return rows;
}

// A recorder shows the schedule of its channels when one of them has one.
bool ShowsSchedule(const RecorderFigures& figures) {
    return std::any_of(figures.channels.begin(), figures.channels.end(),
                       [](const ChannelFigures& channel) { return channel.planned->schedule != nullptr; });
}

// The order here must match that of ChannelCells, which leaves out the first column: six headings
// go with five cells, eight with seven.
std::vector<std::string_view> HeadingCells(bool schedule) {
    if (!schedule) return {"CH", "Name", "Bit Rate (Kbps)", "Audio", "Data/Hour (Mbyte)", "Data/Day (Gbyte)"};
    return {"CH",        "Name",          "Bit Rate (Kbps)",   "Audio",
            "Hours/Day", "Recording (%)", "Data/Hour (Mbyte)", "Data/Day (Gbyte)"};
}

// The cells after the channel's number.
std::vector<std::string_view> ChannelCells(const ChannelRow& row, bool schedule) {
    const PlannedChannel& planned = *row.figures->planned;
    // The cells are views into the row and its figures, so both must stay alive while the cells
    // are used.
    std::vector<std::string_view> cells = {row.name, row.bitRate, AudioText(planned.audio)};
    if (schedule) {
        // Asked through Schedule() rather than the schedule pointer, which may be null here: one
        // channel with a schedule brings these columns in for all of them.
        cells.push_back(planned.Schedule().hoursPerDayWritten);
        cells.push_back(planned.Schedule().recordingPercentWritten);
    }
    cells.push_back(row.figures->hour);
    cells.push_back(row.figures->day);
    return cells;
}

// Each channel on its line: the widths come from the entries of the plan, and
// an entry's text after the number is made once for all its channels.
void WriteChannels(PlanOutput& out, const RecorderFigures& figures) {
    const bool schedule = ShowsSchedule(figures);
    const std::vector<std::string_view> heading = HeadingCells(schedule);
    std::vector<Align> columns(heading.size(), Align::Right);
    // Name and audio keep these positions in both headings, because the schedule's columns come
    // after them.
    columns[1] = Align::Left;  // the name
    columns[3] = Align::Left;  // audio
    TextTable table(std::move(columns));
    const std::vector<ChannelRow> rows = ChannelRows(figures);
    table.Fit(heading);
    // The count stands in for all the channel numbers, since no lower number has more digits: with
    // 128 channels, three characters hold each of them.
    table.Fit({std::to_string(figures.channelCount)});
    // An empty cell takes the place of the number, so that the other cells are fitted to their own
    // columns.
    std::vector<std::string_view> numbered = {""};
    for (const ChannelRow& row : rows) {
        const std::vector<std::string_view> cells = ChannelCells(row, schedule);
        // Drops the previous entry's cells and keeps the empty first one.
        numbered.resize(1);
        numbered.insert(numbered.end(), cells.begin(), cells.end());
        table.Fit(numbered);
    }
    out += table.Row(heading);
    out += '\n';
    std::size_t number = 0;
    for (const ChannelRow& row : rows) {
        // Made from column 1 on; the number's cell is put before it for each copy.
        const std::string afterNumber = table.Row(ChannelCells(row, schedule), 1) + '\n';
        // The numbering runs on across entries: one of 4 channels and one of 2 give 1 to 4, then 5
        // and 6.
        for (std::int32_t copy = 0; copy < row.figures->planned->count; ++copy) {
            out += table.Cell(0, std::to_string(++number));
            out += afterNumber;
        }
    }
}

// Label and value rows, the values lined up on the right.
using LabelledRows = std::vector<std::pair<std::string_view, std::string>>;

// The labels are views, so they must outlast the rows; the callers here pass literals. All rows
// are fitted before the first is written.
void WriteLabelledRows(PlanOutput& out, const LabelledRows& rows) {
    TextTable table({Align::Left, Align::Right});
    for (const auto& [label, value] : rows) table.Fit({label, value});
    for (const auto& [label, value] : rows) {
        out += table.Row({label, value});
        out += '\n';
    }
}

// Without RAID only the count matters; with it, the disks that hold data are given too: 4 disks
// with 3 for data end in "(3 data)".
std::string DisksText(const PlannedRecorder& recorder, const RecorderFigures& figures) {
    const std::string count = std::to_string(recorder.diskCount);
    if (recorder.raid == RaidLevel::None) return count + " without RAID";
    return count + " in RAID " + std::string(RuleOf(recorder.raid).name) + " (" + std::to_string(figures.dataDisks) +
           " data)";
}

// Says so in words where there is no number, as a blank or a 0 could pass for a result.
std::string NumberOrNotReachable(const std::optional<std::int32_t>& number) {
    return number ? std::to_string(*number) : std::string(kNotReachableText);
}

void WriteTotals(PlanOutput& out, const PlannedRecorder& recorder, const RecorderFigures& figures) {
    LabelledRows rows = {
        {"Total Data/Hour (Mbyte)", figures.totalHour},
        {"Total Data/Day (Gbyte)", figures.totalDay},
        {"HDD Size (GB)", std::to_string(recorder.hddSize)},
    };
    // Added here rather than in the list above, so that the row stands between the HDD size and
    // the capacity, and only when the plan gave disks.
    if (recorder.disksGiven) rows.emplace_back("Disks", DisksText(recorder, figures));
    rows.insert(rows.end(),
                {
                    {"Capacity (GB)", figures.capacity},
                    {"HDD Full record time (Hour)", figures.fullHours.value_or(std::string(kNeverFullText))},
                    {"HDD Full record time (Day)", figures.fullDays.value_or(std::string(kNeverFullText))},
                });
    // Without a retention target there is nothing to be needed, so all three rows are left out.
    if (figures.retentionDays) {
        rows.emplace_back("Retention (Day)", recorder.retentionWritten);
        rows.emplace_back("HDD Size needed (GB)", NumberOrNotReachable(figures.hddSizeNeeded));
        rows.emplace_back("Disks needed", NumberOrNotReachable(figures.disksNeeded));
    }
    WriteLabelledRows(out, rows);
}

// For a person: each recorder under its title, a line per channel, then the
// totals and the disks; after several recorders, what the plan comes to.
// Names are shown as a terminal can show them safely.
class TableWriter final : public PlanWriter {
public:
    void Begin(PlanOutput&) override {}
    void Recorder(PlanOutput& out, std::size_t number, const PlannedRecorder& recorder,
                  const RecorderFigures& figures) override {
        // A blank line parts recorders, with none before the first.
        if (number > 1) out += '\n';
        out += "Recorder " + std::to_string(number);
        if (recorder.name) out += ": " + TerminalText(*recorder.name);
        out += '\n';
        WriteChannels(out, figures);
        out += '\n';
        WriteTotals(out, recorder, figures);
    }
    void End(PlanOutput& out, const PlanTotals& totals) override {
        // For a single recorder these totals would only repeat its own.
        if (totals.Recorders() < 2) return;
        out += "\nPlan\n";
        WriteLabelledRows(out, {
                                   {"Recorders", std::to_string(totals.Recorders())},
                                   {"Channels", std::to_string(totals.Channels())},
                                   {"Disks", std::to_string(totals.Disks())},
                                   {"Total Data/Hour (Mbyte)", totals.TotalHour()},
                                   {"Total Data/Day (Gbyte)", totals.TotalDay()},
                                   {"Capacity (GB)", totals.Capacity()},
                               });
    }
};

}  // namespace

std::unique_ptr<PlanWriter> MakeTableWriter() { return std::make_unique<TableWriter>(); }

}  // namespace mondrel
