#include "plan/write/SvgBarChart.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/FixedDecimals.h"
#include "plan/text/TerminalText.h"
#include "plan/text/Utf8.h"
#include "plan/write/HtmlText.h"

namespace mondrel {
namespace {

// The chart's geometry in its own units; the page scales it to its width.
constexpr double kWidth = 720.0;
constexpr double kLabelWidth = 250.0;  // the labels, right-aligned before the bars
constexpr double kValueWidth = 150.0;  // the value after the longest bar
constexpr double kBarsLeft = kLabelWidth + 10.0;
constexpr double kBarsWidth = kWidth - kBarsLeft - kValueWidth;
constexpr double kRowHeight = 20.0;
constexpr double kBarHeight = 14.0;
constexpr double kTop = 8.0;
// A label wider than this many columns of a terminal (a wide character takes
// two) is cut short on the chart, to fit before the bars; the description has
// it whole.
constexpr std::size_t kWidestLabel = 30;
// A mark this far beyond the longest bar would leave every bar a sliver: the
// chart ends there and such a mark stands at its end.
constexpr double kFarthestMark = 3.0;
constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kFirstRegionalIndicator = 0x1F1E6;
constexpr char32_t kLastRegionalIndicator = 0x1F1FF;

std::string Number(double value) {
    std::array<char, 32> buffer{};
    return std::string(WriteFixed(value, 1, buffer));
}

// The label up to `kWidestLabel` columns, cut only before a character that
// starts anew: never before a combining mark, after a joiner or inside a flag.
std::string Shortened(std::string_view label) {
    if (DisplayWidth(label) <= kWidestLabel) return std::string(label);
    std::size_t columns = 0;
    char32_t previous = 0;
    bool flagOpen = false;  // a regional indicator waits for the second of its flag
    for (std::size_t at = 0; at < label.size();) {
        const std::size_t start = at;
        const char32_t point = NextCodePoint(label, at);
        const std::size_t width = ColumnsOf(point);
        const bool regional = point >= kFirstRegionalIndicator && point <= kLastRegionalIndicator;
        const bool starts = width > 0 && previous != kJoiner && !(regional && flagOpen);
        if (starts && columns + width > kWidestLabel - 1) {
            return std::string(label.substr(0, start)) + "\xE2\x80\xA6";  // …, within the width
        }
        flagOpen = regional && !flagOpen;
        columns += width;
        previous = point;
    }
    return std::string(label);
}

// The chart's units per unit of value: the longest bar and the marks fit; a
// mark far beyond the bars does not.
double Scale(std::span<const ChartBar> bars) {
    double longest = 0.0;
    for (const ChartBar& bar : bars) {
        if (std::isfinite(bar.value)) longest = std::max(longest, bar.value);
    }
    double end = longest;
    for (const ChartBar& bar : bars) {
        const bool near =
            bar.mark && std::isfinite(*bar.mark) && (longest == 0.0 || *bar.mark <= longest * kFarthestMark);
        if (near) end = std::max(end, *bar.mark);
    }
    return end > 0.0 ? kBarsWidth / end : 0.0;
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
    const double length =
        std::isfinite(bar.value) ? std::min(std::max(bar.value, 0.0) * scale, kBarsWidth) : kBarsWidth;
    const std::string middle = Number(y + kBarHeight / 2 + 4.0);
    std::string svg = "<text x=\"" + Number(kLabelWidth) + "\" y=\"" + middle + "\" text-anchor=\"end\">" +
                      HtmlText(Shortened(bar.label)) + "</text>";
    if (length > 0.0) {
        svg += "<rect x=\"" + Number(kBarsLeft) + "\" y=\"" + Number(y) + "\" width=\"" +
               Number(std::max(length, 1.0)) + "\" height=\"" + Number(kBarHeight) + "\" class=\"" +
               (bar.fallsShort ? "short" : "bar") + "\"/>";
    }
    double end = length;
    if (bar.mark && std::isfinite(*bar.mark)) {
        // Outlined in white, so that the mark stands out on a bar as on the page.
        const double at = std::min(*bar.mark * scale, kBarsWidth);
        const std::string line = "<line x1=\"" + Number(kBarsLeft + at) + "\" x2=\"" + Number(kBarsLeft + at) +
                                 "\" y1=\"" + Number(y - 3.0) + "\" y2=\"" + Number(y + kBarHeight + 3.0) + "\"";
        svg += line + " class=\"halo\"/>" + line + " class=\"mark\"/>";
        end = std::max(end, at);
    }
    // The value follows the bar, or its mark where the mark lies beyond it,
    // and says so in words where the bar falls short of its mark.
    const std::string value = bar.fallsShort ? bar.valueText + ", below target" : bar.valueText;
    svg += "<text x=\"" + Number(kBarsLeft + end + 6.0) + "\" y=\"" + middle + "\">" + HtmlText(value) + "</text>";
    return svg;
}

}  // namespace

std::string SvgBarChart(std::string_view title, std::span<const ChartBar> bars) {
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
