/*
 * Turns UTF-8 text into text that can stand between HTML tags or inside a quoted attribute. Plain
 * ASCII is copied as it is. Other text first passes through TerminalText, and the result is walked
 * once, one UTF-8 sequence at a time: five markup characters become references and noncharacters
 * become U+FFFD.
 */
#include "plan/HtmlText.h"

#include <algorithm>
#include <array>

#include "plan/TerminalText.h"
#include "plan/Utf8.h"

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

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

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
    const std::string shown = TerminalText(utf8);
    std::string html;
    // Only a starting size: a reference is longer than its character, so html may still grow.
    html.reserve(shown.size());
    for (std::size_t at = 0; at < shown.size();) {
        // TerminalText leaves well-formed UTF-8 only.
        const std::size_t length = Utf8SequenceLength(std::string_view(shown).substr(at));
        const std::string_view sequence = std::string_view(shown).substr(at, length);
        // Moved on before the branches, since the `continue` below would otherwise meet the same
        // sequence forever.
        at += length;
        if (length > 1) {
            html += IsNoncharacter(Utf8CodePoint(sequence)) ? kReplacementUtf8 : sequence;
            continue;
        }
        const auto reference = std::find_if(kReferences.begin(), kReferences.end(),
                                            [&](const Reference& r) { return r.character == sequence[0]; });
        // The output is not scanned again, so the '&' of an inserted "&lt;" is not escaped a
        // second time.
        html += reference == kReferences.end() ? sequence : reference->text;
    }
    return html;
}

}  // namespace mondrel
