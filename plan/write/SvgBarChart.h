#pragma once

#include <optional>
#include <span>
#include <string>

namespace mondrel {

// One bar of a chart, its texts as the plan and the figures give them.
struct ChartBar {
    std::string label;
    double value = 0.0;  // infinite for a bar without end, drawn across the chart
    std::string valueText;
    std::optional<double> mark;  // a target, marked across the bar
    std::string markText;
    bool fallsShort = false;  // of its mark: drawn in the second colour, and said so
};

// A chart of horizontal bars as inline SVG for an HTML page: an image to
// assistive technology, with `title` as its name and a description that
// states every bar's figures. Every text is escaped, so a label from the plan
// shows as text.
std::string SvgBarChart(std::string_view title, std::span<const ChartBar> bars);

}  // namespace mondrel
