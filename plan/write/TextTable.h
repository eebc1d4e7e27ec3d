#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mondrel {

enum class Align { Left, Right };

// Columns of text for a person to read: each column as wide as its widest
// cell on a terminal (DisplayWidth), two spaces between columns, no spaces at
// line ends. The widths are found first and the rows written after, so rows
// are written as they come and never held.
class TextTable {
public:
    explicit TextTable(std::vector<Align> columns) : columns_(std::move(columns)), widths_(columns_.size(), 0) {}

    // Widens the columns to hold these cells, from column `first` on.
    void Fit(std::span<const std::string_view> cells, std::size_t first = 0);
    void Fit(std::initializer_list<std::string_view> cells) { Fit(std::span(cells.begin(), cells.size())); }

    // A row's cells from column `first` on, as a line without its '\n': with
    // the two spaces before it when `first` is not the first column. The
    // line's end has no spaces.
    std::string Row(std::span<const std::string_view> cells, std::size_t first = 0) const;
    std::string Row(std::initializer_list<std::string_view> cells, std::size_t first = 0) const {
        return Row(std::span(cells.begin(), cells.size()), first);
    }

    // One cell of column `column`, padded to the column's width.
    std::string Cell(std::size_t column, std::string_view text) const;

private:
    std::vector<Align> columns_;
    std::vector<std::size_t> widths_;
};

}  // namespace mondrel
