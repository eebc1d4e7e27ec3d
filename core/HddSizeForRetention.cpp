#include "HddSizeForRetention.h"

#include <algorithm>
#include <array>
#include <limits>
#include <ranges>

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

}  // namespace

std::optional<std::int32_t> HddSizeForRetention(double days, ChannelVolume total) {
    // Written so that a target that is not a number is never met.
    const auto keepsTooLittle = [&](std::int64_t hddSize) {
        const DiskEstimate disk = EstimateDisk(static_cast<std::int32_t>(hddSize), total);
        return disk.fullDays && !(static_cast<double>(*disk.fullDays) >= days);
    };
    for (const SizeRange& range : kSameReserveRanges) {
        const auto sizes = std::views::iota(range.first, range.last + 1);
        const auto found = std::ranges::partition_point(sizes, keepsTooLittle);
        if (found != sizes.end()) return static_cast<std::int32_t>(*found);
    }
    return std::nullopt;
}

}  // namespace mondrel
