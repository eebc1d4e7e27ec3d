// The plan's keys as --help and the man page list them, from the format's
// tables.
#include "plan/read/PlanFormat.h"

#include <string>
#include <vector>

#include "plan/text/QuotedText.h"

namespace mondrel {
namespace {

// What a value must be as --help says it: the messages' words, but an object
// is one with the keys listed after it, and a list gives its limit.
std::string ValueHelp(const Field& field) {
    switch (field.expected) {
    case Expected::Object:
        return "an object";
    case Expected::List: {
        std::string list = "a list of one or more " + std::string(field.key);
        if (field.highest > 0) list += ", at most " + std::to_string(field.highest) + " in all (counts included)";
        return list;
    }
    case Expected::WholeNumberList:
        return Describe(field) + ", each once, " + std::to_string(field.mostEntries) + " at most, in any order";
    default:
        return Describe(field);
    }
}

// What each RAID level asks of the number of disks, for those that ask more than one.
std::string RaidNeeds() {
    std::string needs;
    for (const RaidRule& rule : kRaidRules) {
        if (rule.fewestDisks == 1 && rule.diskStep == 1) continue;
        needs += (needs.empty() ? "" : ", ") + DisksTheLevelNeeds(rule);
    }
    return needs;
}

std::string KeyText(const Field& field) {
    std::string value = ValueHelp(field);
    if (field.presence == Presence::Defaulted) value += " (default " + DefaultText(field) + ")";
    if (field.expected == Expected::RaidName) value += "; " + RaidNeeds();
    const std::size_t at = field.help.find("{}");
    std::string text = std::string(field.help.substr(0, at)) + value + std::string(field.help.substr(at + 2));
    if (field.presence == Presence::Optional) text = "optional: " + text;
    if (field.presence == Presence::Required) text = "required: " + text;
    if (field.expected == Expected::Object) text += " with";
    if (field.expected == Expected::List) text += ", each with";
    return text;
}

void AddKeysHelp(std::vector<KeyHelp>& list, Fields fields, int depth) {
    for (const Field& field : fields) {
        list.push_back({depth, field.key, KeyText(field)});
        AddKeysHelp(list, field.keys, depth + 1);
    }
}

}  // namespace

std::string DefaultText(const Field& field) {
    switch (field.expected) {
    case Expected::Boolean:
        return field.byDefault != 0 ? "true" : "false";
    case Expected::ResolutionName:
        return Quoted(kResolutionNames[static_cast<std::size_t>(field.byDefault)]);
    case Expected::CodecName:
        return Quoted(kCodecs[static_cast<std::size_t>(field.byDefault)].name);
    case Expected::SceneName:
        return Quoted(kScenes[static_cast<std::size_t>(field.byDefault)].name);
    case Expected::RaidName:
        return Quoted(kRaidRules[static_cast<std::size_t>(field.byDefault)].name);
    case Expected::WholeNumberList: {
        std::string list;
        for (const std::int32_t number : field.byDefaultList)
            list += (list.empty() ? "[" : ", ") + std::to_string(number);
        return list + "]";
    }
    default:
        return std::to_string(field.byDefault);
    }
}

std::vector<KeyHelp> PlanKeysHelp() {
    std::vector<KeyHelp> list;
    AddKeysHelp(list, kPlanFields, 0);
    return list;
}

}  // namespace mondrel
