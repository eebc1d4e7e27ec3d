#include <optional>
#include <utility>

#include "generated/ProgramIdentity.h"
#include "plan/write/HtmlText.h"
#include "plan/write/PlanWriter.h"
#include "plan/write/RecorderRows.h"
#include "plan/write/ReportHtml.h"
#include "plan/write/ReportSection.h"
#include "plan/write/ReportSummary.h"

namespace mondrel {
namespace {

constexpr std::string_view kUntitled = "Storage plan";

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

std::string Title(const Plan& plan) { return Names(plan.name) ? *plan.name : std::string(kUntitled); }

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
        WriteRecorderSection(out, number, recorder, figures);
    }
    void End(PlanOutput& out, const PlanTotals&) override { out += "</main>\n</body>\n</html>\n"; }

private:
    std::string date_;
    std::optional<DaysChart> chart_;  // while the summary is read
};

}  // namespace

std::unique_ptr<PlanWriter> MakeHtmlWriter(std::string date) { return std::make_unique<HtmlWriter>(std::move(date)); }

}  // namespace mondrel
