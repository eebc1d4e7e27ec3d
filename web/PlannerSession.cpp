#include "web/PlannerSession.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <variant>

#include "plan/read/PlanReader.h"
#include "plan/write/RecorderRows.h"
#include "web/WrittenFields.h"

namespace mondrel {
namespace {

using Json = nlohmann::json;

Json ErrorJson(std::string_view fileName, const PlanError& error) {
    return {{"error",
             {{"path", error.path},
              {"what", error.what},
              {"message", std::string(kPlannerName) + ": " + Located(fileName, error)}}}};
}

Json RowsJson(const LabelledRows& rows) {
    Json list = Json::array();
    for (const auto& [label, value] : rows) list.push_back({label, value});
    return list;
}

Json OptionsJson(const RecorderFigures& figures) {
    if (figures.options.empty()) return nullptr;
    const OptionTable table = DiskOptionTable(figures);
    return {{"headings", table.headings},
            {"rows", table.rows},
            {"suggested", table.suggested ? Json(*table.suggested) : Json()}};
}

std::string ShownFigures(const PlannedRecorder& recorder, const RecorderFigures& figures) {
    Json channels = Json::array();
    for (const ChannelFigures& channel : figures.channels) {
        channels.push_back({channel.hour, channel.day, BitRateText(*channel.planned, "~")});
    }
    return Json{{"channels", std::move(channels)},
                {"rows", RowsJson(FigureRows(recorder, figures))},
                {"days", figures.fullDays ? Json(*figures.fullDays) : Json()},
                {"target", recorder.retentionDays ? Json(recorder.retentionWritten) : Json()},
                {"keeps", figures.keepsRetention ? Json(*figures.keepsRetention) : Json()},
                {"options", OptionsJson(figures)}}
        .dump();
}

// The path of a recorder read alone, as the plan's path of the recorder at `index`.
std::string PathInPlan(const std::string& path, std::size_t index) {
    constexpr std::string_view kAlone = "recorders[0]";
    if (!path.starts_with(kAlone)) return path;
    return "recorders[" + std::to_string(index) + "]" + path.substr(kAlone.size());
}

}  // namespace

PlannerSession::Recorder PlannerSession::Computed(PlannedRecorder planned, std::span<const std::int32_t> diskSizes) {
    Recorder recorder;
    recorder.read = true;
    recorder.planned = std::move(planned);
    const RecorderFigures figures = FiguresOf(recorder.planned, diskSizes);
    recorder.shown = ShownFigures(recorder.planned, figures);
    recorder.totals = figures;
    recorder.totals.channels.clear();
    return recorder;
}

std::string PlannerSession::Open(std::string_view fileName, std::string_view text) {
    auto read = ReadPlan(text);
    if (const auto* error = std::get_if<PlanError>(&read)) return ErrorJson(fileName, *error).dump();
    std::vector<Recorder> opened;
    Plan& plan = std::get<Plan>(read);
    opened.reserve(plan.recorders.size());
    for (PlannedRecorder& planned : plan.recorders) opened.push_back(Computed(std::move(planned), plan.DiskSizes()));
    std::string fields = "{\"fields\":" + WrittenFields(text) + "}";
    recorders_ = std::move(opened);
    diskSizes_ = std::move(plan.diskSizes);
    Total();
    return fields;
}

std::string PlannerSession::Splice(std::size_t index, std::size_t removed, std::string_view recorders) {
    index = std::min(index, recorders_.size());
    removed = std::min(removed, recorders_.size() - index);
    const Json texts = Json::parse(recorders, nullptr, false);
    if (!texts.is_array()) return Json{{"recorders", Json::array()}, {"totals", nullptr}}.dump();
    std::vector<Recorder> added;
    Json answers = Json::array();
    for (std::size_t at = 0; at < texts.size(); ++at) {
        const std::string alone = "{\"recorders\":[" + texts[at].get<std::string>() + "]}";
        auto read = ReadPlan(alone);
        if (auto* error = std::get_if<PlanError>(&read)) {
            error->path = PathInPlan(error->path, index + at);
            answers.push_back(ErrorJson("plan", *error));
            added.push_back(at < removed ? recorders_[index + at] : Recorder{});
            continue;
        }
        added.push_back(Computed(std::move(std::get<Plan>(read).recorders.front()), SizesToBuyFrom(diskSizes_)));
        answers.push_back({{"figures", Json::parse(added.back().shown)}});
    }
    const auto first = recorders_.begin() + static_cast<std::ptrdiff_t>(index);
    recorders_.erase(first, first + static_cast<std::ptrdiff_t>(removed));
    recorders_.insert(recorders_.begin() + static_cast<std::ptrdiff_t>(index), std::make_move_iterator(added.begin()),
                      std::make_move_iterator(added.end()));
    Total();
    return "{\"recorders\":" + answers.dump() + ",\"totals\":" + TotalsJson() + "}";
}

std::string PlannerSession::Move(std::size_t from, std::size_t to) {
    if (from < recorders_.size() && to < recorders_.size()) {
        const auto at = [this](std::size_t i) { return recorders_.begin() + static_cast<std::ptrdiff_t>(i); };
        if (from < to)
            std::rotate(at(from), at(from) + 1, at(to) + 1);
        else
            std::rotate(at(to), at(from), at(from) + 1);
        Total();
    }
    return "{\"totals\":" + TotalsJson() + "}";
}

std::string PlannerSession::Figures(std::size_t first, std::size_t count) const {
    std::string list = "[";
    for (std::size_t at = first; at < recorders_.size() && at - first < count; ++at) {
        if (at > first) list += ',';
        list += recorders_[at].read ? recorders_[at].shown : "null";
    }
    return "{\"recorders\":" + list + "],\"totals\":" + TotalsJson() + "}";
}

// The plan's sums in the planner's order, over the recorders read.
void PlannerSession::Total() {
    totals_ = PlanTotals();
    for (const Recorder& recorder : recorders_) {
        if (recorder.read) totals_.Add(recorder.planned, recorder.totals);
    }
}

std::string PlannerSession::TotalsJson() const { return Json{{"rows", RowsJson(PlanTotalRows(totals_))}}.dump(); }

WrittenPlan WriteWholePlan(std::string_view fileName, std::string_view plan, OutputFormat format,
                           std::string_view reportDate) {
    const auto read = ReadPlan(plan);
    if (const auto* error = std::get_if<PlanError>(&read)) {
        return {false, std::string(kPlannerName) + ": " + Located(fileName, *error)};
    }
    std::string output;
    WritePlan(std::get<Plan>(read), format, reportDate, [&](std::string_view piece) { output.append(piece); });
    return {true, std::move(output)};
}

}  // namespace mondrel
