/*
 * Lays rows out as aligned text in two passes: the first finds each column's widest cell, the
 * second pads to it.
 */
#include "TextTable.h"

#include <algorithm>

#include "TextPosition.h"

namespace mondrel {

void TextTable::WriteTo(std::string& out) const {
    std::vector<std::size_t> widths(columns_.size(), 0);
    for (const auto& row : rows_) {
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], CharacterCount(row[c]));
    }
    for (const auto& row : rows_) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            const std::string padding(widths[c] - CharacterCount(row[c]), ' ');
            if (c > 0) line += "  ";
            line += columns_[c] == Align::Right ? padding + row[c] : row[c] + padding;
        }
        // On a line of spaces alone the search gives npos, and npos + 1 wraps to 0, so the whole
        // line goes.
        line.erase(line.find_last_not_of(' ') + 1);
        out += line;
        out += '\n';
    }
}

}  // namespace mondrel
