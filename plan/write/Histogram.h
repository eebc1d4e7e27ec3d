#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plan/write/SvgBarChart.h"

namespace mondrel {

// What a histogram counts, in the singular and the plural.
struct Counted {
    std::string_view one;
    std::string_view many;
};

// "1 recorder", "12 recorders".
std::string CountText(std::uint64_t count, Counted counted);

// A value met `count` times.
struct CountedValue {
    double value;
    std::size_t count = 1;
};

// Bars that count the values in each of `binCount` ranges of equal width,
// from the smallest to the largest finite value (the last range includes it;
// one range when they are all the same), and the infinite values in a bar of
// their own labelled `infiniteLabel`. A long list of values becomes a chart
// of a few bars.
std::vector<ChartBar> HistogramBars(std::span<const CountedValue> values, std::size_t binCount, std::string_view unit,
                                    Counted counted, std::string_view infiniteLabel);

}  // namespace mondrel
