#include "plan/text/QuotedText.h"

#include <vector>

#include "plan/text/TerminalText.h"
#include "plan/text/Utf8.h"

namespace mondrel {
namespace {

constexpr std::string_view kCutMark = "…";

void AppendByteEscape(std::string& out, unsigned char byte) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    out += "\\x";
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0x0F];
}

// One character as shown: itself, its bytes escaped, or after a backslash.
std::string ShownCharacter(std::string_view character, std::string_view escaped) {
    std::string shown;
    if (character.size() == 1 && escaped.find(character[0]) != std::string_view::npos) {
        shown += '\\';
        shown += character;
    } else if (character.size() == 1 && static_cast<unsigned char>(character[0]) >= 0x80) {
        AppendByteEscape(shown, static_cast<unsigned char>(character[0]));  // not UTF-8
    } else if (!IsSafeInTerminal(Utf8CodePoint(character))) {  // a terminal would act on it
        for (const char byte : character) AppendByteEscape(shown, static_cast<unsigned char>(byte));
    } else {
        shown += character;
    }
    return shown;
}

// The characters of `text`: well-formed UTF-8 sequences, and single bytes of
// what is not UTF-8. Only the first `most` characters from the kept end are
// split; `cut` tells whether any were left.
std::vector<std::string_view> Characters(std::string_view text, KeptPart kept, std::size_t most, bool& cut) {
    std::vector<std::string_view> characters;
    if (kept == KeptPart::Start) {
        std::size_t at = 0;
        while (at < text.size() && characters.size() < most) {
            const std::size_t length = std::max<std::size_t>(Utf8SequenceLength(text.substr(at)), 1);
            characters.push_back(text.substr(at, length));
            at += length;
        }
        cut = at < text.size();
        return characters;
    }
    // From the end: a sequence is at most 4 bytes long, so its start is found
    // by trying the 4 bytes before.
    std::size_t end = text.size();
    while (end > 0 && characters.size() < most) {
        std::size_t length = 1;
        for (std::size_t tried = std::min<std::size_t>(4, end); tried > 1; --tried) {
            if (Utf8SequenceLength(text.substr(end - tried, tried)) == tried) {
                length = tried;
                break;
            }
        }
        characters.insert(characters.begin(), text.substr(end - length, length));
        end -= length;
    }
    cut = end > 0;
    return characters;
}

}  // namespace

std::string Printable(std::string_view text, KeptPart kept, std::string_view escaped) {
    bool cut = false;
    std::string shown;
    for (const std::string_view character : Characters(text, kept, kLongestShown, cut))
        shown += ShownCharacter(character, escaped);
    if (!cut) return shown;
    return kept == KeptPart::Start ? shown + std::string(kCutMark) : std::string(kCutMark) + shown;
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    quoted += Printable(text, KeptPart::Start, "\"\\");
    quoted += '"';
    return quoted;
}

}  // namespace mondrel
