/*
 * Walks UTF-8 text one code point at a time, either to replace what must not reach a terminal raw
 * or to add up the columns the text takes. TerminalText and DisplayWidth both rely on
 * NextCodePoint to move the offset on, and sort code points by binary search in range tables.
 * DisplayWidth replaces nothing, so a control character left in its text counts as one column.
 */
#include "plan/text/TerminalText.h"

#include <algorithm>
#include <array>
#include <span>

#include "plan/text/DisplayWidthTable.h"
#include "plan/text/Utf8.h"

namespace mondrel {
namespace {

// Characters that change the direction of the text after them.
constexpr std::array<CodePointRange, 4> kBidiControls = {{
    {0x061C, 0x061C},  // Arabic letter mark
    {0x200E, 0x200F},  // left-to-right and right-to-left marks
    {0x202A, 0x202E},  // embeddings and overrides
    {0x2066, 0x2069},  // isolates
}};

bool InRanges(char32_t point, std::span<const CodePointRange> ranges) {
    // Finds the first range that starts after the point, so only the one before it can hold the
    // point; the ranges must be sorted and not overlap. With kBidiControls, 0x200F stops at 0x202A
    // and lies in the range before, while 0x2010 is past that range's end.
    const auto after = std::upper_bound(ranges.begin(), ranges.end(), point,
                                        [](char32_t p, const CodePointRange& range) { return p < range.first; });
    return after != ranges.begin() && point <= std::prev(after)->last;
}

bool IsControl(char32_t point) { return point < 0x20 || (point >= 0x7F && point <= 0x9F); }

}  // namespace

bool IsSafeInTerminal(char32_t point) { return !IsControl(point) && !InRanges(point, kBidiControls); }

std::size_t ColumnsOf(char32_t point) {
    if (point < 0x300) return 1;  // below the first mark, every character takes one column
    if (InRanges(point, kZeroWidthRanges)) return 0;
    return InRanges(point, kDoubleWidthRanges) ? 2 : 1;
}

std::string TerminalText(std::string_view utf8) {
    std::string safe;
    safe.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t start = at;
        const char32_t point = NextCodePoint(utf8, at);
        const bool shown = point != kReplacementCharacter && IsSafeInTerminal(point);
        // A U+FFFD already in the text takes the replacement branch too, and comes out as the same
        // bytes.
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
