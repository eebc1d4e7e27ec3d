#include "TerminalText.h"

#include <algorithm>
#include <array>
#include <span>

#include "DisplayWidthTable.h"

namespace mondrel {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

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

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The code point that starts at `text[at]` and advances `at` past it; a byte
// that starts no well-formed sequence reads as U+FFFD on its own.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    const std::size_t length = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    constexpr std::array<char32_t, 4> kLeastOfLength = {0, 0x80, 0x800, 0x10000};
    if (length == 0 || lead > 0xF4 || at + length > text.size()) return kReplacement;
    char32_t point = lead & (0x3F >> length);
    for (std::size_t k = 0; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[at + k]);
        if (!IsContinuation(byte)) return kReplacement;
        point = (point << 6) | (byte & 0x3F);
    }
    if (point < kLeastOfLength[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        return kReplacement;
    }
    at += length;
    return point;
}

void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

std::size_t ColumnsOf(char32_t point) {
    if (point < 0x300) return 1;  // below the first mark, every character takes one column
    if (InRanges(point, kZeroWidthRanges)) return 0;
    return InRanges(point, kDoubleWidthRanges) ? 2 : 1;
}

}  // namespace

std::string TerminalText(std::string_view utf8) {
    std::string safe;
    safe.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t point = NextCodePoint(utf8, at);
        AppendUtf8(safe, IsControl(point) || InRanges(point, kBidiControls) ? kReplacement : point);
    }
    return safe;
}

std::size_t DisplayWidth(std::string_view utf8) {
    std::size_t columns = 0;
    for (std::size_t at = 0; at < utf8.size();) columns += ColumnsOf(NextCodePoint(utf8, at));
    return columns;
}

}  // namespace mondrel
