#pragma once

#include <cstdint>
#include <string>

#include "plan/figures/FixedTextCache.h"

namespace mondrel {

// What each disk of a recorder writes in a year (core/DiskWrites.h), as the
// planner writes every figure, and whether that is more than the TB a year
// the disks are rated for: the hundredths shown above the rating's.
struct DiskWorkload {
    std::string writes;  // TB a year
    bool over = false;
};

DiskWorkload WorkloadOf(float totalDay, std::int32_t dataDisks, std::int32_t rating, FixedTextCache& texts);

}  // namespace mondrel
