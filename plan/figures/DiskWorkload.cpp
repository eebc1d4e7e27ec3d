#include "plan/figures/DiskWorkload.h"

#include <charconv>
#include <limits>
#include <string_view>

#include "core/DiskWrites.h"

namespace mondrel {
namespace {

// A figure's text in hundredths: "201.83" is 20183. Beyond 64 bits (never
// met within a plan's limits), the most.
std::uint64_t Hundredths(std::string_view figure) {
    const std::size_t point = figure.size() - 3;  // before the two decimals
    std::uint64_t whole = 0;
    std::uint64_t cents = 0;
    const auto wholeRead = std::from_chars(figure.data(), figure.data() + point, whole);
    std::from_chars(figure.data() + point + 1, figure.data() + figure.size(), cents);
    constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
    if (wholeRead.ec != std::errc() || whole > (kMost - cents) / 100) return kMost;
    return whole * 100 + cents;
}

}  // namespace

DiskWorkload WorkloadOf(float totalDay, std::int32_t dataDisks, std::int32_t rating, FixedTextCache& texts) {
    DiskWorkload workload;
    workload.writes = texts.TextOf(WritesPerDiskTbPerYear(totalDay, dataDisks));
    workload.over = Hundredths(workload.writes) > static_cast<std::uint64_t>(rating) * 100;
    return workload;
}

}  // namespace mondrel
