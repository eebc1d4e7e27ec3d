// How messages name what a field takes, a wrong value and an unknown key.
#include "plan/read/PlanFormat.h"

#include <algorithm>
#include <array>

#include "plan/text/ClosestMatch.h"
#include "plan/text/QuotedText.h"

namespace mondrel {
namespace {

// The names stand bare here, with a comma before each but the first, while codecs, scenes and RAID
// levels go through QuotedNames.
std::string ResolutionList() {
    std::string list;
    for (const std::string_view name : kResolutionNames) list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

// Every size can be followed by a comma without a check for the last one, because the WIDTHxHEIGHT
// phrase closes the list.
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

std::string KeyList(Fields fields) {
    std::string list;
    for (const Field& field : fields) list += (list.empty() ? "" : ", ") + std::string(field.key);
    return list;
}

}  // namespace

// The phrase carries no capital or full stop because callers set it inside a sentence: Mismatch
// puts it between "expected " and ", got ".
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
        // The key serves as the noun, so a list field keyed "channels" reads "a list of channels".
        return "a list of " + std::string(field.key);
    case Expected::WholeNumberList:
        return "a list of whole numbers from " + std::to_string(field.lowest) + " to " + std::to_string(field.highest);
    }
    return {};
}

// Whatever comes from the plan's own text goes through Printable or Quoted, so a long or
// unprintable value can't spoil the message. A decimal is shown from its text, not its double: 1e3
// stays 1e3. Strings keep their quotes, which tells "8" from 8.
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
    // Only the filled part of the array is compared. The unused entries are empty words, and
    // ClosestMatch tolerates two edits, so a key such as "ab" would otherwise match one of them.
    const auto close = ClosestMatch(key, std::span(keys).first(fields.size()));
    const std::string what = "unknown key " + Quoted(key);
    if (close) return what + "; did you mean \"" + std::string(*close) + "\"?";
    return what + " (known keys: " + KeyList(fields) + ")";
}

// `value` is null when an object or a list stands where the field takes something else; the
// message then ends after what was got, with no hint.
std::string Mismatch(const Field& field, std::string_view shown, const Scalar* value) {
    std::string what = "expected " + Describe(field) + ", got " + std::string(shown);
    // RAID levels are names, though most of them are digits: a wrong one is
    // told how to write a level's number as its name.
    if (field.expected == Expected::RaidName) {
        const auto written = value ? WrittenNumberOf(*value) : std::nullopt;
        if (written && RaidLevelNamed(*written)) what += "; write it as a string, \"" + *written + "\"";
        // Returning here keeps RAID names away from ClosestMatch: with two edits tolerated, any
        // wrong digit would pass for a misspelled one-digit level.
        return what;
    }
    // The variant holds a pointer to the string, hence the double dereference below. Only a string
    // can be a misspelled name, so a number or a boolean gets no suggestion.
    const auto* name = value ? std::get_if<std::string*>(value) : nullptr;
    if (const std::vector<std::string_view> known = ChoicesOf(field.expected); name && !known.empty()) {
        if (const auto close = ClosestMatch(**name, known)) what += "; did you mean \"" + std::string(*close) + "\"?";
    }
    return what;
}

// The sentence is left open at its end, as FinishDisks adds either the count it got or a request
// to give one.
std::string DisksTheLevelNeeds(const RaidRule& rule) {
    const std::string level = "RAID " + std::string(rule.name);
    const std::string fewest = std::to_string(rule.fewestDisks);
    // With a step of 2 and a minimum of 4, this reads "needs an even number of disks, 4 at least";
    // any other step is worded by its minimum alone.
    if (rule.diskStep == 2) return level + " needs an even number of disks, " + fewest + " at least";
    return level + " needs " + fewest + " disks at least";
}

}  // namespace mondrel
