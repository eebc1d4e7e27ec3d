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

std::string RaidList() {
    std::string list;
    for (const RaidRule& rule : kRaidRules) list += (list.empty() ? "\"" : ", \"") + std::string(rule.name) + "\"";
    return list;
}

std::string KeyList(std::span<const Field> fields) {
    std::string list;
    for (const Field& field : fields) list += (list.empty() ? "" : ", ") + std::string(field.key);
    return list;
}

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
        return "one of " + ResolutionList();
    case Expected::RaidName:
        return "one of " + RaidList();
    case Expected::Object:
        return "an object such as {\"size_gb\": 4000, \"count\": 8, \"raid\": \"6\"}";
    case Expected::List:
        return "a list of " + std::string(field.key);
    }
    return {};
}

}  // namespace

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

std::string UnknownKey(std::string_view key, std::span<const Field> fields) {
    std::array<std::string_view, kMostFields> keys{};
    std::transform(fields.begin(), fields.end(), keys.begin(), [](const Field& field) { return field.key; });
    const auto close = ClosestMatch(key, std::span(keys).first(fields.size()));
    const std::string what = "unknown key " + Quoted(key);
    if (close) return what + "; did you mean \"" + std::string(*close) + "\"?";
    return what + " (known keys: " + KeyList(fields) + ")";
}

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
    case Expected::ResolutionName: {
        const auto* name = std::get_if<std::string*>(&value);
        return name && ResolutionIndexOf(**name);
    }
    case Expected::RaidName: {
        const auto* name = std::get_if<std::string*>(&value);
        return name && RaidLevelNamed(**name);
    }
    case Expected::Object:
    case Expected::List:
        break;
    }
    return false;
}

std::string Mismatch(const Field& field, std::string_view shown, const Scalar* value) {
    std::string what = "expected " + Describe(field) + ", got " + std::string(shown);
    const auto* name = value ? std::get_if<std::string*>(value) : nullptr;
    if (field.expected == Expected::ResolutionName && name) {
        if (const auto close = ClosestMatch(**name, kResolutionNames))
            what += "; did you mean \"" + std::string(*close) + "\"?";
    }
    // RAID levels are names, though most of them are digits.
    if (field.expected == Expected::RaidName && value) {
        const auto written = WrittenNumberOf(*value);
        if (written && RaidLevelNamed(*written)) what += "; write it as a string, \"" + *written + "\"";
    }
    return what;
}

}  // namespace mondrel
