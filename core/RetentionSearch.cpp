#include "core/RetentionSearch.h"

#include <algorithm>
#include <array>
#include <limits>

namespace mondrel {
namespace {

struct Range {
    std::int64_t first;
    std::int64_t last;
};

// Within each range the reserve is fixed, so the full-record days never fall
// as the size grows; from 499 to 500 GB they do. Each range is searched on its
// own, the smaller sizes first.
constexpr std::array<Range, 2> kSameReserveSizes = {{
    {1, kLargeDiskFrom - 1},
    {kLargeDiskFrom, std::numeric_limits<std::int32_t>::max()},
}};

// The first number of the range that keeps the target: `keeps` is false up to
// some number and true from there on. The number sought is mostly near the
// range's start (a few disks, a few thousand GB of a range that goes on to
// 2147483647), so the search strides from the start, each stride twice the
// last, until a number keeps the target, then halves the last stride: about
// twice the logarithm of the distance from the start, not of the range.
template <typename Keeps>
std::optional<std::int64_t> FirstKeeping(Range range, const Keeps& keeps) {
    std::int64_t low = range.first;  // no number below it keeps the target
    std::int64_t high = range.first;  // the number asked
    for (std::int64_t stride = 1; !keeps(high); stride *= 2) {
        if (high == range.last) return std::nullopt;
        low = high + 1;
        high = std::min(range.last, high + stride);
    }
    while (low < high) {
        const std::int64_t middle = low + (high - low) / 2;
        if (keeps(middle)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

}  // namespace

bool KeepsRetention(const DiskEstimate& disk, double days) {
    return !disk.fullDays || static_cast<double>(*disk.fullDays) >= days;
}

std::optional<std::int32_t> HddSizeForRetention(double days, ChannelVolume total, std::int32_t dataDisks) {
    const auto keeps = [&](std::int64_t hddSize) {
        return KeepsRetention(EstimateDisk(static_cast<std::int32_t>(hddSize), total, dataDisks), days);
    };
    for (const Range& range : kSameReserveSizes) {
        if (const auto found = FirstKeeping(range, keeps)) return static_cast<std::int32_t>(*found);
    }
    return std::nullopt;
}

std::optional<std::int32_t> DiskCountForRetention(double days, ChannelVolume total, std::int32_t hddSize,
                                                  RaidLevel level) {
    // The level's counts, numbered from its fewest disks on: more disks never
    // mean fewer data disks, so the days never fall from one to the next.
    const RaidRule& rule = RuleOf(level);
    const auto countAt = [&](std::int64_t step) {
        return static_cast<std::int32_t>(rule.fewestDisks + step * rule.diskStep);
    };
    const auto keeps = [&](std::int64_t step) {
        return KeepsRetention(EstimateDisk(hddSize, total, DataDisksOf(level, countAt(step))), days);
    };
    const auto found = FirstKeeping({0, (kMostDisks - rule.fewestDisks) / rule.diskStep}, keeps);
    if (!found) return std::nullopt;
    return countAt(*found);
}

}  // namespace mondrel
