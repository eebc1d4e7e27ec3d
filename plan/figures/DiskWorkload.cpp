#include "plan/figures/DiskWorkload.h"

#include <charconv>
#include <limits>

#include "core/DiskWrites.h"
#include "core/FormatFixed2.h"

namespace mondrel {
namespace {

// A figure's text in hundredths: "201.83" is 20183. Beyond 64 bits (never
// met within a plan's limits), the most.
std::uint64_t Hundredths(const std::string& figure) {
    std::string digits = figure;
    digits.erase(digits.size() - 3, 1);  // the point before the two decimals
    std::uint64_t hundredths = 0;
    const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), hundredths);
    return read.ec == std::errc() ? hundredths : std::numeric_limits<std::uint64_t>::max();
}

}  // namespace

DiskWorkload WorkloadOf(float totalDay, std::int32_t dataDisks, std::int32_t rating) {
    DiskWorkload workload;
    workload.writes = FormatFixed2(WritesPerDiskTbPerYear(totalDay, dataDisks));
    workload.over = Hundredths(workload.writes) > static_cast<std::uint64_t>(rating) * 100;
    return workload;
}

}  // namespace mondrel
