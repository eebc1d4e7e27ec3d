/*
 * Writes a plan as JSON by appending text directly, without building a document first. Begin opens
 * the list, Recorder adds one complete object per call, and End closes the list, so the output is
 * valid JSON only when they run in that order.
 */
#include <nlohmann/json.hpp>

#include "PlanWriter.h"

namespace mondrel {
namespace {

// dump adds the quotes and escapes what JSON requires; an absent text becomes null without quotes.
void AppendString(std::string& out, const std::optional<std::string>& text) {
    out += text ? nlohmann::json(*text).dump() : "null";
}

// Figures are JSON numbers written as the window's two-decimal text.
void AppendNumber(std::string& out, const std::optional<std::string>& figure) { out += figure.value_or("null"); }

void AppendChannel(std::string& out, std::size_t number, const ChannelFigures& channel) {
    out += "{\"channel\":";
    out += std::to_string(number);
    out += ",\"name\":";
    AppendString(out, channel.planned->name);
    out += ",\"bit_rate_kbps\":";
    out += std::to_string(channel.planned->bitRate);
    out += channel.planned->audio ? ",\"audio\":true" : ",\"audio\":false";
    out += ",\"hour_mbyte\":";
    out += channel.hour;
    out += ",\"day_gbyte\":";
    out += channel.day;
    out += '}';
}

// For scripts: {"recorders": [...]} with one recorder per line and the keys
// that scripts may rely on.
class JsonWriter final : public PlanWriter {
public:
    void Begin(std::string& out) override { out += "{\"recorders\":[\n"; }
    void Recorder(std::string& out, std::size_t number, const PlannedRecorder& recorder,
                  const RecorderFigures& figures) override {
        // The separator goes before each recorder but the first, so numbering must start at 1 or
        // the list would open with a comma.
        if (number > 1) out += ",\n";
        out += "{\"name\":";
        AppendString(out, recorder.name);
        out += ",\"disk_gb\":" + std::to_string(recorder.hddSize);
        if (figures.retentionDays) out += ",\"retention_days\":" + *figures.retentionDays;
        out += ",\"channels\":[";
        for (std::size_t k = 0; k < figures.channels.size(); ++k) {
            if (k > 0) out += ',';
            AppendChannel(out, k + 1, figures.channels[k]);
        }
        out += "],\"total_hour_mbyte\":" + figures.totalHour + ",\"total_day_gbyte\":" + figures.totalDay;
        out += ",\"capacity_gb\":" + figures.capacity + ",\"full_record_hours\":";
        AppendNumber(out, figures.fullHours);
        out += ",\"full_record_days\":";
        AppendNumber(out, figures.fullDays);
        // Without a retention target both this key and "retention_days" are left out. With a
        // target that no disk size keeps, the key is present and null, so a script can tell the
        // two cases apart.
        if (figures.retentionDays) {
            out += ",\"disk_needed_gb\":";
            out += figures.hddSizeNeeded ? std::to_string(*figures.hddSizeNeeded) : "null";
        }
        out += '}';
    }
    void End(std::string& out) override { out += "\n]}\n"; }
};

}  // namespace

std::unique_ptr<PlanWriter> MakeJsonWriter() { return std::make_unique<JsonWriter>(); }

}  // namespace mondrel
