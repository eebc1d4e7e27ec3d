#pragma once

#include <string>
#include <vector>

namespace mondrel {

enum class Align { Left, Right };

// Columns of text for a person to read: each column as wide as its widest
// cell (in characters), two spaces between columns, no spaces at line ends.
class TextTable {
public:
    explicit TextTable(std::vector<Align> columns) : columns_(std::move(columns)) {}

    // A row has one cell per column.
    void AddRow(std::vector<std::string> cells) { rows_.push_back(std::move(cells)); }

    // Each row as one line ending in '\n'.
    void WriteTo(std::string& out) const;

private:
    std::vector<Align> columns_;
    std::vector<std::vector<std::string>> rows_;
};

}  // namespace mondrel
