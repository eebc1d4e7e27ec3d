#pragma once

#include <cstddef>
#include <string_view>

namespace mondrel {

// Where a character stands in a text, as an editor shows it: lines and
// columns count from 1, columns in characters (UTF-8 sequences), not bytes.
struct TextPosition {
    std::size_t line = 1;
    std::size_t column = 1;
};

// The number of characters (UTF-8 sequences) in a text.
std::size_t CharacterCount(std::string_view text);

// The position of the byte at `offset`; an offset at or past the end stands
// just after the last character.
TextPosition PositionOf(std::string_view text, std::size_t offset);

}  // namespace mondrel
