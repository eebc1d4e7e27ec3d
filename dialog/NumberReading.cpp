/*
 * Both readers settle the sign themselves, then let ReadDigits gather a capped 64-bit magnitude.
 * They differ in how they end: ReadIntFromText turns leftovers and overflow into 0, while
 * LeadingInteger ignores what follows the digits and clamps.
 */
#include "dialog/NumberReading.h"

#include <algorithm>
#include <limits>

namespace mondrel {
namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();

// wcstol's white space in the "C" locale.
constexpr bool IsSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

struct Digits {
    std::int64_t magnitude = 0;  // capped just above the 32-bit range
    std::size_t count = 0;
};

Digits ReadDigits(TextView text, std::size_t from) {
    Digits digits;
    for (std::size_t i = from; i < text.size() && IsAsciiDigit(text[i]); ++i) {
        // The cap, 2147483649, is the smallest that stays out of range when negated; kMax + 1
        // would negate to kMin and pass as a valid value. Capping at each step also keeps long
        // digit runs from overflowing 64 bits.
        digits.magnitude = std::min(digits.magnitude * 10 + (text[i] - u'0'), kMax + 2);
        ++digits.count;
    }
    return digits;
}

}  // namespace

std::int32_t ReadIntFromText(TextView text) {
    const bool negative = !text.empty() && text.front() == u'-';
    const std::size_t first = negative ? 1 : 0;
    const Digits digits = ReadDigits(text, first);
    // A lone minus sign has no digits; "12a" stops after two of its three characters. Both give 0.
    if (digits.count == 0 || first + digits.count != text.size()) return 0;
    const std::int64_t value = negative ? -digits.magnitude : digits.magnitude;
    return value < kMin || value > kMax ? 0 : static_cast<std::int32_t>(value);
}

std::int32_t LeadingInteger(TextView text) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    const Digits digits = ReadDigits(text, i);
    const std::int64_t value = negative ? -digits.magnitude : digits.magnitude;
    return static_cast<std::int32_t>(std::clamp(value, kMin, kMax));
}

}  // namespace mondrel
