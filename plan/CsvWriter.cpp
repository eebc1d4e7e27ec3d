#include <array>
#include <string_view>

#include "PlanWriter.h"

namespace mondrel {
namespace {

constexpr std::array<std::string_view, 11> kColumns = {
    "recorder",        "name",        "channels",          "disk_gb",          "total_hour_mbyte",
    "total_day_gbyte", "capacity_gb", "full_record_hours", "full_record_days", "retention_days",
    "disk_needed_gb"};

// RFC 4180: a field with a comma, a quote or a line break is quoted, its
// quotes doubled.
std::string Field(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

void AppendRow(std::string& out, const std::array<std::string, kColumns.size()>& fields) {
    for (std::size_t c = 0; c < fields.size(); ++c) {
        if (c > 0) out += ',';
        out += Field(fields[c]);
    }
    out += "\r\n";  // RFC 4180 ends every record with CRLF
}

// For spreadsheets: one row per recorder; a value that is absent or never
// reached leaves its field empty.
class CsvWriter final : public PlanWriter {
public:
    void Begin(std::string& out) override {
        std::array<std::string, kColumns.size()> header;
        std::copy(kColumns.begin(), kColumns.end(), header.begin());
        AppendRow(out, header);
    }
    void Recorder(std::string& out, std::size_t number, const PlannedRecorder& recorder,
                  const RecorderFigures& figures) override {
        AppendRow(out,
                  {std::to_string(number), recorder.name.value_or(""), std::to_string(figures.channels.size()),
                   std::to_string(recorder.hddSize), figures.totalHour, figures.totalDay, figures.capacity,
                   figures.fullHours.value_or(""), figures.fullDays.value_or(""), figures.retentionDays.value_or(""),
                   figures.hddSizeNeeded ? std::to_string(*figures.hddSizeNeeded) : ""});
    }
    void End(std::string&) override {}
};

}  // namespace

std::unique_ptr<PlanWriter> MakeCsvWriter() { return std::make_unique<CsvWriter>(); }

}  // namespace mondrel
