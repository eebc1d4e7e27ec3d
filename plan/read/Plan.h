#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DiskArray.h"
#include "core/Presets.h"
#include "core/StorageEstimate.h"

namespace mondrel {

// The limits of a plan beside those of the window.
inline constexpr std::int32_t kDefaultHddSize = kHddSizes[kDefaultHddSizeIndex];
inline constexpr std::int32_t kLowestHddSize = 1;
// Any number of channels, but not so many that one recorder's figures would
// no longer fit in memory.
inline constexpr std::int32_t kMostChannelsPerRecorder = 100000;

// The hours a day a channel records and the share of them it actually
// records (on motion or events), each with its text as the plan writes it.
struct RecordingSchedule {
    double hoursPerDay = kHoursPerDay;
    double recordingPercent = 100.0;
    std::string hoursPerDayWritten = "24";
    std::string recordingPercentWritten = "100";
};

inline const RecordingSchedule kAllDayLong;

// Channels written as one entry of a plan: `count` identical channels.
struct PlannedChannel {
    std::optional<std::string> name;
    std::int32_t bitRate = 0;  // Kbps, given or taken from resolution and FPS
    bool audio = true;
    std::int32_t count = 1;
    // Only where the plan gives one, as few channels do: a plan holds
    // every entry at once.
    std::shared_ptr<const RecordingSchedule> schedule;

    const RecordingSchedule& Schedule() const { return schedule ? *schedule : kAllDayLong; }
};

struct PlannedRecorder {
    std::optional<std::string> name;
    std::int32_t hddSize = kDefaultHddSize;  // GB, of each disk
    std::int32_t diskCount = 1;
    RaidLevel raid = RaidLevel::None;
    bool disksGiven = false;  // as "disks" rather than "disk_gb"
    std::optional<double> retentionDays;
    // The retention target's number as the plan writes it, which the outputs
    // echo digit for digit (18446744073709551615, 100000, 30.5); empty
    // without a target.
    std::string retentionWritten;
    std::vector<PlannedChannel> channels;  // as written, counts not yet expanded
};

struct Plan {
    std::optional<std::string> name;  // what a report is titled
    std::vector<PlannedRecorder> recorders;
};

}  // namespace mondrel
