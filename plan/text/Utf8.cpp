/*
 * Measures, checks and decodes UTF-8 one sequence at a time. NextCodePoint has Utf8SequenceLength
 * check the bytes before Utf8CodePoint decodes them, since decoding makes no checks of its own.
 * Each call moves the offset by at least one byte, so a loop over a text ends.
 */
#include "plan/text/Utf8.h"

#include <array>

namespace mondrel {

std::size_t Utf8SequenceLength(std::string_view text) {
    struct Form {
        unsigned char first, last;  // range of the first byte
        unsigned char secondLow, secondHigh;
        std::size_t length;
    };
    // The second byte's range shuts out overlong forms after 0xE0 and 0xF0, surrogates after 0xED
    // and points beyond U+10FFFF after 0xF4.
    static constexpr std::array kForms = {
        Form{0xC2, 0xDF, 0x80, 0xBF, 2}, Form{0xE0, 0xE0, 0xA0, 0xBF, 3}, Form{0xE1, 0xEC, 0x80, 0xBF, 3},
        Form{0xED, 0xED, 0x80, 0x9F, 3}, Form{0xEE, 0xEF, 0x80, 0xBF, 3}, Form{0xF0, 0xF0, 0x90, 0xBF, 4},
        Form{0xF1, 0xF3, 0x80, 0xBF, 4}, Form{0xF4, 0xF4, 0x80, 0x8F, 4},
    };
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    // Reads the first byte unchecked, so the text must not be empty.
    if (byte(0) < 0x80) return 1;
    for (const Form& form : kForms) {
        if (byte(0) < form.first || byte(0) > form.last) continue;
        // The size is tested first, so a sequence cut off by the end of the text gives 0 and is
        // not read past.
        if (text.size() < form.length || byte(1) < form.secondLow || byte(1) > form.secondHigh) return 0;
        for (std::size_t k = 2; k < form.length; ++k) {
            if (byte(k) < 0x80 || byte(k) > 0xBF) return 0;
        }
        return form.length;
    }
    return 0;
}

char32_t Utf8CodePoint(std::string_view sequence) {
    // The bits the first byte carries, by the sequence's length.
    constexpr std::array<unsigned char, 5> kFirstByteBits = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t point = static_cast<unsigned char>(sequence[0]) & kFirstByteBits[sequence.size()];
    for (std::size_t k = 1; k < sequence.size(); ++k) {
        // Each further byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        point = (point << 6) | (static_cast<unsigned char>(sequence[k]) & 0x3F);
    }
    return point;
}

char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    const std::size_t length = Utf8SequenceLength(text.substr(at));
    if (length == 0) {
        ++at;
        return kReplacementCharacter;
    }
    const char32_t point = Utf8CodePoint(text.substr(at, length));
    at += length;
    return point;
}

}  // namespace mondrel
