#include <array>
#include <string_view>

#include "plan/write/CsvField.h"
#include "plan/write/PlanWriter.h"
#include "plan/write/RecorderOutputs.h"

namespace mondrel {
namespace {

// A record of one field for each column.
template <typename FieldOf>
void AppendRecord(PlanOutput& out, const FieldOf& fieldOf) {
    bool first = true;
    for (const RecorderOutput* column : RecorderOutputsOf(Listing::Csv)) {
        if (!first) out += ',';
        first = false;
        out += CsvField(fieldOf(*column));
    }
    out += "\r\n";  // RFC 4180 ends every record with CRLF
}

// A recorder's field: the plan's text kept from being run as a formula, our
// figures as they stand, nothing for a value that is absent or never reached.
std::string FieldOf(const RecorderOutput& column, const NumberedRecorder& row) {
    const std::optional<std::string> value = ValueOf(column, row);
    if (!value) return {};
    return column.type == JsonType::String ? InertText(*value) : *value;
}

// For spreadsheets: one row per recorder; a value that is absent or never
// reached leaves its field empty. Names are the plan's text, kept from being
// run as formulas; figures are ours.
class CsvWriter final : public PlanWriter {
public:
    FiguresWanted Needs() const override { return {.channels = false}; }
    void Begin(PlanOutput& out, const Plan&) override {
        AppendRecord(out, [](const RecorderOutput& column) { return std::string(column.column); });
    }
    void Recorder(PlanOutput& out, std::size_t number, const PlannedRecorder& recorder,
                  const RecorderFigures& figures) override {
        const NumberedRecorder row{number, recorder, figures};
        AppendRecord(out, [&](const RecorderOutput& column) { return FieldOf(column, row); });
    }
    void End(PlanOutput&, const PlanTotals&) override {}
};

}  // namespace

std::unique_ptr<PlanWriter> MakeCsvWriter() { return std::make_unique<CsvWriter>(); }

}  // namespace mondrel
