#pragma once

// What every fuzz target shares: the typed text made from the fuzzer's bytes,
// and independent readings of numbers to hold the program's against.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "dialog/Text.h"

namespace mondrel::fuzzing {

// A byte below 0x80 is that ASCII character, so a corpus file is readable
// text; a byte from 0x80 on starts a three-byte unit whose next two bytes are
// any UTF-16 code unit, high byte first (full-width digits, U+0130, ...).
inline Text TextFromBytes(const std::uint8_t* data, std::size_t size) {
    Text text;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] < 0x80) {
            text.push_back(static_cast<char16_t>(data[i]));
        } else if (i + 2 < size) {
            text.push_back(static_cast<char16_t>(data[i + 1] << 8 | data[i + 2]));
            i += 2;
        }
    }
    return text;
}

// Stops the fuzzer with the input it was given when a rule does not hold.
inline void Require(bool holds, const char* rule) {
    if (holds) return;
    std::fprintf(stderr, "rule broken: %s\n", rule);
    std::abort();
}

inline bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// A run of ASCII digits without its leading zeros ("" for zero).
inline std::u16string_view Significant(std::u16string_view digits) {
    while (!digits.empty() && digits.front() == u'0') digits.remove_prefix(1);
    return digits;
}

// Compares two runs of digits as numbers, however long: < 0, 0 or > 0.
inline int CompareNumbers(std::u16string_view a, std::u16string_view b) {
    a = Significant(a);
    b = Significant(b);
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

inline constexpr std::u16string_view kLargestMagnitude = u"2147483647";
inline constexpr std::u16string_view kSmallestMagnitude = u"2147483648";

// A signed number given as sign and digits, kept within the 32-bit range by
// comparing digit strings (never by arithmetic that could itself overflow).
inline std::optional<std::int32_t> InRangeValue(bool negative, std::u16string_view digits) {
    if (CompareNumbers(digits, negative ? kSmallestMagnitude : kLargestMagnitude) > 0) return std::nullopt;
    std::int64_t magnitude = 0;
    for (const char16_t c : Significant(digits)) magnitude = magnitude * 10 + (c - u'0');
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

// The sign and the run of digits a text begins with, after the C library's
// white space, read by hand for the references.
struct LeadingNumber {
    bool negative = false;
    std::u16string_view digits;
};

inline LeadingNumber SplitLeadingNumber(std::u16string_view text) {
    auto isSpace = [](char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    LeadingNumber number;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) number.negative = text[i++] == u'-';
    std::size_t end = i;
    while (end < text.size() && IsDigit(text[end])) ++end;
    number.digits = text.substr(i, end - i);
    return number;
}

inline Text Ascii(std::string_view text) { return Text(text.begin(), text.end()); }

}  // namespace mondrel::fuzzing
