#include "core/StorageEstimate.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

// An estimate of channels given as a list, its figures gathered in one result.
class CollectedEstimate final : public EstimateSteps {
public:
    CollectedEstimate(std::span<const ChannelInput> channels, std::int32_t hddSize)
        : channels_(channels), hddSize_(hddSize) {
        result_.hourVolume.assign(channels.size(), 0.0f);
        result_.dayVolume.assign(channels.size(), 0.0f);
    }

    ChannelInput ReadChannel(int channel) override { return channels_[static_cast<std::size_t>(channel)]; }
    void PutChannel(int channel, ChannelVolume volume) override {
        result_.hourVolume[static_cast<std::size_t>(channel)] = volume.hour;
        result_.dayVolume[static_cast<std::size_t>(channel)] = volume.day;
        ++result_.includedCount;
    }
    void PutTotals(ChannelVolume total) override {
        result_.totalHour = total.hour;
        result_.totalDay = total.day;
    }
    std::int32_t ReadHddSize() override { return hddSize_; }
    void PutDisk(const DiskEstimate& disk) override { result_.disk = disk; }

    EstimateResult Result() && { return std::move(result_); }

private:
    std::span<const ChannelInput> channels_;
    std::int32_t hddSize_;
    EstimateResult result_;
};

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

bool StorageEstimate(int channelCount, EstimateSteps& steps) {
    ChannelVolume total;
    int included = 0;
    for (int k = 0; k < channelCount; ++k) {
        const ChannelInput input = steps.ReadChannel(k);
        // A channel that does not take part would add exactly 0 to the totals.
        if (!input.included) continue;
        const ChannelVolume volume = EstimateChannelVolume(input.bitRate, input.audio);
        steps.PutChannel(k, volume);
        AccumulateVolume(total, volume);
        ++included;
    }
    if (included == 0) return false;
    steps.PutTotals(total);
    steps.PutDisk(EstimateDisk(steps.ReadHddSize(), total));
    return true;
}

std::optional<EstimateResult> StorageEstimate(std::span<const ChannelInput> channels, int channelCount,
                                              std::int32_t hddSize) {
    const auto count = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(channelCount, 0)), 0, channels.size());
    CollectedEstimate collected(channels.first(count), hddSize);
    if (!StorageEstimate(static_cast<int>(count), collected)) return std::nullopt;
    return std::move(collected).Result();
}

}  // namespace mondrel
