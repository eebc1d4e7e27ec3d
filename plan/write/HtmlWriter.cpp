#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "core/Presets.h"
#include "generated/ProgramIdentity.h"
#include "plan/write/Histogram.h"
#include "plan/write/HtmlText.h"
#include "plan/write/PlanWriter.h"
#include "plan/write/RecorderRows.h"
#include "plan/write/SvgBarChart.h"

namespace mondrel {
namespace {

constexpr std::string_view kUntitled = "Storage plan";
constexpr std::string_view kNone = "\xE2\x80\x94";  // an em dash: nothing to show
// Beyond these, a chart of one bar each would be too long to read or print.
constexpr std::size_t kMostRecorderBars = 50;
constexpr std::size_t kMostChannelBars = 12;
constexpr std::size_t kHistogramBins = 10;

// Colours keep WCAG AA contrast on white: text 4.5:1 and more, bars, marks
// and borders 3:1 and more. Pages break between recorders when printed, and
// tables repeat their headings on every page.
constexpr std::string_view kStyle = R"(
:root{color:#1a1a1a;background:#fff;font:11pt/1.4 "DejaVu Sans",Verdana,Arial,sans-serif}
body{margin:2em auto;max-width:62em;padding:0 1em}
h1{font-size:1.6em;margin:0 0 .2em}
h2{font-size:1.25em;margin:1.2em 0 .4em}
table{border-collapse:collapse;margin:.6em 0}
caption{text-align:left;font-weight:bold;padding:.2em 0}
th,td{border:1px solid #767676;padding:.15em .45em;text-align:right;vertical-align:top}
td{white-space:nowrap}
h1,h2,th[scope=row],td.t{overflow-wrap:anywhere}
td.t,td.w{white-space:normal;text-align:left}
table.summary{width:100%}
thead th{background:#e6ecf5}
th[scope=row],.t{text-align:left}
tfoot th,tfoot td{font-weight:bold}
figure{margin:.8em 0;break-inside:avoid}
figcaption{font-style:italic}
svg{display:block;width:100%;height:auto;max-height:230mm}
svg text{font-size:12px;fill:#1a1a1a}
.bar{fill:#1f5fa8}.short{fill:#b3261e}.mark{stroke:#1a1a1a;stroke-width:3}.halo{stroke:#fff;stroke-width:7}
@page{margin:14mm}
@media print{body{margin:0;max-width:none;padding:0;font-size:9pt}table.summary{font-size:8pt}section.recorder{break-before:page}
tr,figure,svg{break-inside:avoid}thead{display:table-header-group}tfoot{display:table-row-group}}
)";

// A name of nothing but spaces names nothing.
bool Names(const std::optional<std::string>& name) {
    return name && name->find_first_not_of(" \t\r\n") != std::string::npos;
}

std::string Title(const Plan& plan) { return Names(plan.name) ? *plan.name : std::string(kUntitled); }

std::string RecorderTitle(std::size_t number, const PlannedRecorder& recorder) {
    std::string title = "Recorder " + std::to_string(number);
    if (Names(recorder.name)) title += ": " + *recorder.name;
    return title;
}

std::string DaysText(std::string_view written) { return std::string(written) + (written == "1" ? " day" : " days"); }

std::string Cell(std::string_view text) { return "<td>" + HtmlText(text) + "</td>"; }
std::string TextCell(std::string_view text) { return "<td class=\"t\">" + HtmlText(text) + "</td>"; }
// Our own words, which wrap only between them.
std::string WordsCell(std::string_view text) { return "<td class=\"w\">" + HtmlText(text) + "</td>"; }
std::string RowHeading(std::string_view text) { return "<th scope=\"row\">" + HtmlText(text) + "</th>"; }

std::string HeadingRow(std::span<const std::string_view> headings) {
    std::string row = "<tr>";
    for (const std::string_view heading : headings) row += "<th scope=\"col\">" + HtmlText(heading) + "</th>";
    return row + "</tr>";
}

std::string Figure(std::string_view caption, std::string_view title, std::span<const ChartBar> bars) {
    return "<figure>" + SvgBarChart(title, bars) + "<figcaption>" + HtmlText(caption) + "</figcaption></figure>\n";
}

// ---- The summary: a row and a bar of days for each recorder.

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

// The days each recorder's disks keep: a bar each, or for many recorders how
// many keep how long.
class DaysChart {
public:
    explicit DaysChart(std::size_t recorders) : perRecorder_(recorders <= kMostRecorderBars) {}

    void Add(const NumberedRecorder& row) {
        if (perRecorder_)
            bars_.push_back(DaysBar(row));
        else
            days_.push_back({DaysValue(row.figures)});
        if (row.figures.keepsRetention == false) ++short_;
    }

    std::string Html() const {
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

private:
    bool perRecorder_;
    std::vector<ChartBar> bars_;
    std::vector<CountedValue> days_;
    std::size_t short_ = 0;
};

// ---- A recorder's section.

std::string ChannelLabel(std::size_t first, const ChannelFigures& channel) {
    const std::int32_t count = channel.planned->count;
    std::string label = "CH " + std::to_string(first);
    if (count > 1) label += "\xE2\x80\x93" + std::to_string(first + static_cast<std::size_t>(count) - 1);
    if (Names(channel.planned->name)) label += " " + *channel.planned->name;
    if (count > 1) label += " (" + std::to_string(count) + " channels)";
    return label;
}

std::string ChannelChart(const RecorderFigures& figures) {
    constexpr std::string_view kCaption = "Data per day of each channel (Gbyte).";
    constexpr std::string_view kTitle = "Data per day of each channel, in Gbyte";
    if (figures.channels.size() > kMostChannelBars) {
        std::vector<CountedValue> days;
        days.reserve(figures.channels.size());
        for (const ChannelFigures& channel : figures.channels) {
            days.push_back({channel.dayValue, static_cast<std::size_t>(channel.planned->count)});
        }
        const auto bins = HistogramBars(days, kHistogramBins, "Gbyte a day", {"channel", "channels"}, kNeverFullText);
        return Figure("Number of channels by data per day (Gbyte).", "Number of channels by data per day", bins);
    }
    std::vector<ChartBar> bars;
    std::size_t first = 1;
    for (const ChannelFigures& channel : figures.channels) {
        bars.push_back({ChannelLabel(first, channel), channel.dayValue, channel.day + " Gbyte", {}, {}, false});
        first += static_cast<std::size_t>(channel.planned->count);
    }
    return Figure(kCaption, kTitle, bars);
}

void WriteChannels(PlanOutput& out, const RecorderFigures& figures) {
    const std::vector<ChannelColumn> columns = ChannelColumns(figures);
    out += "<table class=\"channels\"><caption>Channels</caption><thead>" + HeadingRow(ChannelHeadings(columns)) +
           "</thead>\n<tbody>\n";
    std::size_t number = 0;
    for (const ChannelFigures& channel : figures.channels) {
        const std::string name = channel.planned->name.value_or("");
        const std::string bitRate = BitRateText(*channel.planned, "\xE2\x89\x88 ");  // "≈ "
        const std::string camera = CameraText(*channel.planned);
        const ChannelEntry entry{channel, name, bitRate, camera};
        // An entry's cells are made once for all its channels.
        std::string afterNumber;
        for (const ChannelColumn& column : columns) {
            const std::string_view text = column.cell(entry);
            afterNumber += column.kind == CellKind::Words ? TextCell(text) : Cell(text);
        }
        afterNumber += "</tr>\n";
        for (std::int32_t copy = 0; copy < channel.planned->count; ++copy) {
            out += "<tr><th scope=\"row\">";
            out += std::to_string(++number);
            out += "</th>";
            out += afterNumber;
        }
    }
    out += "</tbody></table>\n";
}

void WriteFigures(PlanOutput& out, const PlannedRecorder& recorder, const RecorderFigures& figures) {
    out += "<table class=\"figures\"><caption>Figures</caption><tbody>\n";
    for (const auto& [label, value] : FigureRows(recorder, figures)) {
        out += "<tr>" + RowHeading(label) + Cell(value) + "</tr>\n";
    }
    out += "</tbody></table>\n";
}

// For handing over: one HTML page that needs nothing else, no script, no
// font, no image file; the summary and a chart first, then a section and a
// chart for each recorder, printed on pages of their own. Every text from
// the plan is escaped.
class HtmlWriter final : public PlanWriter {
public:
    explicit HtmlWriter(std::string date) : date_(std::move(date)) {}

    bool Summarises() const override { return true; }
    void Begin(PlanOutput& out, const Plan& plan) override {
        const std::string title = HtmlText(Title(plan));
        out += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
        out += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
        out += "<meta name=\"generator\" content=\"Mondrel " + std::string(kVersion) + "\">\n";
        out += "<title>" + title + "</title>\n<style>" + std::string(kStyle) + "</style>\n</head>\n<body>\n";
        out += "<header>\n<h1>" + title + "</h1>\n<p>" + "<time datetime=\"" + date_ + "\">" + date_ +
               "</time> \xC2\xB7 Mondrel " + std::string(kVersion) + "</p>\n</header>\n<main>\n";
        out += "<section class=\"summary\" aria-labelledby=\"summary\">\n<h2 id=\"summary\">Summary</h2>\n";
        out += "<table class=\"summary\"><caption>Recorders</caption>" + SummaryHead() + "\n<tbody>\n";
        chart_.emplace(plan.recorders.size());
    }
    void Summary(PlanOutput& out, std::size_t number, const PlannedRecorder& recorder,
                 const RecorderFigures& figures) override {
        const NumberedRecorder row{number, recorder, figures};
        chart_->Add(row);
        out += SummaryRow(row);
    }
    void SummaryEnd(PlanOutput& out, const PlanTotals& totals) override {
        out += "</tbody>\n" + SummaryFoot(totals) + "</table>\n";
        out += chart_->Html();
        out += "</section>\n";
        chart_.reset();
    }
    void Recorder(PlanOutput& out, std::size_t number, const PlannedRecorder& recorder,
                  const RecorderFigures& figures) override {
        const std::string id = "recorder-" + std::to_string(number);
        out += "<section class=\"recorder\" aria-labelledby=\"" + id + "\">\n<h2 id=\"" + id + "\">" +
               HtmlText(RecorderTitle(number, recorder)) + "</h2>\n";
        WriteChannels(out, figures);
        WriteFigures(out, recorder, figures);
        out += ChannelChart(figures);
        out += "</section>\n";
    }
    void End(PlanOutput& out, const PlanTotals&) override { out += "</main>\n</body>\n</html>\n"; }

private:
    std::string date_;
    std::optional<DaysChart> chart_;  // while the summary is read
};

}  // namespace

std::unique_ptr<PlanWriter> MakeHtmlWriter(std::string date) { return std::make_unique<HtmlWriter>(std::move(date)); }

}  // namespace mondrel
