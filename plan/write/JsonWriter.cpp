#include <algorithm>
#include <nlohmann/json.hpp>
#include <span>
#include <vector>

#include "plan/write/PlanWriter.h"
#include "plan/write/RecorderOutputs.h"

namespace mondrel {
namespace {

// Whether a name is written in JSON as it stands, between quotes; most are.
bool IsPlain(std::string_view text) {
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\'; });
}

// A name as a JSON string; the names that need escapes as nlohmann writes them.
void AppendString(std::string& out, const std::optional<std::string>& text) {
    if (!text) {
        out += "null";
    } else if (!IsPlain(*text)) {
        out += nlohmann::json(*text).dump();
    } else {
        out += '"';
        out += *text;
        out += '"';
    }
}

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

// What comes before each output's value when it is not its object's first:
// `,"key":`. Made once, as every recorder writes them.
std::vector<std::string> KeysAfterComma(std::span<const RecorderOutput* const> outputs) {
    std::vector<std::string> keys;
    for (const RecorderOutput* output : outputs) keys.push_back(",\"" + std::string(output->key) + "\":");
    return keys;
}

// The same key first in its object: without the comma.
std::string_view KeyOf(const std::string& afterComma, bool first) {
    return first ? std::string_view(afterComma).substr(1) : std::string_view(afterComma);
}

// An option's output with what comes before its value: `{"size_gb":` for
// the first, `,"disks":` and the like for the others.
struct KeyedOption {
    std::string before;
    const OptionOutput* output;
};

// The outputs JSON writes of each option, made once.
std::vector<KeyedOption> KeyedOptions() {
    std::vector<KeyedOption> keyed;
    for (const OptionOutput& output : OptionOutputs()) {
        if (output.key.empty()) continue;
        keyed.push_back({(keyed.empty() ? "{\"" : ",\"") + std::string(output.key) + "\":", &output});
    }
    return keyed;
}

// Each disk option an object of its outputs.
void AppendOptions(std::string& text, const RecorderFigures& figures) {
    static const std::vector<KeyedOption> keyed = KeyedOptions();
    for (const DiskOption& option : figures.options) {
        if (&option != &figures.options.front()) text += ',';
        for (const auto& [before, output] : keyed) {
            text += before;
            if (!output->value(text, option)) text += "null";
        }
        text += '}';
    }
}

// A value that the output appended to `text` from `valueAt` on, as a JSON string.
void QuoteAppended(std::string& text, std::size_t valueAt) {
    const std::string_view value = std::string_view(text).substr(valueAt);
    if (IsPlain(value)) {
        text.insert(valueAt, 1, '"');
        text += '"';
        return;
    }
    const std::string quoted = nlohmann::json(value).dump();
    text.replace(valueAt, std::string::npos, quoted);
}

void AppendOutputs(PlanOutput& out, const NumberedRecorder& row, JsonIn in);

// An output whose value is an object or a list. The channels' list hands the
// piece on as it grows.
void AppendNested(PlanOutput& out, JsonType type, const NumberedRecorder& row) {
    switch (type) {
    case JsonType::Disks:
        out += '{';
        AppendOutputs(out, row, JsonIn::Disks);
        out += '}';
        break;
    case JsonType::Channels:
        out += '[';
        AppendChannels(out, row.figures);
        out += ']';
        break;
    default:
        out += '[';
        AppendOptions(out.Piece(), row.figures);
        out += ']';
    }
}

// An output of one value, appended to `text` and taken back, leaving `text`
// as it was, when the output is not there with that value.
bool AppendScalar(std::string& text, const RecorderOutput& output, const NumberedRecorder& row) {
    const std::size_t valueAt = text.size();
    const bool valued = output.value && output.value(text, row);
    const std::optional<std::string_view> value =
        valued ? std::optional(std::string_view(text).substr(valueAt)) : std::nullopt;
    if (!IsThere(output.json, row, value)) {
        text.resize(valueAt);
        return false;
    }
    if (!valued) {
        text += "null";
    } else if (output.type == JsonType::String) {
        QuoteAppended(text, valueAt);
    }
    return true;
}

// An output after its key, in the piece being written; false, having written
// nothing, when the output is not there for the recorder. Whether an object
// or a list is there is the recorder's alone, so that nothing written is
// taken back once the piece may have been handed on.
bool AppendValue(PlanOutput& out, const RecorderOutput& output, const NumberedRecorder& row) {
    switch (output.type) {
    case JsonType::Disks:
    case JsonType::Channels:
    case JsonType::Options:
        if (!IsThere(output.json, row, std::nullopt)) return false;
        AppendNested(out, output.type, row);
        return true;
    default:
        return AppendScalar(out.Piece(), output, row);
    }
}

// The recorder's outputs that stand in the recorder, or in its disks.
void AppendOutputs(PlanOutput& out, const NumberedRecorder& row, JsonIn in) {
    const std::span<const RecorderOutput* const> outputs = RecorderOutputsOf(Listing::Json);
    static const std::vector<std::string> keys = KeysAfterComma(outputs);
    bool first = true;
    for (std::size_t k = 0; k < outputs.size(); ++k) {
        const RecorderOutput& output = *outputs[k];
        if (output.in != in) continue;
        const std::size_t keyAt = out.Piece().size();
        out.Piece() += KeyOf(keys[k], first);
        if (!AppendValue(out, output, row)) {
            out.Piece().resize(keyAt);
            continue;
        }
        first = false;
    }
}

// For scripts: {"recorders": [...], "totals": {...}} with one recorder per
// line and the keys that scripts may rely on.
class JsonWriter final : public PlanWriter {
public:
    void Begin(PlanOutput& out, const Plan&) override { out += "{\"recorders\":[\n"; }
    void Recorder(PlanOutput& out, std::size_t number, const PlannedRecorder& recorder,
                  const RecorderFigures& figures) override {
        out += number > 1 ? ",\n{" : "{";
        AppendOutputs(out, {number, recorder, figures}, JsonIn::Recorder);
        out += '}';
    }
    void End(PlanOutput& out, const PlanTotals& totals) override {
        out += "\n],\n\"totals\":{";
        bool first = true;
        for (const TotalOutput* output : TotalOutputsOf(Listing::Json)) {
            out += first ? "\"" : ",\"";
            out += output->key;
            out += "\":";
            first = false;
            out += output->value(totals).value_or("null");
        }
        out += "}}\n";
    }
};

}  // namespace

std::unique_ptr<PlanWriter> MakeJsonWriter() { return std::make_unique<JsonWriter>(); }

}  // namespace mondrel
