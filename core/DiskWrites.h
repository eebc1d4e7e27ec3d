#pragma once

#include <cstdint>

namespace mondrel {

// What each disk of a recorder writes in a year, in decimal TB: the channels'
// data a day (`totalDay`, binary Gbyte, the single-precision total as
// computed, not its text) for 365 days, with a Gbyte of 2^30 bytes taken as
// 1.073741824 decimal GB and 1000 of those to a TB, shared by the `dataDisks`
// data disks. Computed in double precision, left to right.
//
// Dividing by the data disks holds for every level: each disk of an array
// writes as much as a data disk, because RAID 5 and 6 spread their parity over
// every disk (a data disk's worth more for each parity disk), and RAID 1 and
// 10 write each byte to a mirror too. A hot spare writes nothing.
double WritesPerDiskTbPerYear(float totalDay, std::int32_t dataDisks);

}  // namespace mondrel
