#pragma once

#include <cstdint>
#include <optional>

#include "StorageEstimate.h"

namespace mondrel {

// The smallest whole HDD size in GB, from 1 to 2147483647, on which channels
// recording `total` keep at least `days` days: the full-record days that
// EstimateDisk computes (the single-precision value, not its two-decimal
// text) reach `days`. A disk that never fills keeps any number of days; a
// disk without usable space keeps none. Empty when no size in the range does.
std::optional<std::int32_t> HddSizeForRetention(double days, ChannelVolume total);

}  // namespace mondrel
