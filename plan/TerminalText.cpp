#include "plan/TerminalText.h"

#include <algorithm>
#include <array>
#include <span>

#include "plan/DisplayWidthTable.h"
#include "plan/Utf8.h"

namespace mondrel {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

// Characters that change the direction of the text after them.
constexpr std::array<CodePointRange, 4> kBidiControls = {{
    {0x061C, 0x061C},  // Arabic letter mark
    {0x200E, 0x200F},  // left-to-right and right-to-left marks
    {0x202A, 0x202E},  // embeddings and overrides
    {0x2066, 0x2069},  // isolates
}};

bool InRanges(char32_t point, std::span<const CodePointRange> ranges) {
    const auto after = std::upper_bound(ranges.begin(), ranges.end(), point,
                                        [](char32_t p, const CodePointRange& range) { return p < range.first; });
    return after != ranges.begin() && point <= std::prev(after)->last;
}

bool IsControl(char32_t point) { return point < 0x20 || (point >= 0x7F && point <= 0x9F); }

// The code point that starts at `text[at]` and advances `at` past it; a byte
// that starts no well-formed sequence reads as U+FFFD on its own.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    const std::size_t length = Utf8SequenceLength(text.substr(at));
    if (length == 0) {
        ++at;
        return kReplacement;
    }
    const char32_t point = Utf8CodePoint(text.substr(at, length));
    at += length;
    return point;
}

std::size_t ColumnsOf(char32_t point) {
    if (point < 0x300) return 1;  // below the first mark, every character takes one column
    if (InRanges(point, kZeroWidthRanges)) return 0;
    return InRanges(point, kDoubleWidthRanges) ? 2 : 1;
}

}  // namespace

bool IsBidiControl(char32_t point) { return InRanges(point, kBidiControls); }

std::string TerminalText(std::string_view utf8) {
    std::string safe;
    safe.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t start = at;
        const char32_t point = NextCodePoint(utf8, at);
        const bool shown = point != kReplacement && !IsControl(point) && !IsBidiControl(point);
        safe += shown ? utf8.substr(start, at - start) : kReplacementUtf8;
    }
    return safe;
}

std::size_t DisplayWidth(std::string_view utf8) {
    std::size_t columns = 0;
    for (std::size_t at = 0; at < utf8.size();) columns += ColumnsOf(NextCodePoint(utf8, at));
    return columns;
}

}  // namespace mondrel
