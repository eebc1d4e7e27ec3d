/*
 * Keeps the plan open on the page: its recorders by id, their order, the disk sizes and the
 * totals. A changed recorder goes from Put through Made, which writes it as plan text, has it read
 * and caches its answer in Computed. Open, Put and Arrange each end with Total, because TotalsJson
 * and Refusal rely on the index of the first refused recorder it finds. Changed disk sizes only
 * raise the counter sizes_, and Answer computes a recorder's figures again when they are next
 * asked for. Write and Saved give the plan only when nothing in it is refused.
 */
#include "web/PlannerSession.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_set>
#include <variant>

#include "plan/read/PlanFormat.h"
#include "plan/read/PlanReader.h"
#include "plan/write/RecorderRows.h"
#include "web/FormPlan.h"
#include "web/Verdict.h"
#include "web/WrittenFields.h"

namespace mondrel {
namespace {

using Json = nlohmann::json;

// A plan file as the page saves it: a recorder on its lines, a channel on each.
constexpr std::string_view kRecorderIndent = "    ";
constexpr std::string_view kRowSeparator = "\n      ";

// Each row is a two-element array and not a member of an object, which keeps the order and any
// equal labels. TotalsJson relies on the value being at index 1.
Json RowsJson(const LabelledRows& rows) {
    Json list = Json::array();
    for (const auto& [label, value] : rows) list.push_back({label, value});
    return list;
}

// Null, and not an empty table, tells the page that there are no options to show.
Json OptionsJson(const RecorderFigures& figures) {
    if (figures.options.empty()) return nullptr;
    const OptionTable table = DiskOptionTable(figures);
    return {{"headings", table.headings},
            {"rows", table.rows},
            {"suggested", table.suggested ? Json(*table.suggested) : Json()}};
}

// Figures that are not set become null, so the page can tell "unknown" from zero or false.
Json ShownFigures(const PlannedRecorder& recorder, const RecorderFigures& figures) {
    Json channels = Json::array();
    for (const ChannelFigures& channel : figures.channels) {
        channels.push_back({channel.hour, channel.day, BitRateText(*channel.planned, "~")});
    }
    const SummaryLine summary = SummaryOf(recorder, figures);
    return {{"channels", std::move(channels)},
            {"rows", RowsJson(FigureRows(recorder, figures))},
            {"days", figures.fullDays ? Json(*figures.fullDays) : Json()},
            {"target", recorder.retentionDays ? Json(recorder.retentionWritten) : Json()},
            {"keeps", figures.keepsRetention ? Json(*figures.keepsRetention) : Json()},
            {"verdict", VerdictOf(recorder, figures)},
            {"summary",
             {{"channels", summary.channels},
              {"incoming", summary.incoming},
              {"days", summary.days},
              {"disks", summary.disksNeeded}}},
            {"options", OptionsJson(figures)}};
}

// With exceptions off, unreadable text parses to a discarded value that is not an array, so it
// gives no ids. Entries that are not whole numbers are passed over.
std::vector<std::int64_t> IdsOf(std::string_view ids) {
    const Json list = Json::parse(ids, nullptr, false);
    std::vector<std::int64_t> parsed;
    if (!list.is_array()) return parsed;
    for (const Json& id : list) {
        if (id.is_number_integer()) parsed.push_back(id.get<std::int64_t>());
    }
    return parsed;
}

}  // namespace

// The answer is kept as a fragment, "figures" and its value without braces, which Answer completes
// with the id. The caller must set `sizes` on the result, or Answer will take the figures for
// outdated.
PlannerSession::Recorder PlannerSession::Computed(std::string text, PlannedRecorder planned,
                                                  std::span<const std::int32_t> diskSizes) {
    Recorder recorder;
    recorder.text = std::move(text);
    recorder.read = true;
    recorder.planned = std::move(planned);
    // Computed from recorder.planned because the parameter has been moved from by now.
    const RecorderFigures figures = FiguresOf(recorder.planned, diskSizes);
    recorder.answer = "\"figures\":" + ShownFigures(recorder.planned, figures).dump();
    recorder.totals = figures;
    // The channels' figures are already in the answer, and the totals are summed without them, so
    // they are not kept for every recorder.
    recorder.totals.channels.clear();
    return recorder;
}

// A message from the form itself comes first, and the reader is asked only when there is none.
// Either way a Recorder is returned; one that is refused holds its message as the answer and does
// not set `read`.
PlannerSession::Recorder PlannerSession::Made(const Json& form) const {
    RecorderPlan plan = RecorderPlanOf(form, kRowSeparator);
    std::optional<FormMessage> refused = std::move(plan.refused);
    if (!refused) {
        auto read = ReadPlan("{\"recorders\":[" + plan.text + "]}");
        if (auto* planRead = std::get_if<Plan>(&read)) {
            Recorder made =
                Computed(std::move(plan.text), std::move(planRead->recorders.front()), SizesToBuyFrom(diskSizes_));
            made.sizes = sizes_;
            return made;
        }
        refused = MessageOf(std::get<PlanError>(read), form);
    }
    Recorder recorder;
    // The refused text is kept too, but Refusal stops it from getting into a saved plan.
    recorder.text = std::move(plan.text);
    const Json message = MessageJson(*refused);
    recorder.fix = message["fix"].get<std::string>();
    recorder.what = refused->what;
    recorder.answer = "\"error\":" + message.dump();
    return recorder;
}

// A plan that is refused returns before any member changes, so the one already open stays.
std::string PlannerSession::Open(std::string_view fileName, std::string_view text, std::int64_t firstId) {
    auto read = ReadPlan(text);
    if (const auto* error = std::get_if<PlanError>(&read)) {
        return Json{{"error", {{"message", std::string(kPlannerName) + ": " + Located(fileName, *error)}}}}.dump();
    }
    const Json written = Json::parse(WrittenFields(text));
    Plan& plan = std::get<Plan>(read);
    std::unordered_map<std::int64_t, Recorder> opened;
    std::vector<std::int64_t> order;
    Json forms = Json::array();
    std::int64_t id = firstId;
    for (const Json& writtenRecorder : written["recorders"]) {
        Json form = FormOf(writtenRecorder);
        // order.size() is this recorder's index because the id is added only afterwards. This
        // needs the written fields and the plan read to list the recorders in the same order.
        opened.emplace(id, Computed(RecorderPlanOf(form, kRowSeparator).text, std::move(plan.recorders[order.size()]),
                                    plan.DiskSizes()));
        order.push_back(id);
        form["id"] = id++;
        forms.push_back(std::move(form));
    }
    // All is built aside and moved in only after the loop, so running out of memory while
    // computing leaves the open plan as it was.
    recorders_ = std::move(opened);
    order_ = std::move(order);
    diskSizes_ = std::move(plan.diskSizes);
    ++sizes_;
    // These figures were computed with the file's own sizes, so they are marked as current and
    // Answer need not repeat them.
    for (auto& entry : recorders_) entry.second.sizes = sizes_;
    diskSizesRefused_.reset();
    // The sizes as the file writes them, for the plan saved and for their field.
    Json shownSizes;
    diskSizesText_.clear();
    if (const auto sizes = written.find(kPlanFields[kDiskSizesKey].key); sizes != written.end()) {
        std::string shown;
        for (const Json& size : *sizes) shown += (shown.empty() ? "" : ", ") + size.get<std::string>();
        diskSizesText_ = "[" + shown + "]";
        shownSizes = shown;
    }
    Total();
    const auto name = written.find("name");
    return Json{{"name", name != written.end() ? *name : Json()},
                {"diskSizes", std::move(shownSizes)},
                {"recorders", std::move(forms)}}
        .dump();
}

// A refused list leaves diskSizes_ alone, so figures go on using the last sizes accepted while
// Refusal blocks saving and writing.
std::string PlannerSession::DiskSizes(std::string_view typed) {
    DiskSizesRead read = DiskSizesOf(typed);
    diskSizesText_ = std::move(read.text);
    diskSizesRefused_ = std::move(read.refused);
    if (diskSizesRefused_) {
        const std::string fix = "fix " + std::string(kPlanFields[kDiskSizesKey].label);
        return Json{{"error", {{"what", *diskSizesRefused_}, {"fix", fix}}}}.dump();
    }
    // The same sizes typed another way do not raise the counter, which would have every recorder
    // computed again for nothing.
    if (read.sizes != diskSizes_) {
        diskSizes_ = std::move(read.sizes);
        ++sizes_;
    }
    return Json{{"error", nullptr}}.dump();
}

std::string PlannerSession::Put(std::string_view recorders) {
    const Json forms = Json::parse(recorders, nullptr, false);
    std::string answers;
    for (const Json& form : forms.is_array() ? forms : Json::array()) {
        const auto id = form.find("id");
        if (id == form.end() || !id->is_number_integer()) continue;
        const std::int64_t key = id->get<std::int64_t>();
        // A known id is replaced and keeps its place in the order; a new one goes to the end.
        // Forms without a whole-number id were passed over above.
        const auto [at, added] = recorders_.insert_or_assign(key, Made(form));
        if (added) order_.push_back(key);
        if (!answers.empty()) answers += ',';
        answers += Answer(key);
    }
    Total();
    return "{\"recorders\":[" + answers + "],\"totals\":" + TotalsJson() + "}";
}

// Sets the order and drops recorders in one step. With 1, 3 and 5 known, the ids [3, 9, 3, 1] give
// the order 3, 1: the unknown 9 and the second 3 are ignored, and 5 is removed.
std::string PlannerSession::Arrange(std::string_view ids) {
    std::vector<std::int64_t> order;
    std::unordered_set<std::int64_t> kept;
    for (const std::int64_t id : IdsOf(ids)) {
        if (recorders_.contains(id) && kept.insert(id).second) order.push_back(id);
    }
    // recorders_ and order_ must hold the same ids, since Total and PlanText look up each id with
    // at(), which throws for a missing one.
    std::erase_if(recorders_, [&](const auto& entry) { return !kept.contains(entry.first); });
    order_ = std::move(order);
    Total();
    return "{\"totals\":" + TotalsJson() + "}";
}

std::string PlannerSession::Figures(std::string_view ids) {
    std::string answers;
    for (const std::int64_t id : IdsOf(ids)) {
        if (!recorders_.contains(id)) continue;
        if (!answers.empty()) answers += ',';
        answers += Answer(id);
    }
    return "{\"recorders\":[" + answers + "],\"totals\":" + TotalsJson() + "}";
}

// The id must be known, as at() throws otherwise; Put has just stored it and Figures checks first.
std::string PlannerSession::Answer(std::int64_t id) {
    Recorder& recorder = recorders_.at(id);
    // Figures of other disk sizes than the plan's now are computed again;
    // the plan's totals do not depend on them.
    if (recorder.read && recorder.sizes != sizes_) {
        // The text and the planned recorder are moved out, so the entry is hollow until the new
        // one is assigned two lines below.
        Recorder again = Computed(std::move(recorder.text), std::move(recorder.planned), SizesToBuyFrom(diskSizes_));
        again.sizes = sizes_;
        recorder = std::move(again);
    }
    return "{\"id\":" + std::to_string(id) + "," + recorder.answer + "}";
}

// `name` is JSON text: a string is written as the plan's name, and null or anything unreadable
// leaves the key out. Only the recorder's first line is indented here, since its channels bring
// their own line breaks and indents.
std::string PlannerSession::PlanText(std::string_view name) const {
    const Json parsed = Json::parse(name, nullptr, false);
    std::string text = "{\n";
    if (parsed.is_string()) text += "  \"name\": " + parsed.dump() + ",\n";
    if (!diskSizesText_.empty()) {
        text += "  " + Json(kPlanFields[kDiskSizesKey].key).dump() + ": " + diskSizesText_ + ",\n";
    }
    text += "  \"recorders\": [\n";
    for (std::size_t at = 0; at < order_.size(); ++at) {
        text += (at == 0 ? "" : ",\n") + std::string(kRecorderIndent) + recorders_.at(order_[at]).text;
    }
    return text + "\n  ]\n}\n";
}

// Disk sizes come before recorders, and only the first refused recorder is named. An index equal
// to the size of order_ means none is refused; index 1 is shown as "Recorder 2".
std::optional<std::string> PlannerSession::Refusal() const {
    if (diskSizesRefused_) {
        return "fix " + std::string(kPlanFields[kDiskSizesKey].label) + " first: " + *diskSizesRefused_;
    }
    if (firstRefused_ < order_.size()) {
        const Recorder& refused = recorders_.at(order_[firstRefused_]);
        return refused.fix + " of Recorder " + std::to_string(firstRefused_ + 1) + " first: " + refused.what;
    }
    return std::nullopt;
}

// Goes through the same text that Saved gives and reads it again, so the output is that of the
// saved plan file. A refusal by the reader comes back as the text, with the flag false.
PlannerSession::Written PlannerSession::Write(OutputFormat format, std::string_view fileName, std::string_view name,
                                              std::string_view reportDate) const {
    if (auto refusal = Refusal()) return {false, std::move(*refusal)};
    WrittenPlan written = WriteWholePlan(fileName, PlanText(name), format, reportDate);
    return {written.read, std::move(written.text)};
}

PlannerSession::Written PlannerSession::Saved(std::string_view name) const {
    if (auto refusal = Refusal()) return {false, std::move(*refusal)};
    return {true, PlanText(name)};
}

// The plan's sums in the planner's order, over the recorders read.
void PlannerSession::Total() {
    totals_ = PlanTotals();
    // The size of the order stands for "none refused" until the loop finds one. Refused recorders
    // add nothing to the sums.
    firstRefused_ = order_.size();
    for (std::size_t at = 0; at < order_.size(); ++at) {
        const Recorder& recorder = recorders_.at(order_[at]);
        if (recorder.read)
            totals_.Add(recorder.planned, recorder.totals);
        else if (firstRefused_ == order_.size())
            firstRefused_ = at;
    }
}

// With three recorders and the second refused, the first row says "3", the other values are null
// and "number" is 2. Sums that lack a recorder are therefore not shown as if they were whole.
std::string PlannerSession::TotalsJson() const {
    Json rows = RowsJson(PlanTotalRows(totals_));
    if (firstRefused_ == order_.size()) return Json{{"rows", std::move(rows)}, {"refused", nullptr}}.dump();
    // The first total is the number of recorders, which a refused one is too;
    // every other total sums the recorders' figures.
    rows[0][1] = std::to_string(order_.size());
    for (std::size_t at = 1; at < rows.size(); ++at) rows[at][1] = nullptr;
    const std::string number = std::to_string(firstRefused_ + 1);
    return Json{
        {"rows", std::move(rows)},
        {"refused",
         {{"number", firstRefused_ + 1}, {"fix", recorders_.at(order_[firstRefused_]).fix + " of Recorder " + number}}}}
        .dump();
}

// Returns either the whole output or the reader's message, told apart by the flag. The output
// arrives in pieces, each copied at once into one string.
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
