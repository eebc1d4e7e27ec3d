/*
 * Writes a plan in the chosen format, recorder by recorder, collecting text in one buffer that
 * goes to the sink in pieces.
 */
#include "PlanWriter.h"

namespace mondrel {
namespace {

// A threshold, not a limit: a recorder's text is finished before the size is looked at.
constexpr std::size_t kPieceSize = 1 << 16;

std::unique_ptr<PlanWriter> MakeWriter(OutputFormat format) {
    switch (format) {
    case OutputFormat::Json:
        return MakeJsonWriter();
    case OutputFormat::Csv:
        return MakeCsvWriter();
    case OutputFormat::Table:
        break;
    }
    return MakeTableWriter();
}

}  // namespace

void WritePlan(const Plan& plan, OutputFormat format, const std::function<void(std::string_view)>& sink) {
    const std::unique_ptr<PlanWriter> writer = MakeWriter(format);
    std::string out;
    writer->Begin(out);
    for (std::size_t r = 0; r < plan.recorders.size(); ++r) {
        writer->Recorder(out, r + 1, plan.recorders[r], FiguresOf(plan.recorders[r]));
        if (out.size() >= kPieceSize) {
            // The sink must be done with the piece when it returns, as the buffer is cleared next.
            sink(out);
            out.clear();
        }
    }
    writer->End(out);
    sink(out);
}

}  // namespace mondrel
