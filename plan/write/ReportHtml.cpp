/*
 * Builds the small pieces of HTML the report is made of. Texts are escaped here or in the chart,
 * so callers pass them plain; escaping them first would show the entities.
 */
#include "plan/write/ReportHtml.h"

#include "plan/write/HtmlText.h"

namespace mondrel {

// Compares the written text, not a number: "1" gives "1 day", but "1.0" gives "1.0 days". The
// result is not escaped yet.
std::string DaysText(std::string_view written) { return std::string(written) + (written == "1" ? " day" : " days"); }

std::string Cell(std::string_view text) { return "<td>" + HtmlText(text) + "</td>"; }
std::string TextCell(std::string_view text) { return "<td class=\"t\">" + HtmlText(text) + "</td>"; }
std::string WordsCell(std::string_view text) { return "<td class=\"w\">" + HtmlText(text) + "</td>"; }
std::string RowHeading(std::string_view text) { return "<th scope=\"row\">" + HtmlText(text) + "</th>"; }

// The first column heads the row whatever its kind.
std::string RowCell(std::size_t column, CellKind kind, std::string_view text) {
    if (column == 0) return RowHeading(text);
    return kind == CellKind::Words ? WordsCell(text) : Cell(text);
}

std::string HeadingRow(std::span<const std::string_view> headings) {
    std::string row = "<tr>";
    for (const std::string_view heading : headings) row += "<th scope=\"col\">" + HtmlText(heading) + "</th>";
    return row + "</tr>";
}

std::string Figure(std::string_view caption, std::string_view title, std::span<const ChartBar> bars) {
    return "<figure>" + SvgBarChart(title, bars) + "<figcaption>" + HtmlText(caption) + "</figcaption></figure>\n";
}

}  // namespace mondrel
