#include <algorithm>
#include <nlohmann/json.hpp>

#include "plan/write/PlanWriter.h"

namespace mondrel {
namespace {

// A name as a JSON string. Most names need no escapes and are written as they
// stand; the others as nlohmann writes them.
void AppendString(std::string& out, const std::optional<std::string>& text) {
    if (!text) {
        out += "null";
        return;
    }
    const bool plain = std::none_of(text->begin(), text->end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\';
    });
    if (!plain) {
        out += nlohmann::json(*text).dump();
        return;
    }
    out += '"';
    out += *text;
    out += '"';
}

// Figures are JSON numbers written as the window's two-decimal text.
void AppendNumber(PlanOutput& out, const std::optional<std::string>& figure) { out += figure.value_or("null"); }

// What follows the number in each of an entry's channels: they differ in nothing else.
std::string ChannelAfterNumber(const ChannelFigures& channel) {
    std::string text = ",\"name\":";
    AppendString(text, channel.planned->name);
    text += ",\"bit_rate_kbps\":";
    text += std::to_string(channel.planned->bitRate);
    text += channel.planned->audio ? ",\"audio\":true" : ",\"audio\":false";
    text += ",\"hours_per_day\":";
    text += channel.planned->Schedule().hoursPerDayWritten;
    text += ",\"recording_percent\":";
    text += channel.planned->Schedule().recordingPercentWritten;
    text += ",\"hour_mbyte\":";
    text += channel.hour;
    text += ",\"day_gbyte\":";
    text += channel.day;
    if (const PlannedCamera* camera = channel.planned->camera.get()) {
        text += ",\"estimated\":true,\"resolution\":";
        AppendString(text, camera->resolution);
        text += ",\"codec\":\"" + std::string(kCodecs[camera->codec].name);
        text += "\",\"scene\":\"" + std::string(kScenes[camera->scene].name);
        text += "\",\"fps\":" + std::to_string(camera->fps);
    }
    text += '}';
    return text;
}

void AppendChannels(PlanOutput& out, const RecorderFigures& figures) {
    std::size_t number = 0;
    for (const ChannelFigures& channel : figures.channels) {
        const std::string afterNumber = ChannelAfterNumber(channel);
        for (std::int32_t copy = 0; copy < channel.planned->count; ++copy) {
            out += number > 0 ? ",{\"channel\":" : "{\"channel\":";
            out += std::to_string(++number);
            out += afterNumber;
        }
    }
}

// For scripts: {"recorders": [...], "totals": {...}} with one recorder per
// line and the keys that scripts may rely on.
class JsonWriter final : public PlanWriter {
public:
    void Begin(PlanOutput& out, const Plan&) override { out += "{\"recorders\":[\n"; }
    void Recorder(PlanOutput& out, std::size_t number, const PlannedRecorder& recorder,
                  const RecorderFigures& figures) override {
        std::string head = number > 1 ? ",\n{\"name\":" : "{\"name\":";
        AppendString(head, recorder.name);
        head += ",\"disk_gb\":" + std::to_string(recorder.hddSize);
        head += ",\"disks\":{\"size_gb\":" + std::to_string(recorder.hddSize);
        head += ",\"count\":" + std::to_string(recorder.diskCount);
        head += ",\"raid\":\"" + std::string(RuleOf(recorder.raid).name);
        head += "\",\"data_disks\":" + std::to_string(figures.dataDisks) + "}";
        if (recorder.retentionDays) head += ",\"retention_days\":" + recorder.retentionWritten;
        head += ",\"channels\":[";
        out += head;
        AppendChannels(out, figures);
        out += "],\"total_hour_mbyte\":";
        out += figures.totalHour;
        out += ",\"total_day_gbyte\":";
        out += figures.totalDay;
        out += ",\"capacity_gb\":";
        out += figures.capacity;
        out += ",\"full_record_hours\":";
        AppendNumber(out, figures.fullHours);
        out += ",\"full_record_days\":";
        AppendNumber(out, figures.fullDays);
        if (recorder.retentionDays) {
            out += ",\"disk_needed_gb\":";
            out += figures.hddSizeNeeded ? std::to_string(*figures.hddSizeNeeded) : "null";
            out += ",\"disks_needed\":";
            out += figures.disksNeeded ? std::to_string(*figures.disksNeeded) : "null";
        }
        out += ",\"incoming_mbps\":" + figures.incoming;
        if (recorder.maxIncomingMbps) out += ",\"max_incoming_mbps\":" + recorder.maxIncomingWritten;
        if (figures.overIncoming) out += ",\"over_incoming_mbps\":true";
        out += '}';
    }
    void End(PlanOutput& out, const PlanTotals& totals) override {
        out += "\n],\n\"totals\":{\"recorders\":" + std::to_string(totals.Recorders());
        out += ",\"channels\":" + std::to_string(totals.Channels());
        out += ",\"disks\":" + std::to_string(totals.Disks());
        out += ",\"total_hour_mbyte\":" + totals.TotalHour();
        out += ",\"total_day_gbyte\":" + totals.TotalDay();
        out += ",\"capacity_gb\":" + totals.Capacity();
        out += ",\"incoming_mbps\":" + totals.Incoming();
        out += "}}\n";
    }
};

}  // namespace

std::unique_ptr<PlanWriter> MakeJsonWriter() { return std::make_unique<JsonWriter>(); }

}  // namespace mondrel
