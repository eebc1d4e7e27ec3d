/*
 * Draws labelled horizontal bars as one SVG element, each with its value and, where it has one, a
 * target mark. A single scale is worked out over all bars and marks first, so that lengths can be
 * compared between rows; each bar is then laid out in its own row with it. The same figures also
 * go into the description as text, for a reader who cannot see the drawing.
 */
#include "SvgBarChart.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "HtmlText.h"
#include "Utf8.h"

namespace mondrel {
namespace {

// The chart's geometry in its own units; the page scales it to its width.
constexpr double kWidth = 720.0;
constexpr double kLabelWidth = 250.0;  // the labels, right-aligned before the bars
constexpr double kValueWidth = 150.0;  // the value after the longest bar
constexpr double kBarsLeft = kLabelWidth + 10.0;
// 720 - 260 - 150 leaves 310 units for the longest bar or the farthest mark.
constexpr double kBarsWidth = kWidth - kBarsLeft - kValueWidth;
constexpr double kRowHeight = 24.0;
constexpr double kBarHeight = 16.0;
constexpr double kTop = 8.0;
// A label longer than this is cut short on the chart; the description has it whole.
constexpr std::size_t kLongestLabel = 34;

// One decimal, with a point whatever the locale, as SVG needs: 20 becomes "20.0".
std::string Number(double value) {
    std::array<char, 32> buffer{};
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 1);
    return {buffer.data(), written.ptr};
}

// The first `kLongestLabel` characters, whole UTF-8 sequences only.
std::string Shortened(std::string_view label) {
    std::size_t at = 0;
    for (std::size_t characters = 0; at < label.size() && characters < kLongestLabel; ++characters) {
        // A byte that starts no sequence has length 0; counting it as one keeps the loop moving.
        at += std::max<std::size_t>(Utf8SequenceLength(label.substr(at)), 1);
    }
    if (at >= label.size()) return std::string(label);
    return std::string(label.substr(0, at)) + "\xE2\x80\xA6";  // …
}

double Scale(std::span<const ChartBar> bars) {
    double largest = 0.0;
    for (const ChartBar& bar : bars) {
        // An infinite value is left out: it would make the scale 0 and flatten all the other bars.
        if (std::isfinite(bar.value)) largest = std::max(largest, bar.value);
        if (bar.mark && std::isfinite(*bar.mark)) largest = std::max(largest, *bar.mark);
    }
    // With a largest value of 620, each unit of value is 0.5 wide; with nothing above zero, 0
    // avoids a division by zero.
    return largest > 0.0 ? kBarsWidth / largest : 0.0;
}

std::string Description(std::span<const ChartBar> bars) {
    std::string text;
    for (const ChartBar& bar : bars) {
        if (!text.empty()) text += "; ";
        text += bar.label + ": " + bar.valueText;
        if (bar.mark) text += " (target " + bar.markText + (bar.fallsShort ? ", not kept)" : ", kept)");
    }
    return text.empty() ? text : text + ".";
}

std::string Bar(const ChartBar& bar, double y, double scale) {
    // A value that is not finite fills the whole width, and a negative one counts as zero.
    const double length = std::isfinite(bar.value) ? std::max(bar.value, 0.0) * scale : kBarsWidth;
    // The text's baseline, 4 units below the bar's middle: 8 + 8 + 4 = 20 in the first row.
    const std::string middle = Number(y + kBarHeight / 2 + 4.0);
    std::string svg = "<text x=\"" + Number(kLabelWidth) + "\" y=\"" + middle + "\" text-anchor=\"end\">" +
                      HtmlText(Shortened(bar.label)) + "</text>";
    // At least one unit wide, so that a zero still shows.
    svg += "<rect x=\"" + Number(kBarsLeft) + "\" y=\"" + Number(y) + "\" width=\"" + Number(std::max(length, 1.0)) +
           "\" height=\"" + Number(kBarHeight) + "\" class=\"" + (bar.fallsShort ? "short" : "bar") + "\"/>";
    if (bar.mark && std::isfinite(*bar.mark)) {
        const std::string x = Number(kBarsLeft + *bar.mark * scale);
        svg += "<line x1=\"" + x + "\" x2=\"" + x + "\" y1=\"" + Number(y - 3.0) + "\" y2=\"" +
               Number(y + kBarHeight + 3.0) + "\" class=\"mark\"/>";
    }
    // The value follows the bar, or its mark where the mark lies beyond it.
    const double end = bar.mark && std::isfinite(*bar.mark) ? std::max(length, *bar.mark * scale) : length;
    svg +=
        "<text x=\"" + Number(kBarsLeft + end + 6.0) + "\" y=\"" + middle + "\">" + HtmlText(bar.valueText) + "</text>";
    return svg;
}

}  // namespace

std::string SvgBarChart(std::string_view title, std::span<const ChartBar> bars) {
    // Three bars give 16 + 72 = 88, with rows starting at 8, 32 and 56.
    const double height = kTop * 2 + kRowHeight * static_cast<double>(bars.size());
    const double scale = Scale(bars);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" role=\"img\" viewBox=\"0 0 " + Number(kWidth) + " " +
                      Number(height) + "\"><title>" + HtmlText(title) + "</title><desc>" + HtmlText(Description(bars)) +
                      "</desc>";
    for (std::size_t b = 0; b < bars.size(); ++b)
        svg += Bar(bars[b], kTop + kRowHeight * static_cast<double>(b), scale);
    svg += "</svg>";
    return svg;
}

}  // namespace mondrel
