#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace mondrel {

// What one channel contributes to a calculation.
struct ChannelInput {
    bool included = false;  // the channel's check box is checked
    std::int32_t bitRate = 0;  // Kbps
    bool audio = false;
};

// Data volume of one channel: Mbyte per hour and Gbyte per day.
struct ChannelVolume {
    float hour = 0.0f;
    float day = 0.0f;
};

// A channel that records all day long, as the window's channels do.
inline constexpr double kHoursPerDay = 24.0;

// The hours of a day a channel records: `hoursPerDay` hours of the day, of
// which it records `recordingPercent` percent (on motion or events), computed
// in that order. The defaults give kHoursPerDay exactly.
double RecordedHoursPerDay(double hoursPerDay, double recordingPercent);

// HDD sizes in GB from which the reserve is 8 GB instead of 7. Full-record
// times therefore drop from 499 to 500 GB.
inline constexpr std::int32_t kLargeDiskFrom = 500;

// Usable capacity of a disk, or of the data disks of an array of such disks,
// and how long it records at a given data rate. The reserve is kept on each
// data disk; with one data disk the figures are the window's. A disk without
// usable space records for 0 hours. Otherwise a full-record time is absent
// when the channels produce no data at all, or so little that the time is
// beyond single precision: such a disk never fills.
struct DiskEstimate {
    float capacity = 0.0f;  // binary GB
    float usable = 0.0f;  // capacity less the reserve, never below 0
    std::optional<float> fullHours;
    std::optional<float> fullDays;
};

struct EstimateResult {
    int includedCount = 0;
    std::vector<float> hourVolume;  // one per channel in use; 0 where not included
    std::vector<float> dayVolume;
    float totalHour = 0.0f;
    float totalDay = 0.0f;
    DiskEstimate disk;
};

// Every step below is computed in double and every named value is stored in
// single precision, so the figures match the recorder vendors' tables digit
// for digit.
// The hour volume is the data of an hour of recording; the day volume that of
// `recordedHours` such hours.
ChannelVolume EstimateChannelVolume(std::int32_t bitRate, bool audio, double recordedHours = kHoursPerDay);

// Adds one channel's volume to running totals, in single precision, step by step.
void AccumulateVolume(ChannelVolume& total, ChannelVolume channel);

DiskEstimate EstimateDisk(std::int32_t hddSize, ChannelVolume total, std::int32_t dataDisks = 1);

// Empty when no channel is included: there is nothing to estimate.
std::optional<EstimateResult> StorageEstimate(std::span<const ChannelInput> channels, int channelCount,
                                              std::int32_t hddSize);

}  // namespace mondrel
