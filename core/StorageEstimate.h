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

// Where a calculation reads its inputs and puts its figures, step by step:
// each channel is read and its volume put before the next channel is read,
// and the totals are put before the HDD size is read. A window whose inputs
// are its controls shows every figure as soon as it is known.
class EstimateSteps {
public:
    virtual ~EstimateSteps() = default;

    virtual ChannelInput ReadChannel(int channel) = 0;
    virtual void PutChannel(int channel, ChannelVolume volume) = 0;  // an included channel's volume
    virtual void PutTotals(ChannelVolume total) = 0;
    virtual std::int32_t ReadHddSize() = 0;
    virtual void PutDisk(const DiskEstimate& disk) = 0;

protected:
    EstimateSteps() = default;
    EstimateSteps(const EstimateSteps&) = default;
    EstimateSteps& operator=(const EstimateSteps&) = default;
};

// The estimate of channels 0 to channelCount - 1. Returns false when no
// channel is included: then only the channels have been read.
bool StorageEstimate(int channelCount, EstimateSteps& steps);

// The same estimate of the first channelCount entries at once. Empty when no
// channel is included: there is nothing to estimate.
std::optional<EstimateResult> StorageEstimate(std::span<const ChannelInput> channels, int channelCount,
                                              std::int32_t hddSize);

}  // namespace mondrel
