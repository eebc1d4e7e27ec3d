#include <cmath>
#include <limits>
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

constexpr std::array<std::string_view, 10> kSummaryHeadings = {
    "Recorder",  "Channels",     "Data/Day (Gbyte)",     "Disks",        "Capacity (GB)",
    "Days kept", "Target (Day)", "HDD Size needed (GB)", "Disks needed", "Meets the target"};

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

std::string SummaryRow(std::size_t number, const PlannedRecorder& recorder, const RecorderFigures& figures) {
    const bool target = recorder.retentionDays.has_value();
    std::string row = "<tr>" + RowHeading(RecorderTitle(number, recorder)) +
                      Cell(std::to_string(figures.channelCount)) + Cell(figures.totalDay) +
                      WordsCell(SummaryDisks(recorder)) + Cell(figures.capacity) +
                      Cell(FullRecordText(figures.fullDays));
    row += Cell(target ? recorder.retentionWritten : kNone);
    row += Cell(target ? NumberOrNotReachable(figures.hddSizeNeeded) : std::string(kNone));
    row += Cell(target ? NumberOrNotReachable(figures.disksNeeded) : std::string(kNone));
    return row + WordsCell(VerdictText(figures)) + "</tr>\n";
}

double DaysValue(const RecorderFigures& figures) {
    return figures.disk.fullDays ? static_cast<double>(*figures.disk.fullDays)
                                 : std::numeric_limits<double>::infinity();
}

ChartBar DaysBar(std::size_t number, const PlannedRecorder& recorder, const RecorderFigures& figures) {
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

    void Add(std::size_t number, const PlannedRecorder& recorder, const RecorderFigures& figures) {
        if (perRecorder_)
            bars_.push_back(DaysBar(number, recorder, figures));
        else
            days_.push_back({DaysValue(figures)});
        if (figures.keepsRetention == false) ++short_;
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

void WriteSummary(PlanOutput& out, const Plan& plan, FixedTextCache& texts) {
    out += "<section class=\"summary\" aria-labelledby=\"summary\">\n<h2 id=\"summary\">Summary</h2>\n";
    out += "<table class=\"summary\"><caption>Recorders</caption><thead>" + HeadingRow(kSummaryHeadings) +
           "</thead>\n<tbody>\n";
    PlanTotals totals;
    DaysChart chart(plan.recorders.size());
    for (std::size_t r = 0; r < plan.recorders.size(); ++r) {
        const PlannedRecorder& recorder = plan.recorders[r];
        const RecorderFigures figures = FiguresOf(recorder, texts, ChannelTexts::Omit);
        totals.Add(recorder, figures);
        chart.Add(r + 1, recorder, figures);
        out += SummaryRow(r + 1, recorder, figures);
    }
    out += "</tbody>\n<tfoot><tr>" + RowHeading("Plan") + Cell(std::to_string(totals.Channels())) +
           Cell(totals.TotalDay()) + WordsCell(CountText(totals.Disks(), {"disk", "disks"})) + Cell(totals.Capacity()) +
           "<td colspan=\"5\"></td></tr></tfoot></table>\n";
    out += chart.Html();
    out += "</section>\n";
}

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
    const bool schedule = ShowsSchedule(figures);
    out += "<table class=\"channels\"><caption>Channels</caption><thead>" + HeadingRow(ChannelHeadings(schedule)) +
           "</thead>\n<tbody>\n";
    std::size_t number = 0;
    for (const ChannelFigures& channel : figures.channels) {
        const std::string name = channel.planned->name.value_or("");
        const std::string bitRate = std::to_string(channel.planned->bitRate);
        const std::vector<std::string_view> cells = ChannelCells(channel, name, bitRate, schedule);
        // An entry's cells are made once for all its channels.
        std::string afterNumber;
        for (std::size_t c = 0; c < cells.size(); ++c)
            afterNumber += IsTextCell(c) ? TextCell(cells[c]) : Cell(cells[c]);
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

    void Begin(PlanOutput& out, const Plan& plan) override {
        const std::string title = HtmlText(Title(plan));
        out += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
        out += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
        out += "<meta name=\"generator\" content=\"Mondrel " + std::string(kVersion) + "\">\n";
        out += "<title>" + title + "</title>\n<style>" + std::string(kStyle) + "</style>\n</head>\n<body>\n";
        out += "<header>\n<h1>" + title + "</h1>\n<p>" + "<time datetime=\"" + date_ + "\">" + date_ +
               "</time> \xC2\xB7 Mondrel " + std::string(kVersion) + "</p>\n</header>\n<main>\n";
        const auto texts = std::make_unique<FixedTextCache>();
        WriteSummary(out, plan, *texts);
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
};

}  // namespace

std::unique_ptr<PlanWriter> MakeHtmlWriter(std::string date) { return std::make_unique<HtmlWriter>(std::move(date)); }

}  // namespace mondrel
