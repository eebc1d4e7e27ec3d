#include "plan/text/TerminalText.h"
#include "plan/write/PlanWriter.h"
#include "plan/write/RecorderRows.h"
#include "plan/write/TextTable.h"

namespace mondrel {
namespace {

// The cells of every channel but the first, which numbers it: the same for
// each of an entry's identical channels.
struct ChannelRow {
    std::string name;
    std::string bitRate;
    std::string camera;
    const ChannelFigures* figures;

    std::vector<std::string_view> Cells(std::span<const ChannelColumn> columns) const {
        const ChannelEntry entry{*figures, name, bitRate, camera};
        std::vector<std::string_view> cells;
        cells.reserve(columns.size());
        for (const ChannelColumn& column : columns) cells.push_back(column.cell(entry));
        return cells;
    }
};

// Words line up on the left, figures on the right.
Align AlignOf(CellKind kind) { return kind == CellKind::Words ? Align::Left : Align::Right; }

std::vector<ChannelRow> ChannelRows(const RecorderFigures& figures) {
    std::vector<ChannelRow> rows;
    rows.reserve(figures.channels.size());
    for (const ChannelFigures& channel : figures.channels) {
        // "~" takes one column in every terminal.
        rows.push_back({TerminalText(channel.planned->name.value_or("")), BitRateText(*channel.planned, "~"),
                        CameraText(*channel.planned), &channel});
    }
    return rows;
}

// Each channel on its line: the widths come from the entries of the plan, and
// an entry's text after the number is made once for all its channels.
void WriteChannels(PlanOutput& out, const RecorderFigures& figures) {
    const std::vector<ChannelColumn> columns = ChannelColumns(figures);
    std::vector<Align> aligns = {Align::Right};
    for (const ChannelColumn& column : columns) aligns.push_back(AlignOf(column.kind));
    TextTable table(std::move(aligns));
    const std::vector<std::string_view> heading = ChannelHeadings(columns);
    const std::vector<ChannelRow> rows = ChannelRows(figures);
    table.Fit(heading);
    table.Fit({std::to_string(figures.channelCount)});
    for (const ChannelRow& row : rows) table.Fit(row.Cells(columns), 1);
    out += table.Row(heading);
    out += '\n';
    std::size_t number = 0;
    for (const ChannelRow& row : rows) {
        const std::string afterNumber = table.Row(row.Cells(columns), 1) + '\n';
        for (std::int32_t copy = 0; copy < row.figures->planned->count; ++copy) {
            out += table.Cell(0, std::to_string(++number));
            out += afterNumber;
        }
    }
}

// Label and value rows, the values lined up on the right.
void WriteLabelledRows(PlanOutput& out, const LabelledRows& rows) {
    TextTable table({Align::Left, Align::Right});
    for (const auto& [label, value] : rows) table.Fit({label, value});
    for (const auto& [label, value] : rows) {
        out += table.Row({label, value});
        out += '\n';
    }
}

// The recorder's disk options under their title, their figures lined up on the right.
void WriteOptions(PlanOutput& out, const OptionTable& options) {
    std::vector<Align> aligns;
    for (const CellKind kind : options.kinds) aligns.push_back(AlignOf(kind));
    TextTable table(std::move(aligns));
    table.Fit(options.headings);
    std::vector<std::vector<std::string_view>> rows;
    for (const std::vector<std::string>& cells : options.rows) {
        rows.emplace_back(cells.begin(), cells.end());
        table.Fit(rows.back());
    }
    out += "\nDisk options\n";
    out += table.Row(options.headings);
    out += '\n';
    for (const std::vector<std::string_view>& row : rows) {
        out += table.Row(row);
        out += '\n';
    }
}

// For a person: each recorder under its title, a line per channel, then the
// totals and the disks; after several recorders, what the plan comes to.
// Names are shown as a terminal can show them safely.
class TableWriter final : public PlanWriter {
public:
    void Begin(PlanOutput&, const Plan&) override {}
    void Recorder(PlanOutput& out, std::size_t number, const PlannedRecorder& recorder,
                  const RecorderFigures& figures) override {
        if (number > 1) out += '\n';
        out += "Recorder " + std::to_string(number);
        if (recorder.name) out += ": " + TerminalText(*recorder.name);
        out += '\n';
        WriteChannels(out, figures);
        out += '\n';
        WriteLabelledRows(out, FigureRows(recorder, figures));
        if (!figures.options.empty()) WriteOptions(out, DiskOptionTable(figures));
    }
    void End(PlanOutput& out, const PlanTotals& totals) override {
        if (totals.Recorders() < 2) return;
        out += "\nPlan\n";
        WriteLabelledRows(out, PlanTotalRows(totals));
    }
};

}  // namespace

std::unique_ptr<PlanWriter> MakeTableWriter() { return std::make_unique<TableWriter>(); }

}  // namespace mondrel
