#include "core/StorageEstimate.h"

#include <algorithm>
#include <cmath>

namespace mondrel {
namespace {

constexpr double kBitsToBytes = 0.125;
constexpr double kSecondsPerHour = 3600.0;
constexpr double kOneOver1024 = 0.0009765625;
// A channel's audio: 26200/3 bytes a second for an hour, in binary Mbyte,
// computed in double. The third is rounded up, which leaves the hour one unit
// in the last place above 31,440,000 bytes (29.9835205078125 Mbyte).
constexpr double kAudioAllowance = 29.983520507812504;
constexpr double kPercent = 100.0;
constexpr double kDecimalToBinary = 0.9765625;  // 1000 / 1024
constexpr double kReserveBelow500 = 7.0;
constexpr double kReserveFrom500 = 8.0;
constexpr double kMbytePerGbyte = 1024.0;

float ToSingle(double value) { return static_cast<float>(value); }

}  // namespace

double RecordedHoursPerDay(double hoursPerDay, double recordingPercent) {
    return hoursPerDay * recordingPercent / kPercent;
}

ChannelVolume EstimateChannelVolume(std::int32_t bitRate, bool audio, double recordedHours) {
    const float video = ToSingle(bitRate * kBitsToBytes * kSecondsPerHour * kOneOver1024);
    const float hour = audio ? ToSingle(video + kAudioAllowance) : video;
    const float day = ToSingle(hour * recordedHours * kOneOver1024);
    return {hour, day};
}

void AccumulateVolume(ChannelVolume& total, ChannelVolume channel) {
    total.hour = ToSingle(static_cast<double>(channel.hour) + total.hour);
    total.day = ToSingle(static_cast<double>(channel.day) + total.day);
}

DiskEstimate EstimateDisk(std::int32_t hddSize, ChannelVolume total, std::int32_t dataDisks) {
    DiskEstimate disk;
    const float capacity = ToSingle(hddSize * kDecimalToBinary * kDecimalToBinary * kDecimalToBinary);
    const double reserve = hddSize < kLargeDiskFrom ? kReserveBelow500 : kReserveFrom500;
    const float usable = std::max(ToSingle(capacity - reserve), 0.0f);
    disk.capacity = ToSingle(static_cast<double>(capacity) * dataDisks);
    disk.usable = ToSingle(static_cast<double>(usable) * dataDisks);
    // A disk with no usable space is full from the start, whatever the channels record.
    if (disk.usable == 0.0f) {
        disk.fullHours = 0.0f;
        disk.fullDays = 0.0f;
        return disk;
    }
    if (total.hour != 0.0f) {
        disk.fullHours = ToSingle(disk.usable * kMbytePerGbyte / total.hour);
    }
    if (total.day != 0.0f) {
        const float days = ToSingle(disk.usable / static_cast<double>(total.day));
        // Channels that record for moments a day may take longer to fill the
        // disk than single precision holds: such a disk never fills either.
        if (std::isfinite(days)) disk.fullDays = days;
    }
    return disk;
}

std::optional<EstimateResult> StorageEstimate(std::span<const ChannelInput> channels, int channelCount,
                                              std::int32_t hddSize) {
    const auto count = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(channelCount, 0)), 0, channels.size());
    const auto inUse = channels.first(count);
    EstimateResult result;
    result.hourVolume.assign(inUse.size(), 0.0f);
    result.dayVolume.assign(inUse.size(), 0.0f);
    for (std::size_t k = 0; k < inUse.size(); ++k) {
        if (!inUse[k].included) continue;
        const ChannelVolume volume = EstimateChannelVolume(inUse[k].bitRate, inUse[k].audio);
        result.hourVolume[k] = volume.hour;
        result.dayVolume[k] = volume.day;
        ++result.includedCount;
    }
    if (result.includedCount == 0) return std::nullopt;

    ChannelVolume total;
    for (std::size_t k = 0; k < inUse.size(); ++k) {
        AccumulateVolume(total, {result.hourVolume[k], result.dayVolume[k]});
    }
    result.totalHour = total.hour;
    result.totalDay = total.day;
    result.disk = EstimateDisk(hddSize, total);
    return result;
}

}  // namespace mondrel
