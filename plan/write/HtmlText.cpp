#include "plan/write/HtmlText.h"

#include <algorithm>
#include <array>

#include "plan/text/TerminalText.h"
#include "plan/text/Utf8.h"

namespace mondrel {
namespace {

struct Reference {
    char character;
    std::string_view text;
};

constexpr std::array<Reference, 5> kReferences = {{
    {'&', "&amp;"},
    {'<', "&lt;"},
    {'>', "&gt;"},
    {'"', "&quot;"},
    {'\'', "&#39;"},
}};

// U+FDD0 to U+FDEF, and the last two code points of every plane.
bool IsNoncharacter(char32_t point) { return (point >= 0xFDD0 && point <= 0xFDEF) || (point & 0xFFFE) == 0xFFFE; }

// Printable ASCII that needs no reference: the figures, the headings and most names.
bool IsPlain(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return c >= 0x20 && c < 0x7F && c != '&' && c != '<' && c != '>' && c != '"' && c != '\'';
    });
}

}  // namespace

std::string HtmlText(std::string_view utf8) {
    if (IsPlain(utf8)) return std::string(utf8);
    std::string html;
    html.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t start = at;
        const char32_t point = NextCodePoint(utf8, at);
        // What a terminal would not show as itself is not shown on the page
        // either, nor are noncharacters.
        if (point == kReplacementCharacter || !IsSafeInTerminal(point) || IsNoncharacter(point)) {
            html += kReplacementUtf8;
            continue;
        }
        const auto reference = std::find_if(kReferences.begin(), kReferences.end(), [&](const Reference& r) {
            return static_cast<char32_t>(r.character) == point;
        });
        html += reference == kReferences.end() ? utf8.substr(start, at - start) : reference->text;
    }
    return html;
}

}  // namespace mondrel
