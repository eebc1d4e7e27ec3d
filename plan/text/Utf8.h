#pragma once

#include <cstddef>
#include <string_view>

namespace mondrel {

// The length of the well-formed UTF-8 sequence at the start of `text`
// (Unicode's table 3-7: no overlong forms, no surrogates, nothing beyond
// U+10FFFF), or 0 when its first byte starts none.
std::size_t Utf8SequenceLength(std::string_view text);

// The code point of one well-formed sequence, as Utf8SequenceLength measures it.
char32_t Utf8CodePoint(std::string_view sequence);

// U+FFFD, which stands for what cannot be shown.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;
inline constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

// The code point that starts at `text[at]`, with `at` moved past it; a byte
// that starts no well-formed sequence reads as U+FFFD on its own.
char32_t NextCodePoint(std::string_view text, std::size_t& at);

}  // namespace mondrel
