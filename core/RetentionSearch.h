#pragma once

#include <cstdint>
#include <optional>

#include "core/DiskArray.h"
#include "core/StorageEstimate.h"

namespace mondrel {

// The disks that keep a retention target of `days` days for channels
// recording `total`: those whose full-record days, as EstimateDisk computes
// them (the single-precision value, not its two-decimal text), reach `days`.
// A disk that never fills keeps any number of days; a disk without usable
// space keeps none.
bool KeepsRetention(const DiskEstimate& disk, double days);

// The smallest whole HDD size in GB, from 1 to 2147483647, that keeps the
// target with `dataDisks` data disks of that size. Empty when no size does.
std::optional<std::int32_t> HddSizeForRetention(double days, ChannelVolume total, std::int32_t dataDisks = 1);

// The smallest number of `hddSize` GB disks, among the counts that `level`
// allows up to kMostDisks, that keeps the target. Empty when none does.
std::optional<std::int32_t> DiskCountForRetention(double days, ChannelVolume total, std::int32_t hddSize,
                                                  RaidLevel level);

}  // namespace mondrel
