#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/StorageEstimate.h"
#include "plan/figures/FixedTextCache.h"
#include "plan/read/Plan.h"

namespace mondrel {

// A disk size to buy for a recorder with a retention target: the fewest disks
// of that size, at the recorder's RAID level, that keep the target, and what
// buying them comes to. A size that no count of disks up to kMostDisks keeps
// has none of the figures, keeps no workload and fits no bays.
struct DiskOption {
    std::int32_t sizeGb = 0;
    std::optional<std::int32_t> disks;
    std::optional<std::int32_t> toBuy;  // the disks and the recorder's hot spares
    std::optional<std::string> rawTb;  // of the disks to buy, in decimal TB
    std::optional<std::string> fullDays;  // with those disks; none also for disks that never fill
    std::optional<std::string> writes;  // TB a year on each disk
    bool overWorkload = false;
    bool fitsBays = false;  // the disks to buy, in the recorder's bays (any number without bays)
    std::int64_t rawGb = 0;  // the size times the disks to buy, which the suggestion compares
};

// An option for each size of `sizes`, in their order, for a recorder whose
// channels record `total` and which has a retention target.
std::vector<DiskOption> DiskOptionsFor(const PlannedRecorder& recorder, ChannelVolume total,
                                       std::span<const std::int32_t> sizes, FixedTextCache& texts);

// The size to suggest: among the options that keep the target, fit the bays
// and stay within the workload, the fewest disks to buy, then the least raw
// capacity, then the smallest size. None when no option does all three.
std::optional<std::int32_t> SuggestedSize(std::span<const DiskOption> options);

}  // namespace mondrel
