#include "plan/write/PlanWriter.h"

namespace mondrel {
namespace {

std::unique_ptr<PlanWriter> MakeWriter(OutputFormat format, std::string_view reportDate) {
    switch (format) {
    case OutputFormat::Json:
        return MakeJsonWriter();
    case OutputFormat::Csv:
        return MakeCsvWriter();
    case OutputFormat::Html:
        return MakeHtmlWriter(std::string(reportDate));
    case OutputFormat::Table:
        break;
    }
    return MakeTableWriter();
}

}  // namespace

void WritePlan(const Plan& plan, OutputFormat format, std::string_view reportDate,
               const std::function<void(std::string_view)>& sink) {
    const std::unique_ptr<PlanWriter> writer = MakeWriter(format, reportDate);
    const auto texts = std::make_unique<FixedTextCache>();
    PlanOutput out(sink);
    PlanTotals totals;
    writer->Begin(out, plan);
    for (std::size_t r = 0; r < plan.recorders.size(); ++r) {
        const PlannedRecorder& recorder = plan.recorders[r];
        const RecorderFigures figures = FiguresOf(recorder, *texts, writer->Needs());
        totals.Add(recorder, figures);
        writer->Recorder(out, r + 1, recorder, figures);
    }
    writer->End(out, totals);
    out.HandOn();
}

}  // namespace mondrel
