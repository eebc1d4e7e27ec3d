#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/CameraEstimate.h"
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
// Today's cameras record more than the window offers (4K at 30 fps goes
// beyond 16 Mbps); a plan's channel records 100 Mbps at the most.
inline constexpr std::int32_t kMostPlanBitRate = 100000;

// What a drive's warranty covers of writing, in TB a year, where the plan
// does not say: a surveillance drive's rating (an enterprise drive's is
// about 550).
inline constexpr std::int32_t kDefaultWorkload = 180;
inline constexpr std::int32_t kMostWorkload = 100000;
// The disk sizes in GB a plan's disks are chosen from, where it names none,
// in ascending order; and the most it may name.
inline constexpr std::array<std::int32_t, 14> kDefaultDiskSizes = {1000,  2000,  3000,  4000,  6000,  8000,  10000,
                                                                   12000, 14000, 16000, 18000, 20000, 22000, 24000};
inline constexpr std::int64_t kMostDiskSizes = 64;

// The hours a day a channel records and the share of them it actually
// records (on motion or events), each with its text as the plan writes it.
struct RecordingSchedule {
    double hoursPerDay = kHoursPerDay;
    double recordingPercent = 100.0;
    std::string hoursPerDayWritten = "24";
    std::string recordingPercentWritten = "100";
};

inline const RecordingSchedule kAllDayLong;

// The camera a channel's bit rate is estimated for (CameraEstimate.h), as
// the plan names it.
struct PlannedCamera {
    std::string resolution;  // as written: "4MP", "2688x1520"
    std::size_t codec = 0;  // in kCodecs
    std::size_t scene = kStillScene;  // in kScenes
    std::int32_t fps = 0;
};

// Channels written as one entry of a plan: `count` identical channels.
struct PlannedChannel {
    std::optional<std::string> name;
    // Kbps: given, the first the window offers for a resolution and FPS, or
    // estimated for a camera.
    std::int32_t bitRate = 0;
    bool audio = true;
    std::int32_t count = 1;
    // Only where the plan gives one, as few channels do: a plan holds
    // every entry at once.
    std::shared_ptr<const RecordingSchedule> schedule;
    std::shared_ptr<const PlannedCamera> camera;  // only where the bit rate is estimated

    const RecordingSchedule& Schedule() const { return schedule ? *schedule : kAllDayLong; }
};

struct PlannedRecorder {
    std::optional<std::string> name;
    std::int32_t hddSize = kDefaultHddSize;  // GB, of each disk
    std::int32_t diskCount = 1;
    RaidLevel raid = RaidLevel::None;
    bool disksGiven = false;  // as "disks" rather than "disk_gb"
    // Disks that stand by in the recorder's bays, for a disk of the array
    // that fails: they hold nothing and nothing is written to them.
    std::int32_t hotSpares = 0;
    std::int32_t workload = kDefaultWorkload;  // TB a year, the disks' rating
    std::optional<std::int32_t> bays;  // the disks the recorder holds, where the plan says
    std::optional<double> retentionDays;
    // The retention target's number as the plan writes it, which the outputs
    // echo digit for digit (18446744073709551615, 100000, 30.5); empty
    // without a target.
    std::string retentionWritten;
    // The most its network may bring in, in Mbps, with its text as written.
    std::optional<double> maxIncomingMbps;
    std::string maxIncomingWritten;
    std::vector<PlannedChannel> channels;  // as written, counts not yet expanded
};

// The disk sizes to buy from: those a plan gives, or the default ones where
// it gives none.
inline std::span<const std::int32_t> SizesToBuyFrom(const std::vector<std::int32_t>& given) {
    if (given.empty()) return kDefaultDiskSizes;
    return given;
}

struct Plan {
    std::optional<std::string> name;  // what a report is titled
    std::vector<PlannedRecorder> recorders;
    // The sizes in GB the disks are chosen from, in ascending order, each
    // once; empty where the plan names none.
    std::vector<std::int32_t> diskSizes;

    std::span<const std::int32_t> DiskSizes() const { return SizesToBuyFrom(diskSizes); }
};

}  // namespace mondrel
