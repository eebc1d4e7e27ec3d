#include "plan/read/PlanFormat.h"

#include <algorithm>

#include "plan/read/IntegralNumber.h"
#include "plan/text/ClosestMatch.h"
#include "plan/text/QuotedText.h"

namespace mondrel {
namespace {

std::string ResolutionList() {
    std::string list;
    for (const std::string_view name : kResolutionNames) list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

std::string CameraSizeList() {
    std::string list;
    for (const CameraSize& size : kCameraSizes) list += std::string(size.name) + ", ";
    return list + "or WIDTHxHEIGHT (" + std::to_string(kSmallestCameraSide) + " to " +
           std::to_string(kLargestCameraSide) + " each)";
}

// The names of a table of rules, each in quotes: "none", "0", "1".
template <typename Rules>
std::string QuotedNames(const Rules& rules) {
    std::string list;
    for (const auto& rule : rules) list += (list.empty() ? "\"" : ", \"") + std::string(rule.name) + "\"";
    return list;
}

template <typename Rules>
std::vector<std::string_view> NamesOf(const Rules& rules) {
    std::vector<std::string_view> names;
    for (const auto& rule : rules) names.push_back(rule.name);
    return names;
}

// The names a field's value may take, for suggesting the one a wrong value resembles.
std::vector<std::string_view> KnownNames(Expected expected) {
    switch (expected) {
    case Expected::ResolutionName: {
        std::vector<std::string_view> names(kResolutionNames.begin(), kResolutionNames.end());
        for (const CameraSize& size : kCameraSizes) names.push_back(size.name);
        return names;
    }
    case Expected::CodecName:
        return NamesOf(kCodecs);
    case Expected::SceneName:
        return NamesOf(kScenes);
    default:
        return {};
    }
}

// Whether `value` is a string that `known` says it may be.
bool NameFits(const Scalar& value, bool (*known)(std::string_view)) {
    const auto* name = std::get_if<std::string*>(&value);
    return name && known(**name);
}

std::string KeyList(Fields fields) {
    std::string list;
    for (const Field& field : fields) list += (list.empty() ? "" : ", ") + std::string(field.key);
    return list;
}

// The tables are checked as they are compiled; each check holds for every
// row of a table.

// Row i is the row of the enum's enumerator i, so that the reader's names for
// the places are the places of the keys they name.
constexpr bool InEnumOrder(Fields fields) {
    for (std::size_t place = 0; place < fields.size(); ++place) {
        if (fields[place].place != place) return false;
    }
    return true;
}

// No key stands twice in an object, where the second could never be read.
constexpr bool KeysDiffer(Fields fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        for (std::size_t j = i + 1; j < fields.size(); ++j) {
            if (fields[i].key == fields[j].key) return false;
        }
    }
    return true;
}

constexpr bool HoldsObjects(const Field& field) {
    return field.expected == Expected::Object || field.expected == Expected::List;
}

// An object or a list has keys of its own, where its values go, and no store
// of its own; a scalar has no keys. (That every scalar has a store, a test
// shows: GCC with -fsanitize=undefined cannot compare a function's address
// with null as it compiles.)
constexpr bool ObjectsHaveKeys(Fields fields) {
    return std::all_of(fields.begin(), fields.end(), [](const Field& field) {
        return HoldsObjects(field) ? field.store == nullptr && !field.keys.empty() : field.keys.empty();
    });
}

// The help says once what the value must be.
constexpr bool HelpNamesTheValueOnce(Fields fields) {
    return std::all_of(fields.begin(), fields.end(), [](const Field& field) {
        const std::size_t at = field.help.find("{}");
        return at != std::string_view::npos && field.help.find("{}", at + 2) == std::string_view::npos;
    });
}

// A default is a value the field takes, and only a scalar that is not a
// text has one.
constexpr bool DefaultFits(const Field& field) {
    if (field.presence != Presence::Defaulted) return field.byDefault == 0;
    const std::int64_t value = field.byDefault;
    switch (field.expected) {
    case Expected::WholeNumber:
        return value >= field.lowest && value <= field.highest;
    case Expected::PositiveNumber:
        return value > 0;
    case Expected::PositiveNumberUpTo:
        return value > 0 && value <= field.highest;
    case Expected::Boolean:
        return value == 0 || value == 1;
    case Expected::ResolutionName:
        return value >= 0 && value < std::ssize(kResolutionNames);
    case Expected::CodecName:
        return value >= 0 && value < std::ssize(kCodecs);
    case Expected::SceneName:
        return value >= 0 && value < std::ssize(kScenes);
    case Expected::RaidName:
        return value >= 0 && value < std::ssize(kRaidRules);
    case Expected::Text:
    case Expected::Object:
    case Expected::List:
        break;
    }
    return false;
}

constexpr bool DefaultsFit(Fields fields) { return std::all_of(fields.begin(), fields.end(), DefaultFits); }

constexpr bool WellFormed(Fields fields) {
    return KeysDiffer(fields) && ObjectsHaveKeys(fields) && HelpNamesTheValueOnce(fields) && DefaultsFit(fields);
}

static_assert(kPlanFields.size() == kPlanKeyCount, "kPlanFields has a row for each PlanKey");
static_assert(kRecorderFields.size() == kRecorderKeyCount, "kRecorderFields has a row for each RecorderKey");
static_assert(kDisksFields.size() == kDisksKeyCount, "kDisksFields has a row for each DisksKey");
static_assert(kChannelFields.size() == kChannelKeyCount, "kChannelFields has a row for each ChannelKey");
static_assert(InEnumOrder(kPlanFields), "row i of kPlanFields is PlanKey i");
static_assert(InEnumOrder(kRecorderFields), "row i of kRecorderFields is RecorderKey i");
static_assert(InEnumOrder(kDisksFields), "row i of kDisksFields is DisksKey i");
static_assert(InEnumOrder(kChannelFields), "row i of kChannelFields is ChannelKey i");
static_assert(kMostFields >= kPlanFields.size() && kMostFields >= kRecorderFields.size() &&
                  kMostFields >= kDisksFields.size() && kMostFields >= kChannelFields.size(),
              "the reader's set of seen keys holds every key of any object");
static_assert(WellFormed(kPlanFields) && WellFormed(kRecorderFields) && WellFormed(kDisksFields) &&
                  WellFormed(kChannelFields),
              "every table: keys differ, objects and lists have keys, help names the value once, defaults fit");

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

std::string Describe(const Field& field) {
    switch (field.expected) {
    case Expected::Text:
        return "a string";
    case Expected::WholeNumber:
        return "a whole number from " + std::to_string(field.lowest) + " to " + std::to_string(field.highest);
    case Expected::PositiveNumber:
        return "a number above 0";
    case Expected::PositiveNumberUpTo:
        return "a number above 0 and at most " + std::to_string(field.highest);
    case Expected::Boolean:
        return "true or false";
    case Expected::ResolutionName:
        return "one of " + ResolutionList() + ", or a camera's size: " + CameraSizeList();
    case Expected::CodecName:
        return "one of " + QuotedNames(kCodecs);
    case Expected::SceneName:
        return "one of " + QuotedNames(kScenes);
    case Expected::RaidName:
        return "one of " + QuotedNames(kRaidRules);
    case Expected::Object:
        return "an object such as {\"size_gb\": 4000, \"count\": 8, \"raid\": \"6\"}";
    case Expected::List:
        return "a list of " + std::string(field.key);
    }
    return {};
}

std::string Shown(const Scalar& value) {
    struct {
        std::string operator()(std::nullptr_t) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(std::uint64_t u) const { return std::to_string(u); }
        std::string operator()(const Decimal& d) const { return Printable(d.text, KeptPart::Start); }
        std::string operator()(const std::string* s) const { return Quoted(*s); }
    } show;
    return std::visit(show, value);
}

std::string UnknownKey(std::string_view key, Fields fields) {
    std::array<std::string_view, kMostFields> keys{};
    std::transform(fields.begin(), fields.end(), keys.begin(), [](const Field& field) { return field.key; });
    const auto close = ClosestMatch(key, std::span(keys).first(fields.size()));
    const std::string what = "unknown key " + Quoted(key);
    if (close) return what + "; did you mean \"" + std::string(*close) + "\"?";
    return what + " (known keys: " + KeyList(fields) + ")";
}

const std::string& TextOf(const Scalar& value) { return *std::get<std::string*>(value); }

std::int32_t Int32Of(const Scalar& value) { return static_cast<std::int32_t>(*WholeNumberOf(value)); }

std::optional<std::int64_t> WholeNumberOf(const Scalar& value) {
    if (const auto* i = std::get_if<std::int64_t>(&value)) return *i;
    if (const auto* d = std::get_if<Decimal>(&value)) return IntegralValueOf(d->text);
    if (const auto* u = std::get_if<std::uint64_t>(&value)) {
        return static_cast<std::int64_t>(std::min<std::uint64_t>(*u, std::numeric_limits<std::int64_t>::max()));
    }
    return std::nullopt;
}

std::optional<double> NumberOf(const Scalar& value) {
    if (const auto* d = std::get_if<Decimal>(&value)) return d->value;
    if (const auto* i = std::get_if<std::int64_t>(&value)) return static_cast<double>(*i);
    if (const auto* u = std::get_if<std::uint64_t>(&value)) return static_cast<double>(*u);
    return std::nullopt;
}

std::optional<std::string> WrittenNumberOf(const Scalar& value) {
    // The parser gives the text of a number with a point or an exponent; a
    // JSON integer has no other digits than those of its value.
    if (const auto* d = std::get_if<Decimal>(&value)) return std::string(d->text);
    if (const auto* i = std::get_if<std::int64_t>(&value)) return std::to_string(*i);
    if (const auto* u = std::get_if<std::uint64_t>(&value)) return std::to_string(*u);
    return std::nullopt;
}

std::optional<int> ResolutionIndexOf(std::string_view name) {
    const auto found = std::find(kResolutionNames.begin(), kResolutionNames.end(), name);
    if (found == kResolutionNames.end()) return std::nullopt;
    return static_cast<int>(found - kResolutionNames.begin());
}

bool IsCameraSize(std::string_view resolution) { return CameraSizeNamed(resolution).has_value(); }

bool Fits(const Field& field, const Scalar& value) {
    switch (field.expected) {
    case Expected::Text:
        return std::holds_alternative<std::string*>(value);
    case Expected::WholeNumber: {
        const auto whole = WholeNumberOf(value);
        return whole && *whole >= field.lowest && *whole <= field.highest;
    }
    case Expected::PositiveNumber: {
        const auto number = NumberOf(value);
        return number && *number > 0.0;
    }
    case Expected::PositiveNumberUpTo: {
        const auto number = NumberOf(value);
        return number && *number > 0.0 && *number <= static_cast<double>(field.highest);
    }
    case Expected::Boolean:
        return std::holds_alternative<bool>(value);
    case Expected::ResolutionName:
        return NameFits(value, [](std::string_view name) { return ResolutionIndexOf(name) || IsCameraSize(name); });
    case Expected::CodecName:
        return NameFits(value, [](std::string_view name) { return CodecIndexOf(name).has_value(); });
    case Expected::SceneName:
        return NameFits(value, [](std::string_view name) { return SceneIndexOf(name).has_value(); });
    case Expected::RaidName:
        return NameFits(value, [](std::string_view name) { return RaidLevelNamed(name).has_value(); });
    case Expected::Object:
    case Expected::List:
        break;
    }
    return false;
}

std::string Mismatch(const Field& field, std::string_view shown, const Scalar* value) {
    std::string what = "expected " + Describe(field) + ", got " + std::string(shown);
    const auto* name = value ? std::get_if<std::string*>(value) : nullptr;
    if (const std::vector<std::string_view> known = KnownNames(field.expected); name && !known.empty()) {
        if (const auto close = ClosestMatch(**name, known)) what += "; did you mean \"" + std::string(*close) + "\"?";
    }
    // RAID levels are names, though most of them are digits.
    if (field.expected == Expected::RaidName && value) {
        const auto written = WrittenNumberOf(*value);
        if (written && RaidLevelNamed(*written)) what += "; write it as a string, \"" + *written + "\"";
    }
    return what;
}

std::vector<std::string_view> ChoicesOf(Expected expected) {
    return expected == Expected::RaidName ? NamesOf(kRaidRules) : KnownNames(expected);
}

bool OpenNames(Expected expected) { return expected == Expected::ResolutionName; }

std::string DisksTheLevelNeeds(const RaidRule& rule) {
    const std::string level = "RAID " + std::string(rule.name);
    const std::string fewest = std::to_string(rule.fewestDisks);
    if (rule.diskStep == 2) return level + " needs an even number of disks, " + fewest + " at least";
    return level + " needs " + fewest + " disks at least";
}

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
