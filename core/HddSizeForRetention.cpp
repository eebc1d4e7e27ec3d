#include "HddSizeForRetention.h"

#include <array>
#include <limits>

namespace mondrel {
namespace {

struct SizeRange {
    std::int64_t first;
    std::int64_t last;
};

// Within each range the reserve is fixed, so the full-record days never fall
// as the size grows; from 499 to 500 GB they do. Each range is searched on its
// own, the smaller sizes first.
constexpr std::array<SizeRange, 2> kSameReserveRanges = {{
    {1, kLargeDiskFrom - 1},
    {kLargeDiskFrom, std::numeric_limits<std::int32_t>::max()},
}};

// The first size of the range that keeps the target: `keeps` is false up to
// some size and true from there on, so halving the range finds it.
template <typename Keeps>
std::optional<std::int64_t> FirstKeeping(SizeRange range, const Keeps& keeps) {
    std::int64_t low = range.first;
    std::int64_t high = range.last + 1;  // past the range: no size keeps it
    while (low < high) {
        const std::int64_t middle = low + (high - low) / 2;
        if (keeps(middle)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    if (low > range.last) return std::nullopt;
    return low;
}

}  // namespace

std::optional<std::int32_t> HddSizeForRetention(double days, ChannelVolume total) {
    // A disk that never fills keeps any target; one that is not a number is never met.
    const auto keeps = [&](std::int64_t hddSize) {
        const DiskEstimate disk = EstimateDisk(static_cast<std::int32_t>(hddSize), total);
        return !disk.fullDays || static_cast<double>(*disk.fullDays) >= days;
    };
    for (const SizeRange& range : kSameReserveRanges) {
        if (const auto found = FirstKeeping(range, keeps)) return static_cast<std::int32_t>(*found);
    }
    return std::nullopt;
}

}  // namespace mondrel
