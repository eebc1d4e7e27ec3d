#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "plan/figures/DiskOptions.h"
#include "plan/figures/FixedTextCache.h"
#include "plan/read/Plan.h"

namespace mondrel {

// The results of one entry of the plan: each of its `count` identical
// channels shows them, as the window's labels do.
struct ChannelFigures {
    const PlannedChannel* planned = nullptr;  // the plan's entry it comes from
    std::string hour;  // Mbyte per hour
    std::string day;  // Gbyte per day
    float dayValue = 0.0f;
};

// A recorder's results, every figure as the window's two-decimal text.
struct RecorderFigures {
    // One per entry of the plan, counts not expanded; empty unless asked for.
    std::vector<ChannelFigures> channels;
    std::size_t channelCount = 0;  // counts expanded
    std::int32_t dataDisks = 1;
    ChannelVolume total;  // the totals' own values, for the plan's sums
    DiskEstimate disk;  // the figures' own values
    std::string totalHour;
    std::string totalDay;
    std::string capacity;  // binary GB of the data disks, without the unit
    std::optional<std::string> fullHours;  // empty: the disk never fills
    std::optional<std::string> fullDays;
    // With a retention target (the plan's own, PlannedRecorder::retentionDays):
    // the smallest HDD size that keeps it with the recorder's disks and the
    // smallest number of disks of its size, each empty when none does.
    std::optional<std::int32_t> hddSizeNeeded;
    std::optional<std::int32_t> disksNeeded;
    // Whether the disks keep the target, by the days' own value.
    std::optional<bool> keepsRetention;
    // What its network brings in (IncomingBandwidth.h), and whether that is
    // more than the recorder's maximum.
    std::uint64_t incomingKbps = 0;
    std::string incoming;  // Mbps
    bool overIncoming = false;
    // What each disk writes in a year (DiskWorkload.h), and whether that is
    // more than the disks' rating.
    std::string writes;
    bool overWorkload = false;
    // The bays the disks and the hot spares take, and whether that is more
    // than the recorder has.
    std::int32_t baysUsed = 0;
    bool overBays = false;
    // The disks to buy with the hot spares: with a retention target those
    // that keep it ("Disks needed"), empty when none do; else those configured.
    std::optional<std::int32_t> disksToBuy;
    // With a retention target, an option for each disk size to buy from, and
    // the size to suggest among them, when they are wanted.
    std::vector<DiskOption> options;
    std::optional<std::int32_t> suggestedSize;
};

// What a reading of the plan wants of a recorder beside its totals.
struct FiguresWanted {
    bool channels = true;  // the figures of each channel
    bool diskOptions = true;  // with a retention target, the disk options and the size suggested
};

// Computed by the storage model exactly as the window computes them: every
// channel of the recorder takes part, in the order of the plan, each of an
// entry's `count` channels added on its own. A channel's day holds the hours
// it records; the disk is the recorder's data disks. The recorder has a channel at
// least, as every recorder that ReadPlan gives. Time and memory follow the
// plan's entries; a count costs an addition per channel.
// A target's options are those of `diskSizes`, the plan's sizes to buy from.
RecorderFigures FiguresOf(const PlannedRecorder& recorder, FixedTextCache& texts, FiguresWanted wanted = {},
                          std::span<const std::int32_t> diskSizes = kDefaultDiskSizes);
RecorderFigures FiguresOf(const PlannedRecorder& recorder, std::span<const std::int32_t> diskSizes = kDefaultDiskSizes);

}  // namespace mondrel
