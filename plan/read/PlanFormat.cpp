// What fits each kind of field, the values of a scalar that fits, and the
// names a field of names takes. What the tables must hold is checked in
// PlanFormatChecks.cpp, how --help describes them in PlanFormatHelp.cpp, and
// how messages name a wrong value or key in PlanFormatMessages.cpp.
#include "plan/read/PlanFormat.h"

#include <algorithm>

#include "plan/read/IntegralNumber.h"

namespace mondrel {
namespace {

template <typename Rules>
std::vector<std::string_view> NamesOf(const Rules& rules) {
    std::vector<std::string_view> names;
    for (const auto& rule : rules) names.push_back(rule.name);
    return names;
}

// Whether `value` is a string that `known` says it may be.
bool NameFits(const Scalar& value, bool (*known)(std::string_view)) {
    // The scalar holds a pointer to its string, so get_if gives a pointer to that pointer; it is
    // null for any other kind of value, which then does not fit.
    const auto* name = std::get_if<std::string*>(&value);
    return name && known(**name);
}

}  // namespace

// The value must hold a string, or std::get throws std::bad_variant_access. The reference is to
// the string the scalar points to, not to a copy.
const std::string& TextOf(const Scalar& value) { return *std::get<std::string*>(value); }

// Only for a value already found to be whole and within 32 bits, as Fits finds for a WholeNumber
// field with such limits: an empty result is dereferenced unchecked here.
std::int32_t Int32Of(const Scalar& value) { return static_cast<std::int32_t>(*WholeNumberOf(value)); }

std::optional<std::int64_t> WholeNumberOf(const Scalar& value) {
    if (const auto* i = std::get_if<std::int64_t>(&value)) return *i;
    // The text decides, not the double: 9007199254740993.0 keeps its last digit here, where a
    // double would round it to 9007199254740992.
    if (const auto* d = std::get_if<Decimal>(&value)) return IntegralValueOf(d->text);
    if (const auto* u = std::get_if<std::uint64_t>(&value)) {
        // A larger value is held at the int64 maximum instead of wrapping to a negative one, so
        // 18446744073709551615 still fails any upper limit below that maximum.
        return static_cast<std::int64_t>(std::min<std::uint64_t>(*u, std::numeric_limits<std::int64_t>::max()));
    }
    return std::nullopt;
}

// Whole numbers beyond 2^53 may be rounded here; WrittenNumberOf keeps their digits.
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
        // A number with a fraction, such as 64.5, has no whole value and fails before the limits
        // are compared; both limits are themselves allowed.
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
        // The optional is tested for holding an index, not for the index's value, so the first
        // resolution, at index 0, fits too.
        return NameFits(value, [](std::string_view name) { return ResolutionIndexOf(name) || IsCameraSize(name); });
    case Expected::CodecName:
        return NameFits(value, [](std::string_view name) { return CodecIndexOf(name).has_value(); });
    case Expected::SceneName:
        return NameFits(value, [](std::string_view name) { return SceneIndexOf(name).has_value(); });
    case Expected::RaidName:
        return NameFits(value, [](std::string_view name) { return RaidLevelNamed(name).has_value(); });
    // No scalar can fit these kinds, so they fall through to false.
    case Expected::Object:
    case Expected::List:
    case Expected::WholeNumberList:
        break;
    }
    return false;
}

// The copy keeps the list's lowest and highest, so Fits checks an entry against the same limits;
// the list's own default is cleared, as it belongs to no single entry.
Field EntryOf(const Field& list) {
    Field entry = list;
    entry.expected = Expected::WholeNumber;
    entry.presence = Presence::Required;
    entry.byDefaultList = {};
    return entry;
}

std::vector<std::string_view> ChoicesOf(Expected expected) {
    switch (expected) {
    case Expected::ResolutionName: {
        // Both tables are listed because Fits accepts a name from either lookup.
        std::vector<std::string_view> names(kResolutionNames.begin(), kResolutionNames.end());
        for (const CameraSize& size : kCameraSizes) names.push_back(size.name);
        return names;
    }
    case Expected::CodecName:
        return NamesOf(kCodecs);
    case Expected::SceneName:
        return NamesOf(kScenes);
    case Expected::RaidName:
        return NamesOf(kRaidRules);
    default:
        return {};
    }
}

bool OpenNames(Expected expected) { return expected == Expected::ResolutionName; }

}  // namespace mondrel
