#include "plan/write/ReportSummary.h"

#include <array>
#include <limits>
#include <string_view>

#include "core/Presets.h"
#include "plan/write/RecorderRows.h"
#include "plan/write/ReportHtml.h"

namespace mondrel {
namespace {

constexpr std::string_view kNone = "\xE2\x80\x94";  // an em dash: nothing to show
// Beyond this, a chart of one bar each would be too long to read or print.
constexpr std::size_t kMostRecorderBars = 50;

std::string SummaryDisks(const PlannedRecorder& recorder) {
    // No-break spaces keep a figure with its unit, and the count with the size.
    constexpr std::string_view kNoBreak = "\xC2\xA0";
    std::string text = std::to_string(recorder.diskCount) + std::string(kNoBreak) + "\xC3\x97" + std::string(kNoBreak) +
                       std::to_string(recorder.hddSize) + std::string(kNoBreak) + "GB";
    if (recorder.raid != RaidLevel::None)
        text += ", RAID" + std::string(kNoBreak) + std::string(RuleOf(recorder.raid).name);
    return text;
}

// Said in words, with a mark beside them: never by colour alone.
std::string_view VerdictText(const RecorderFigures& figures) {
    if (!figures.keepsRetention) return "No target";
    return *figures.keepsRetention ? "\xE2\x9C\x93 Yes" : "\xE2\x9C\x97 No";
}

// What a recorder's target needs, shown only with a target.
std::string WithTarget(const NumberedRecorder& row, std::string text) {
    return row.recorder.retentionDays ? std::move(text) : std::string(kNone);
}

enum class SummaryCell { Title, Figure, Words };

// A column of the summary: its heading, its cell for each recorder and its
// cell in the plan's row, where a figure that only a recorder has has none.
struct SummaryColumn {
    std::string_view heading;
    SummaryCell kind;
    std::string (*cell)(const NumberedRecorder& row);
    std::string (*total)(const PlanTotals& totals);
};

// The columns without a cell in the plan's row come last, so that one empty
// cell spans them there.
// clang-format off
constexpr std::array<SummaryColumn, 11> kSummaryColumns = {{
    {"Recorder", SummaryCell::Title,
        [](const NumberedRecorder& row) { return RecorderTitle(row.number, row.recorder); },
        [](const PlanTotals&) { return std::string("Plan"); }},
    {"Channels", SummaryCell::Figure,
        [](const NumberedRecorder& row) { return std::to_string(row.figures.channelCount); },
        [](const PlanTotals& totals) { return std::to_string(totals.Channels()); }},
    {"Data/Day (Gbyte)", SummaryCell::Figure,
        [](const NumberedRecorder& row) { return row.figures.totalDay; },
        [](const PlanTotals& totals) { return totals.TotalDay(); }},
    {"Incoming (Mbps)", SummaryCell::Figure,
        [](const NumberedRecorder& row) { return IncomingText(row.figures); },
        [](const PlanTotals& totals) { return totals.Incoming(); }},
    {"Disks", SummaryCell::Words,
        [](const NumberedRecorder& row) { return SummaryDisks(row.recorder); },
        [](const PlanTotals& totals) { return CountText(totals.Disks(), {"disk", "disks"}); }},
    {"Capacity (GB)", SummaryCell::Figure,
        [](const NumberedRecorder& row) { return row.figures.capacity; },
        [](const PlanTotals& totals) { return totals.Capacity(); }},
    {"Days kept", SummaryCell::Figure,
        [](const NumberedRecorder& row) { return FullRecordText(row.figures.fullDays); }, nullptr},
    {"Target (Day)", SummaryCell::Figure,
        [](const NumberedRecorder& row) { return WithTarget(row, row.recorder.retentionWritten); }, nullptr},
    {"HDD Size needed (GB)", SummaryCell::Figure,
        [](const NumberedRecorder& row) { return WithTarget(row, NumberOrNotReachable(row.figures.hddSizeNeeded)); },
        nullptr},
    {"Disks needed", SummaryCell::Figure,
        [](const NumberedRecorder& row) { return WithTarget(row, NumberOrNotReachable(row.figures.disksNeeded)); },
        nullptr},
    {"Meets the target", SummaryCell::Words,
        [](const NumberedRecorder& row) { return std::string(VerdictText(row.figures)); }, nullptr},
}};
// clang-format on

std::string SummaryCellHtml(SummaryCell kind, std::string_view text) {
    switch (kind) {
    case SummaryCell::Title:
        return RowHeading(text);
    case SummaryCell::Words:
        return WordsCell(text);
    case SummaryCell::Figure:
        break;
    }
    return Cell(text);
}

double DaysValue(const RecorderFigures& figures) {
    return figures.disk.fullDays ? static_cast<double>(*figures.disk.fullDays)
                                 : std::numeric_limits<double>::infinity();
}

ChartBar DaysBar(const NumberedRecorder& row) {
    const auto& [number, recorder, figures] = row;
    ChartBar bar;
    bar.label = RecorderTitle(number, recorder);
    bar.value = DaysValue(figures);
    bar.valueText = figures.fullDays ? DaysText(*figures.fullDays) : std::string(kNeverFullText);
    if (recorder.retentionDays) {
        bar.mark = *recorder.retentionDays;
        bar.markText = DaysText(recorder.retentionWritten);
        bar.fallsShort = figures.keepsRetention == false;
    }
    return bar;
}

}  // namespace

std::string SummaryHead() {
    std::vector<std::string_view> headings;
    for (const SummaryColumn& column : kSummaryColumns) headings.push_back(column.heading);
    return "<thead>" + HeadingRow(headings) + "</thead>";
}

std::string SummaryRow(const NumberedRecorder& row) {
    std::string html = "<tr>";
    for (const SummaryColumn& column : kSummaryColumns) html += SummaryCellHtml(column.kind, column.cell(row));
    return html + "</tr>\n";
}

std::string SummaryFoot(const PlanTotals& totals) {
    std::string html = "<tfoot><tr>";
    std::size_t withoutTotal = 0;
    for (const SummaryColumn& column : kSummaryColumns) {
        if (column.total)
            html += SummaryCellHtml(column.kind, column.total(totals));
        else
            ++withoutTotal;
    }
    return html + "<td colspan=\"" + std::to_string(withoutTotal) + "\"></td></tr></tfoot>";
}

DaysChart::DaysChart(std::size_t recorders) : perRecorder_(recorders <= kMostRecorderBars) {}

void DaysChart::Add(const NumberedRecorder& row) {
    if (perRecorder_)
        bars_.push_back(DaysBar(row));
    else
        days_.push_back({DaysValue(row.figures)});
    if (row.figures.keepsRetention == false) ++short_;
}

std::string DaysChart::Html() const {
    if (perRecorder_) {
        return Figure("Days each recorder's disks keep; a line marks its target.",
                      "Days kept by each recorder, with its target", bars_);
    }
    const std::vector<ChartBar> bins =
        HistogramBars(days_, kHistogramBins, "days", {"recorder", "recorders"}, kNeverFullText);
    const std::string caption = "Days kept by " + std::to_string(days_.size()) + " recorders; " +
                                std::to_string(short_) + " of them below their target.";
    return Figure(caption, "Number of recorders by days kept; " + std::to_string(short_) + " below target", bins);
}

}  // namespace mondrel
