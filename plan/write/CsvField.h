#pragma once

#include <string>
#include <string_view>

namespace mondrel {

// Text from the plan as a spreadsheet takes it as text: a cell that begins
// with '=', '+', '-', '@', a tab or a carriage return would be run as a
// formula, so such text gets a leading apostrophe, which spreadsheets hide
// and read as "this cell is text".
std::string InertText(std::string_view text);

// RFC 4180: a field with a comma, a quote or a line break is quoted, its
// quotes doubled.
std::string CsvField(std::string_view text);

}  // namespace mondrel
