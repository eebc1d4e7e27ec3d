#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Plan.h"

namespace mondrel {

// One channel's results, as the window's labels show them.
struct ChannelFigures {
    const PlannedChannel* planned = nullptr;  // the plan's entry it comes from
    std::string hour;  // Mbyte per hour
    std::string day;  // Gbyte per day
};

// A recorder's results, every figure as the window's two-decimal text.
struct RecorderFigures {
    std::vector<ChannelFigures> channels;  // one per channel, counts expanded
    std::string totalHour;
    std::string totalDay;
    std::string capacity;  // binary GB, without the unit
    std::optional<std::string> fullHours;  // empty: the disk never fills
    std::optional<std::string> fullDays;
    // With a retention target: the target in days, in its shortest decimal
    // text, and the smallest HDD size that keeps it, empty when none does.
    std::optional<std::string> retentionDays;
    std::optional<std::int32_t> hddSizeNeeded;
};

// Computed by the storage model exactly as the window computes them: every
// channel of the recorder takes part, in the order of the plan. The recorder
// has a channel at least, as every recorder that ReadPlan gives.
RecorderFigures FiguresOf(const PlannedRecorder& recorder);

}  // namespace mondrel
