/*
 * Turns counted values into chart bars in two passes over them. The first finds the smallest and
 * largest finite value and adds up the counts of the others; the second adds each finite value's
 * count to its range. The ranges' bars come in rising order, the bar for the values that are not
 * finite last.
 */
#include "plan/write/Histogram.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/FormatFixed2.h"

namespace mondrel {
std::string CountText(std::uint64_t count, Counted counted) {
    return std::to_string(count) + " " + std::string(count == 1 ? counted.one : counted.many);
}

namespace {

ChartBar CountBar(std::string label, std::size_t count, Counted counted) {
    ChartBar bar;
    bar.label = std::move(label);
    bar.value = static_cast<double>(count);
    bar.valueText = CountText(count, counted);
    return bar;
}

}  // namespace

std::vector<ChartBar> HistogramBars(std::span<const CountedValue> values, std::size_t binCount, std::string_view unit,
                                    Counted counted, std::string_view infiniteLabel) {
    double smallest = std::numeric_limits<double>::infinity();
    double largest = -std::numeric_limits<double>::infinity();
    std::size_t infinite = 0;
    for (const CountedValue& v : values) {
        if (std::isfinite(v.value)) {
            smallest = std::min(smallest, v.value);
            largest = std::max(largest, v.value);
        } else {
            // NaN is not finite either, so it would be counted here with the infinities.
            infinite += v.count;
        }
    }
    std::vector<ChartBar> bars;
    // False when no finite value was met, as both limits still hold their opposite infinities; no
    // range gets a bar then.
    if (largest >= smallest) {
        // A binCount of 0 is taken as 1, which keeps the division below from dividing by zero.
        const std::size_t bins = largest > smallest ? std::max<std::size_t>(binCount, 1) : 1;
        const double width = (largest - smallest) / static_cast<double>(bins);
        std::vector<std::size_t> counts(bins, 0);
        for (const CountedValue& v : values) {
            if (!std::isfinite(v.value)) continue;
            const double at = width > 0.0 ? std::floor((v.value - smallest) / width) : 0.0;
            // From 0 to 10 in 5 ranges the width is 2: 3 falls in range 1, while 10 gives 5 and is
            // held to 4, the last.
            counts[std::min(static_cast<std::size_t>(at), bins - 1)] += v.count;
        }
        for (std::size_t b = 0; b < bins; ++b) {
            const double from = smallest + width * static_cast<double>(b);
            // The last range ends on the largest value itself, free of rounding in the sum.
            const double to = b + 1 == bins ? largest : smallest + width * static_cast<double>(b + 1);
            const std::string range = bins == 1 ? FormatFixed2(from) : FormatFixed2(from) + " to " + FormatFixed2(to);
            bars.push_back(CountBar(range + " " + std::string(unit), counts[b], counted));
        }
    }
    if (infinite > 0) bars.push_back(CountBar(std::string(infiniteLabel), infinite, counted));
    return bars;
}

}  // namespace mondrel
