#include "plan/text/TextEncoding.h"

#include <array>

namespace mondrel {
namespace {

// What each of the first four bytes of a text must be.
enum class Byte { Nul, Other };

struct Signature {
    std::string_view bytes;  // the byte order mark, or empty for a NUL pattern
    std::array<Byte, 4> pattern;
    std::string_view encoding;
};

constexpr std::string_view kUtf16 = "UTF-16";
constexpr std::string_view kUtf32 = "UTF-32";

// UTF-32's marks come first: the little-endian one begins as UTF-16's does.
constexpr std::array kSignatures = {
    Signature{std::string_view("\x00\x00\xFE\xFF", 4), {}, kUtf32},
    Signature{std::string_view("\xFF\xFE\x00\x00", 4), {}, kUtf32},
    Signature{"\xFE\xFF", {}, kUtf16},
    Signature{"\xFF\xFE", {}, kUtf16},
    // A text of two or three bytes is held to as many bytes of a pattern.
    Signature{{}, {Byte::Nul, Byte::Nul, Byte::Nul, Byte::Other}, kUtf32},
    Signature{{}, {Byte::Other, Byte::Nul, Byte::Nul, Byte::Nul}, kUtf32},
    Signature{{}, {Byte::Nul, Byte::Other, Byte::Nul, Byte::Other}, kUtf16},
    Signature{{}, {Byte::Other, Byte::Nul, Byte::Other, Byte::Nul}, kUtf16},
};

bool Matches(const Signature& signature, std::string_view text) {
    if (!signature.bytes.empty()) return text.starts_with(signature.bytes);
    if (text.size() < 2) return false;
    for (std::size_t k = 0; k < signature.pattern.size() && k < text.size(); ++k) {
        if ((text[k] == '\0') != (signature.pattern[k] == Byte::Nul)) return false;
    }
    // The UTF-32 patterns need all four bytes.
    return text.size() >= 4 || signature.encoding == kUtf16;
}

}  // namespace

std::optional<std::string_view> WideUnicodeEncodingOf(std::string_view text) {
    for (const Signature& signature : kSignatures) {
        if (Matches(signature, text)) return signature.encoding;
    }
    return std::nullopt;
}

}  // namespace mondrel
