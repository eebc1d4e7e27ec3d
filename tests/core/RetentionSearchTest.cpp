#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Presets.h"
#include "core/RetentionSearch.h"
#include "core/StorageEstimate.h"

namespace mondrel {
namespace {

constexpr std::int32_t kLargestHddSize = std::numeric_limits<std::int32_t>::max();

ChannelVolume Total(int channels, std::int32_t bitRate, bool audio) {
    ChannelVolume total;
    for (int k = 0; k < channels; ++k) AccumulateVolume(total, EstimateChannelVolume(bitRate, audio));
    return total;
}

const ChannelVolume kOneAt512 = Total(1, 512, false);

double DaysOn(std::int32_t hddSize, ChannelVolume total, std::int32_t dataDisks = 1) {
    return *EstimateDisk(hddSize, total, dataDisks).fullDays;
}

double JustAbove(double days) { return std::nextafter(days, std::numeric_limits<double>::infinity()); }

TEST(HddSizeForRetention, FindsTheSmallestSizeForCommonTargets) {
    EXPECT_EQ(HddSizeForRetention(30.0, kOneAt512), 178);
    EXPECT_EQ(HddSizeForRetention(30.0, Total(16, 32, true)), 541);
    // 499 GB shows "86.80" days but keeps a little less than 86.80.
    EXPECT_EQ(HddSizeForRetention(86.80, kOneAt512), 501);
}

// The target is held against the computed days, not against their two-decimal text.
TEST(HddSizeForRetention, ATargetMetExactlyIsEnough) {
    for (const std::int32_t hddSize : {8, 80, 250, 498, 1000, 4000, 123456}) {
        const double days = DaysOn(hddSize, kOneAt512);
        EXPECT_EQ(HddSizeForRetention(days, kOneAt512), hddSize) << hddSize;
        EXPECT_EQ(HddSizeForRetention(JustAbove(days), kOneAt512), hddSize + 1) << hddSize;
    }
}

// From 499 to 500 GB the reserve grows by 1 GB and the days fall.
TEST(HddSizeForRetention, TheLargerReserveFrom500IsNeverChosenWhen499Does) {
    ASSERT_LT(DaysOn(500, kOneAt512), DaysOn(499, kOneAt512));
    EXPECT_EQ(HddSizeForRetention(DaysOn(500, kOneAt512), kOneAt512), 499);
    EXPECT_EQ(HddSizeForRetention(DaysOn(499, kOneAt512), kOneAt512), 499);
    EXPECT_EQ(HddSizeForRetention(JustAbove(DaysOn(499, kOneAt512)), kOneAt512), 501);
}

TEST(HddSizeForRetention, BeyondTheLargestSizeIsNotReachable) {
    const ChannelVolume busy = Total(32, kMaxBitRate, true);
    // Near the top, neighbouring sizes share one single-precision capacity.
    const double mostDays = DaysOn(kLargestHddSize, busy);
    const std::optional<std::int32_t> found = HddSizeForRetention(mostDays, busy);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(DaysOn(*found, busy), mostDays);
    EXPECT_LT(DaysOn(*found - 1, busy), mostDays);
    EXPECT_EQ(HddSizeForRetention(JustAbove(mostDays), busy), std::nullopt);
    EXPECT_EQ(HddSizeForRetention(1e12, kOneAt512), std::nullopt);
    EXPECT_EQ(HddSizeForRetention(std::nan(""), kOneAt512), std::nullopt);
}

// Channels that record nothing never fill a disk with usable space: 8 GB is
// the first size whose capacity exceeds the 7 GB reserve.
TEST(HddSizeForRetention, ChannelsRecordingNothingNeedOnlyUsableSpace) {
    EXPECT_EQ(HddSizeForRetention(1.0, ChannelVolume{}), 8);
    EXPECT_EQ(HddSizeForRetention(1e30, ChannelVolume{}), 8);
    EXPECT_EQ(HddSizeForRetention(1e-30, kOneAt512), 8);
}

// With several data disks the size is searched for each disk of the array.
TEST(HddSizeForRetention, SearchesTheSizeOfEachDataDisk) {
    // 36 GB: 6 × (33.53 − 7) = 159.16 GB usable, 30.19 days at 5.27 GB a day; 35 GB keeps 29.08.
    EXPECT_EQ(HddSizeForRetention(30.0, kOneAt512, 6), 36);
    // The reserve is kept on every data disk: four 499 GB disks keep more days than four of 500 GB.
    EXPECT_EQ(HddSizeForRetention(DaysOn(500, kOneAt512, 4), kOneAt512, 4), 499);
}

constexpr std::int32_t k250Gb = 250;

TEST(DiskCountForRetention, ATargetMetExactlyIsEnough) {
    for (const std::int32_t count : {1, 2, 7, 100}) {
        const double days = DaysOn(k250Gb, kOneAt512, count);
        EXPECT_EQ(DiskCountForRetention(days, kOneAt512, k250Gb, RaidLevel::None), count) << count;
        EXPECT_EQ(DiskCountForRetention(JustAbove(days), kOneAt512, k250Gb, RaidLevel::None), count + 1) << count;
        // RAID 5 needs one disk more for the same data disks, and 3 at least.
        EXPECT_EQ(DiskCountForRetention(days, kOneAt512, k250Gb, RaidLevel::Raid5), std::max(count + 1, 3)) << count;
    }
}

TEST(DiskCountForRetention, NeverFewerDisksThanTheLevelAllows) {
    const double aMinute = 1.0 / 24 / 60;
    EXPECT_EQ(DiskCountForRetention(aMinute, kOneAt512, k250Gb, RaidLevel::None), 1);
    EXPECT_EQ(DiskCountForRetention(aMinute, kOneAt512, k250Gb, RaidLevel::Raid0), 1);
    EXPECT_EQ(DiskCountForRetention(aMinute, kOneAt512, k250Gb, RaidLevel::Raid1), 2);
    EXPECT_EQ(DiskCountForRetention(aMinute, kOneAt512, k250Gb, RaidLevel::Raid5), 3);
    EXPECT_EQ(DiskCountForRetention(aMinute, kOneAt512, k250Gb, RaidLevel::Raid6), 4);
    EXPECT_EQ(DiskCountForRetention(aMinute, kOneAt512, k250Gb, RaidLevel::Raid10), 4);
    // Channels that record nothing never fill the fewest disks either.
    EXPECT_EQ(DiskCountForRetention(1e30, ChannelVolume{}, k250Gb, RaidLevel::Raid6), 4);
}

TEST(DiskCountForRetention, Raid10GrowsByPairs) {
    const double daysOnFour = DaysOn(k250Gb, kOneAt512, 2);
    EXPECT_EQ(DiskCountForRetention(daysOnFour, kOneAt512, k250Gb, RaidLevel::Raid10), 4);
    EXPECT_EQ(DiskCountForRetention(JustAbove(daysOnFour), kOneAt512, k250Gb, RaidLevel::Raid10), 6);
    EXPECT_EQ(DiskCountForRetention(DaysOn(k250Gb, kOneAt512, 50), kOneAt512, k250Gb, RaidLevel::Raid10), 100);
}

TEST(DiskCountForRetention, BeyondTheMostDisksIsNotReachable) {
    const double mostDays = DaysOn(k250Gb, kOneAt512, kMostDisks);
    EXPECT_EQ(DiskCountForRetention(mostDays, kOneAt512, k250Gb, RaidLevel::None), kMostDisks);
    EXPECT_EQ(DiskCountForRetention(JustAbove(mostDays), kOneAt512, k250Gb, RaidLevel::None), std::nullopt);
    EXPECT_EQ(DiskCountForRetention(DaysOn(k250Gb, kOneAt512, kMostDisks / 2), kOneAt512, k250Gb, RaidLevel::Raid10),
              kMostDisks);
    // RAID 1 keeps one disk of data however many mirrors it has.
    EXPECT_EQ(DiskCountForRetention(JustAbove(DaysOn(k250Gb, kOneAt512)), kOneAt512, k250Gb, RaidLevel::Raid1),
              std::nullopt);
    // Disks without usable space keep nothing, however many.
    EXPECT_EQ(DiskCountForRetention(1e-30, kOneAt512, 7, RaidLevel::None), std::nullopt);
}

}  // namespace
}  // namespace mondrel
