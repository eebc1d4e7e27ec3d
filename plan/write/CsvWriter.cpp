#include <array>
#include <string_view>

#include "plan/write/CsvField.h"
#include "plan/write/PlanWriter.h"

namespace mondrel {
namespace {

// New columns go at the end, so that a spreadsheet reading the earlier ones
// by position still finds them.
// clang-format off
constexpr std::array<std::string_view, 15> kColumns = {
    "recorder", "name", "channels", "disk_gb", "total_hour_mbyte", "total_day_gbyte", "capacity_gb",
    "full_record_hours", "full_record_days", "retention_days", "disk_needed_gb",
    "disks", "raid", "data_disks", "disks_needed"};
// clang-format on

std::string NumberOrEmpty(const std::optional<std::int32_t>& number) { return number ? std::to_string(*number) : ""; }

void AppendRow(PlanOutput& out, const std::array<std::string, kColumns.size()>& fields) {
    for (std::size_t c = 0; c < fields.size(); ++c) {
        if (c > 0) out += ',';
        out += CsvField(fields[c]);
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
        std::array<std::string, kColumns.size()> header;
        std::copy(kColumns.begin(), kColumns.end(), header.begin());
        AppendRow(out, header);
    }
    void Recorder(PlanOutput& out, std::size_t number, const PlannedRecorder& recorder,
                  const RecorderFigures& figures) override {
        AppendRow(out, {std::to_string(number), InertText(recorder.name.value_or("")),
                        std::to_string(figures.channelCount), std::to_string(recorder.hddSize), figures.totalHour,
                        figures.totalDay, figures.capacity, figures.fullHours.value_or(""),
                        figures.fullDays.value_or(""), recorder.retentionWritten, NumberOrEmpty(figures.hddSizeNeeded),
                        std::to_string(recorder.diskCount), std::string(RuleOf(recorder.raid).name),
                        std::to_string(figures.dataDisks), NumberOrEmpty(figures.disksNeeded)});
    }
    void End(PlanOutput&, const PlanTotals&) override {}
};

}  // namespace

std::unique_ptr<PlanWriter> MakeCsvWriter() { return std::make_unique<CsvWriter>(); }

}  // namespace mondrel
