/*
 * Converts a day's recorded volume into the yearly write load of one disk.
 */
#include "core/DiskWrites.h"

namespace mondrel {
namespace {

constexpr double kDaysPerYear = 365.0;
constexpr double kGigabytesPerGbyte = 1.073741824;  // 2^30 / 10^9
constexpr double kGigabytesPerTerabyte = 1000.0;

}  // namespace

// 1000 Gbyte a day over 4 data disks gives about 97.98.
double WritesPerDiskTbPerYear(float totalDay, std::int32_t dataDisks) {
    return static_cast<double>(totalDay) * kDaysPerYear * kGigabytesPerGbyte / kGigabytesPerTerabyte / dataDisks;
}

}  // namespace mondrel
