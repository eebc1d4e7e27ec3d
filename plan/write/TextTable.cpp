/*
 * Pads cells to widths counted in terminal columns; those widths only grow, so cells are fitted
 * before rows are written.
 */
#include "plan/write/TextTable.h"

#include <algorithm>

#include "plan/text/TerminalText.h"

namespace mondrel {

void TextTable::Fit(std::span<const std::string_view> cells, std::size_t first) {
    std::size_t column = first;
    for (const std::string_view cell : cells) {
        widths_[column] = std::max(widths_[column], DisplayWidth(cell));
        ++column;
    }
}

std::string TextTable::Cell(std::size_t column, std::string_view text) const {
    // The min stops the unsigned subtraction wrapping for a text wider than its column: width 5,
    // text 7 gives 5 - 5 = 0 spaces.
    const std::string padding(widths_[column] - std::min(widths_[column], DisplayWidth(text)), ' ');
    return columns_[column] == Align::Right ? padding + std::string(text) : std::string(text) + padding;
}

std::string TextTable::Row(std::span<const std::string_view> cells, std::size_t first) const {
    std::string line;
    std::size_t column = first;
    for (const std::string_view cell : cells) {
        if (column > 0) line += "  ";
        line += Cell(column++, cell);
    }
    // In a line of spaces alone the search gives npos, and npos + 1 is 0, so all is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

}  // namespace mondrel
