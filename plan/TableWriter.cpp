#include "PlanWriter.h"
#include "Presets.h"
#include "TerminalText.h"
#include "TextTable.h"

namespace mondrel {
namespace {

constexpr std::string_view kNotReachableText = "not reachable";

std::string_view AudioText(bool audio) { return kAudioChoices[audio ? kAudioOnIndex : 0]; }

// The columns of every channel but the first, which numbers it: the same for
// each of an entry's identical channels.
struct ChannelRow {
    std::string name;
    std::string bitRate;
    const ChannelFigures* figures;
};

std::vector<ChannelRow> ChannelRows(const RecorderFigures& figures) {
    std::vector<ChannelRow> rows;
    rows.reserve(figures.channels.size());
    for (const ChannelFigures& channel : figures.channels) {
        rows.push_back(
            {TerminalText(channel.planned->name.value_or("")), std::to_string(channel.planned->bitRate), &channel});
    }
    return rows;
}

// Each channel on its line: the widths come from the entries of the plan, and
// an entry's text after the number is made once for all its channels.
void WriteChannels(PlanOutput& out, const RecorderFigures& figures) {
    TextTable table({Align::Right, Align::Left, Align::Right, Align::Left, Align::Right, Align::Right});
    const std::vector<ChannelRow> rows = ChannelRows(figures);
    table.Fit({"CH", "Name", "Bit Rate (Kbps)", "Audio", "Data/Hour (Mbyte)", "Data/Day (Gbyte)"});
    table.Fit({std::to_string(figures.channelCount)});
    for (const ChannelRow& row : rows) {
        table.Fit(
            {"", row.name, row.bitRate, AudioText(row.figures->planned->audio), row.figures->hour, row.figures->day});
    }
    out += table.Row({"CH", "Name", "Bit Rate (Kbps)", "Audio", "Data/Hour (Mbyte)", "Data/Day (Gbyte)"});
    out += '\n';
    std::size_t number = 0;
    for (const ChannelRow& row : rows) {
        const std::string afterNumber = table.Row({row.name, row.bitRate, AudioText(row.figures->planned->audio),
                                                   row.figures->hour, row.figures->day},
                                                  1) +
                                        '\n';
        for (std::int32_t copy = 0; copy < row.figures->planned->count; ++copy) {
            out += table.Cell(0, std::to_string(++number));
            out += afterNumber;
        }
    }
}

void WriteTotals(PlanOutput& out, const PlannedRecorder& recorder, const RecorderFigures& figures) {
    std::vector<std::pair<std::string_view, std::string>> rows = {
        {"Total Data/Hour (Mbyte)", figures.totalHour},
        {"Total Data/Day (Gbyte)", figures.totalDay},
        {"HDD Size (GB)", std::to_string(recorder.hddSize)},
        {"Capacity (GB)", figures.capacity},
        {"HDD Full record time (Hour)", figures.fullHours.value_or(std::string(kNeverFullText))},
        {"HDD Full record time (Day)", figures.fullDays.value_or(std::string(kNeverFullText))},
    };
    if (figures.retentionDays) {
        rows.emplace_back("Retention (Day)", recorder.retentionWritten);
        rows.emplace_back("HDD Size needed (GB)", figures.hddSizeNeeded ? std::to_string(*figures.hddSizeNeeded)
                                                                        : std::string(kNotReachableText));
    }
    TextTable table({Align::Left, Align::Right});
    for (const auto& [label, value] : rows) table.Fit({label, value});
    for (const auto& [label, value] : rows) {
        out += table.Row({label, value});
        out += '\n';
    }
}

// For a person: each recorder under its title, a line per channel, then the
// totals and the disk. Names are shown as a terminal can show them safely.
class TableWriter final : public PlanWriter {
public:
    void Begin(PlanOutput&) override {}
    void Recorder(PlanOutput& out, std::size_t number, const PlannedRecorder& recorder,
                  const RecorderFigures& figures) override {
        if (number > 1) out += '\n';
        out += "Recorder " + std::to_string(number);
        if (recorder.name) out += ": " + TerminalText(*recorder.name);
        out += '\n';
        WriteChannels(out, figures);
        out += '\n';
        WriteTotals(out, recorder, figures);
    }
    void End(PlanOutput&) override {}
};

}  // namespace

std::unique_ptr<PlanWriter> MakeTableWriter() { return std::make_unique<TableWriter>(); }

}  // namespace mondrel
