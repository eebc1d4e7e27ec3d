/*
 * Turns a byte offset into a line and column from the text before it alone: its newlines give the
 * line, the characters after the last newline the column.
 */
#include "plan/text/TextPosition.h"

#include <algorithm>

namespace mondrel {
namespace {

// Every UTF-8 sequence has one byte that is not a continuation byte.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), StartsCharacter));
}

TextPosition PositionOf(std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, std::min(offset, text.size()));
    const std::size_t lastNewline = before.rfind('\n');
    const std::string_view lineBefore = lastNewline == std::string_view::npos ? before : before.substr(lastNewline + 1);
    TextPosition position;
    position.line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    position.column = 1 + CharacterCount(lineBefore);
    return position;
}

}  // namespace mondrel
