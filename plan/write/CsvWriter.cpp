#include <array>
#include <string_view>

#include "plan/write/CsvField.h"
#include "plan/write/PlanWriter.h"

namespace mondrel {
namespace {

std::string NumberOrEmpty(const std::optional<std::int32_t>& number) { return number ? std::to_string(*number) : ""; }

struct CsvColumn {
    std::string_view heading;
    std::string (*cell)(const NumberedRecorder& row);
};

// New columns go at the end, so that a spreadsheet reading the earlier ones
// by position still finds them.
constexpr std::array<CsvColumn, 18> kColumns = {{
    {"recorder", [](const NumberedRecorder& row) { return std::to_string(row.number); }},
    {"name", [](const NumberedRecorder& row) { return InertText(row.recorder.name.value_or("")); }},
    {"channels", [](const NumberedRecorder& row) { return std::to_string(row.figures.channelCount); }},
    {"disk_gb", [](const NumberedRecorder& row) { return std::to_string(row.recorder.hddSize); }},
    {"total_hour_mbyte", [](const NumberedRecorder& row) { return row.figures.totalHour; }},
    {"total_day_gbyte", [](const NumberedRecorder& row) { return row.figures.totalDay; }},
    {"capacity_gb", [](const NumberedRecorder& row) { return row.figures.capacity; }},
    {"full_record_hours", [](const NumberedRecorder& row) { return row.figures.fullHours.value_or(""); }},
    {"full_record_days", [](const NumberedRecorder& row) { return row.figures.fullDays.value_or(""); }},
    {"retention_days", [](const NumberedRecorder& row) { return row.recorder.retentionWritten; }},
    {"disk_needed_gb", [](const NumberedRecorder& row) { return NumberOrEmpty(row.figures.hddSizeNeeded); }},
    {"disks", [](const NumberedRecorder& row) { return std::to_string(row.recorder.diskCount); }},
    {"raid", [](const NumberedRecorder& row) { return std::string(RuleOf(row.recorder.raid).name); }},
    {"data_disks", [](const NumberedRecorder& row) { return std::to_string(row.figures.dataDisks); }},
    {"disks_needed", [](const NumberedRecorder& row) { return NumberOrEmpty(row.figures.disksNeeded); }},
    {"incoming_mbps", [](const NumberedRecorder& row) { return row.figures.incoming; }},
    {"max_incoming_mbps", [](const NumberedRecorder& row) { return row.recorder.maxIncomingWritten; }},
    {"over_incoming_mbps",
     [](const NumberedRecorder& row) { return std::string(row.figures.overIncoming ? "true" : "false"); }},
}};

// A record of one field for each column.
template <typename FieldOf>
void AppendRecord(PlanOutput& out, const FieldOf& fieldOf) {
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
        if (c > 0) out += ',';
        out += CsvField(fieldOf(kColumns[c]));
    }
    out += "\r\n";  // RFC 4180 ends every record with CRLF
}

// For spreadsheets: one row per recorder; a value that is absent or never
// reached leaves its field empty. Names are the plan's text, kept from being
// run as formulas; figures are ours.
class CsvWriter final : public PlanWriter {
public:
    ChannelTexts Needs() const override { return ChannelTexts::Omit; }
    void Begin(PlanOutput& out, const Plan&) override {
        AppendRecord(out, [](const CsvColumn& column) { return column.heading; });
    }
    void Recorder(PlanOutput& out, std::size_t number, const PlannedRecorder& recorder,
                  const RecorderFigures& figures) override {
        const NumberedRecorder row{number, recorder, figures};
        AppendRecord(out, [&](const CsvColumn& column) { return column.cell(row); });
    }
    void End(PlanOutput&, const PlanTotals&) override {}
};

}  // namespace

std::unique_ptr<PlanWriter> MakeCsvWriter() { return std::make_unique<CsvWriter>(); }

}  // namespace mondrel
