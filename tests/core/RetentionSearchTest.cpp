#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "RetentionSearch.h"
#include "Presets.h"
#include "StorageEstimate.h"

namespace mondrel {
namespace {

constexpr std::int32_t kLargestHddSize = std::numeric_limits<std::int32_t>::max();

ChannelVolume Total(int channels, std::int32_t bitRate, bool audio) {
    ChannelVolume total;
    for (int k = 0; k < channels; ++k) AccumulateVolume(total, EstimateChannelVolume(bitRate, audio));
    return total;
}

const ChannelVolume kOneAt512 = Total(1, 512, false);

double DaysOn(std::int32_t hddSize, ChannelVolume total) { return *EstimateDisk(hddSize, total).fullDays; }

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

}  // namespace
}  // namespace mondrel
