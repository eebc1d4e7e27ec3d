#include <algorithm>

#include "PlanWriter.h"
#include "Presets.h"
#include "TextTable.h"

namespace mondrel {
namespace {

constexpr std::string_view kNeverFullText = "Unlimited";
constexpr std::string_view kNotReachableText = "not reachable";

// A name on one line: control characters would break the columns.
std::string OneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }, ' ');
    return text;
}

std::string AudioText(bool audio) { return std::string(kAudioChoices[audio ? kAudioOnIndex : 0]); }

void WriteChannels(std::string& out, const RecorderFigures& figures) {
    TextTable table({Align::Right, Align::Left, Align::Right, Align::Left, Align::Right, Align::Right});
    table.AddRow({"CH", "Name", "Bit Rate (Kbps)", "Audio", "Data/Hour (Mbyte)", "Data/Day (Gbyte)"});
    for (std::size_t k = 0; k < figures.channels.size(); ++k) {
        const ChannelFigures& channel = figures.channels[k];
        table.AddRow({std::to_string(k + 1), OneLine(channel.planned->name.value_or("")),
                      std::to_string(channel.planned->bitRate), AudioText(channel.planned->audio), channel.hour,
                      channel.day});
    }
    table.WriteTo(out);
}

void WriteTotals(std::string& out, const PlannedRecorder& recorder, const RecorderFigures& figures) {
    TextTable table({Align::Left, Align::Right});
    table.AddRow({"Total Data/Hour (Mbyte)", figures.totalHour});
    table.AddRow({"Total Data/Day (Gbyte)", figures.totalDay});
    table.AddRow({"HDD Size (GB)", std::to_string(recorder.hddSize)});
    table.AddRow({"Capacity (GB)", figures.capacity});
    table.AddRow({"HDD Full record time (Hour)", figures.fullHours.value_or(std::string(kNeverFullText))});
    table.AddRow({"HDD Full record time (Day)", figures.fullDays.value_or(std::string(kNeverFullText))});
    if (figures.retentionDays) {
        table.AddRow({"Retention (Day)", *figures.retentionDays});
        table.AddRow({"HDD Size needed (GB)",
                      figures.hddSizeNeeded ? std::to_string(*figures.hddSizeNeeded) : std::string(kNotReachableText)});
    }
    table.WriteTo(out);
}

// For a person: each recorder under its title, a line per channel, then the
// totals and the disk.
class TableWriter final : public PlanWriter {
public:
    void Begin(std::string&) override {}
    void Recorder(std::string& out, std::size_t number, const PlannedRecorder& recorder,
                  const RecorderFigures& figures) override {
        if (number > 1) out += '\n';
        out += "Recorder " + std::to_string(number);
        if (recorder.name) out += ": " + OneLine(*recorder.name);
        out += '\n';
        WriteChannels(out, figures);
        out += '\n';
        WriteTotals(out, recorder, figures);
    }
    void End(std::string&) override {}
};

}  // namespace

std::unique_ptr<PlanWriter> MakeTableWriter() { return std::make_unique<TableWriter>(); }

}  // namespace mondrel
