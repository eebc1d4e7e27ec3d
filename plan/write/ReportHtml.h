#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "plan/read/Plan.h"
#include "plan/write/RecorderRows.h"
#include "plan/write/SvgBarChart.h"

namespace mondrel {

// What the report's summary and its recorders' sections share: their titles,
// their cells and their charts, every text escaped.

// The ranges of a histogram that stands for a chart too long to read or print.
inline constexpr std::size_t kHistogramBins = 10;

// "1 day", "30 days", the number as written.
std::string DaysText(std::string_view written);

std::string Cell(std::string_view text);  // a figure
std::string TextCell(std::string_view text);  // text from the plan
std::string WordsCell(std::string_view text);  // our own words, which wrap only between them
std::string RowHeading(std::string_view text);
std::string HeadingRow(std::span<const std::string_view> headings);
// The cell in `column` of a row of the planner's own texts: the first heads
// the row, words wrap only between them, figures stand on one line.
std::string RowCell(std::size_t column, CellKind kind, std::string_view text);

// A chart with its caption.
std::string Figure(std::string_view caption, std::string_view title, std::span<const ChartBar> bars);

}  // namespace mondrel
