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

// What a summary shows of a recorder: neither its channels nor its disk options.
constexpr FiguresWanted kTotalsOnly{.channels = false, .diskOptions = false};

// What a writer does with each recorder in one reading of the plan.
using RecorderStep = void (PlanWriter::*)(PlanOutput&, std::size_t, const PlannedRecorder&, const RecorderFigures&);

}  // namespace

void WritePlan(const Plan& plan, OutputFormat format, std::string_view reportDate,
               const std::function<void(std::string_view)>& sink) {
    const std::unique_ptr<PlanWriter> writer = MakeWriter(format, reportDate);
    const auto texts = std::make_unique<FixedTextCache>();
    PlanOutput out(sink);
    // Each recorder is computed in turn and let go before the next.
    const auto read = [&](FiguresWanted wanted, RecorderStep step) {
        PlanTotals totals;
        for (std::size_t r = 0; r < plan.recorders.size(); ++r) {
            const PlannedRecorder& recorder = plan.recorders[r];
            const RecorderFigures figures = FiguresOf(recorder, *texts, wanted, plan.DiskSizes());
            totals.Add(recorder, figures);
            std::invoke(step, *writer, out, r + 1, recorder, figures);
        }
        return totals;
    };
    writer->Begin(out, plan);
    if (writer->Summarises()) writer->SummaryEnd(out, read(kTotalsOnly, &PlanWriter::Summary));
    writer->End(out, read(writer->Needs(), &PlanWriter::Recorder));
    out.HandOn();
}

}  // namespace mondrel
