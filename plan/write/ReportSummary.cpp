/*
 * Builds the summary table and the chart of days kept. Head, rows and foot all walk the same list
 * of summary columns, which keeps them aligned. The chart is told the number of recorders first,
 * is given each one through Add, and is turned into HTML at the end.
 */
#include "plan/write/ReportSummary.h"

#include <limits>
#include <string_view>

#include "core/Presets.h"
#include "plan/write/RecorderOutputs.h"
#include "plan/write/RecorderRows.h"
#include "plan/write/ReportHtml.h"

namespace mondrel {
namespace {

constexpr std::string_view kNone = "\xE2\x80\x94";  // an em dash: nothing to show
// Beyond this, a chart of one bar each would be too long to read or print.
constexpr std::size_t kMostRecorderBars = 50;

// A disk that never fills counts as infinity: the bar chart draws it at full width and leaves it
// out of the scale, so it does not shrink the other bars.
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
    // Without a target the mark stays unset, and the chart draws no line and mentions no target.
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
    for (const RecorderOutput* column : RecorderOutputsOf(Listing::Summary)) headings.push_back(column->heading);
    return "<thead>" + HeadingRow(headings) + "</thead>";
}

std::string SummaryRow(const NumberedRecorder& row) {
    const std::span<const RecorderOutput* const> columns = RecorderOutputsOf(Listing::Summary);
    std::string html = "<tr>";
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const RecorderOutput& column = *columns[c];
        const bool there = IsThere(column.summary.when, row, ValueOf(column, row));
        // A value that is not there still takes its cell, as a dash, so that later cells stay
        // under their headings.
        html += RowCell(c, column.kind, there ? ShownText(column, row) : std::string(kNone));
    }
    return html + "</tr>\n";
}

// The plan's row totals the first columns; one empty cell spans the others.
std::string SummaryFoot(const PlanTotals& totals) {
    const std::span<const RecorderOutput* const> columns = RecorderOutputsOf(Listing::Summary);
    const std::span<const TotalOutput* const> plan = TotalOutputsOf(Listing::Summary);
    std::string html = "<tfoot><tr>";
    for (std::size_t c = 0; c < plan.size(); ++c) {
        // Totals are matched to columns by position alone: the list of totals must follow the
        // order of the first columns.
        html += RowCell(c, columns[c]->kind, ShownText(*plan[c], totals, Listing::Summary));
    }
    // With 10 columns and 4 totals the empty cell spans 6. The totals must be fewer than the
    // columns, as the subtraction is unsigned.
    return html + "<td colspan=\"" + std::to_string(columns.size() - plan.size()) + "\"></td></tr></tfoot>";
}

// 50 recorders still get a bar each, 51 a histogram. The choice is fixed here because Add fills
// only the list that Html will read.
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
