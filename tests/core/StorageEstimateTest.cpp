/*
 * Checks the storage calculation from a channel's bit rate to the time the disks take to fill,
 * both as text with two decimals and as exact float values. The parameterised cases call the
 * overload that takes a vector of channels and returns an optional result. RecordedSteps drives
 * the overload that fetches inputs and hands out figures through callbacks, so the order of those
 * calls can be compared. Other tests call the channel volume, recorded hours, disk estimate and
 * running total directly. Floats are compared with EXPECT_EQ, so a change in precision or in the
 * order of rounding fails even where two decimals would hide it.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/FormatFixed2.h"
#include "core/StorageEstimate.h"
#include "tests/support/StartFigures.h"

namespace mondrel {
namespace {

// One calculation as the result labels show it.
struct Shown {
    // The views own no text. The strings behind them must outlive the test parameters, which
    // string literals do.
    std::string_view hour, day, totalHour, totalDay, capacity, fullHours, fullDays;
};

// The window's first calculation.
constexpr Shown StartShown() {
    // The initialiser below is positional and every member is a string_view, so swapping two
    // figures would still compile and merely compare the wrong texts.
    const testing::StartFigures& f = testing::kStartFigures;
    return {f.channelHour, f.channelDay, f.totalHour, f.totalDay, f.capacity, f.fullHours, f.fullDays};
}

// An empty optional means that the disk never fills, which is different from 0.00, the result when
// there is no usable space.
std::string OrUnlimited(const std::optional<float>& value) { return value ? FormatFixed2(*value) : "(never full)"; }

// The figures follow from Kbps × 3600 / 8 / 1024 Mbyte per hour. At 2048 Kbps that is 900.00, and
// 900 × 24 / 1024 gives 21.09 Gbyte a day. A 750 GB disk holds 750 × 10^9 / 2^30 = 698.49, less a
// reserve of 8, so it fills in 690.49 × 1024 / 900 = 785.63 hours, or 32.73 days.
struct EstimateCase {
    const char* name;
    std::vector<ChannelInput> channels;
    std::int32_t hddSize;
    Shown expected;  // hour and day are those of the first channel
};

// The pair at 499 and 500 GB brackets the step in the reserve from 7 to 8: the larger disk fills
// slightly sooner, 2082.87 hours against 2083.18. The 64 Kbps case gives 28.125, which must show
// as 28.13; rounding halves to even would give 28.12. Without data the disk never fills if usable
// space remains, yet shows 0.00 if the reserve takes it all.
class StorageEstimateExamples : public ::testing::TestWithParam<EstimateCase> {};

TEST_P(StorageEstimateExamples, ShowTheVendorFigures) {
    const EstimateCase& c = GetParam();
    const auto result = StorageEstimate(c.channels, static_cast<int>(c.channels.size()), c.hddSize);
    // Stops the case here when there is no result, since the lines below dereference the optional.
    ASSERT_TRUE(result.has_value());
    // Only the first channel is compared, which is enough because the cases build their channels
    // as identical copies.
    EXPECT_EQ(FormatFixed2(result->hourVolume[0]), c.expected.hour);
    EXPECT_EQ(FormatFixed2(result->dayVolume[0]), c.expected.day);
    EXPECT_EQ(FormatFixed2(result->totalHour), c.expected.totalHour);
    EXPECT_EQ(FormatFixed2(result->totalDay), c.expected.totalDay);
    EXPECT_EQ(FormatFixed2(result->disk.capacity), c.expected.capacity);
    EXPECT_EQ(OrUnlimited(result->disk.fullHours), c.expected.fullHours);
    EXPECT_EQ(OrUnlimited(result->disk.fullDays), c.expected.fullDays);
}

// Makes identical channels that are all included; tests that need one excluded clear its flag
// afterwards.
std::vector<ChannelInput> Channels(int count, std::int32_t bitRate, bool audio) {
    return std::vector<ChannelInput>(static_cast<std::size_t>(count), ChannelInput{true, bitRate, audio});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Examples, StorageEstimateExamples,
    ::testing::Values(
        EstimateCase{"SixteenAt32WithAudio", Channels(16, 32, true), 250, StartShown()},
        EstimateCase{"OneAt2048On750", Channels(1, 2048, false), 750,
                     {"900.00", "21.09", "900.00", "21.09", "698.49", "785.63", "32.73"}},
        EstimateCase{"ExactHalfRoundsUp", Channels(1, 448, false), 120,
                     {"196.88", "4.61", "196.88", "4.61", "111.76", "544.88", "22.70"}},
        EstimateCase{"AudioOn80", Channels(1, 1024, true), 80,
                     {"479.98", "11.25", "479.98", "11.25", "74.51", "144.02", "6.00"}},
        EstimateCase{"ReserveSevenBelow500", Channels(1, 512, false), 499,
                     {"225.00", "5.27", "225.00", "5.27", "464.73", "2083.18", "86.80"}},
        EstimateCase{"ReserveEightFrom500", Channels(1, 512, false), 500,
                     {"225.00", "5.27", "225.00", "5.27", "465.66", "2082.87", "86.79"}},
        EstimateCase{"DiskSmallerThanReserve", Channels(1, 512, false), 7,
                     {"225.00", "5.27", "225.00", "5.27", "6.52", "0.00", "0.00"}},
        EstimateCase{"Exactly28125", Channels(1, 64, false), 250,
                     {"28.13", "0.66", "28.13", "0.66", "232.83", "8222.24", "342.59"}},
        EstimateCase{"NegativeDisk", Channels(1, 32, true), -5,
                     {"44.05", "1.03", "44.05", "1.03", "-4.66", "0.00", "0.00"}},
        EstimateCase{"NoDataNeverFills", Channels(2, 0, false), 250,
                     {"0.00", "0.00", "0.00", "0.00", "232.83", "(never full)", "(never full)"}},
        EstimateCase{"NoDataOnADiskWithoutSpace", Channels(1, 0, false), 0,
                     {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
        EstimateCase{"NoDataOnADiskSmallerThanItsReserve", Channels(1, 0, false), 7,
                     {"0.00", "0.00", "0.00", "0.00", "6.52", "0.00", "0.00"}}),
    [](const auto& tested) { return std::string(tested.param.name); });
// clang-format on

TEST(StorageEstimate, FollowsTheSinglePrecisionSteps) {
    // 32 Kbps is exactly 14.0625 Mbyte per hour; audio adds the allowance in
    // double and rounds once to single.
    const ChannelVolume video = EstimateChannelVolume(32, false);
    // 32 × 3600 / 8 / 1024 is 14.0625, which a float holds without rounding.
    EXPECT_EQ(video.hour, 14.0625f);
    const ChannelVolume withAudio = EstimateChannelVolume(1024, true);
    // The video part is 1024 × 3600 / 8 / 1024 = 450, so the audio allowance accounts for the
    // remaining 29.98 Mbyte.
    EXPECT_EQ(withAudio.hour, 479.9835205078125f);
    EXPECT_EQ(EstimateDisk(250, {1.0f, 1.0f}).capacity, 232.8306427001953125f);
}

TEST(StorageEstimate, ADayHoldsTheHoursAChannelRecords) {
    // 12 hours a day, 30 % of them: 3.6 hours of 1829.98 Mbyte, 6.43 Gbyte a day.
    EXPECT_EQ(RecordedHoursPerDay(12.0, 30.0), 3.6);
    // The third argument is the recorded hours per day. It scales the day figure alone: 1829.98 ×
    // 3.6 / 1024 = 6.43, while the hour figure stays that of a full hour.
    const ChannelVolume part = EstimateChannelVolume(4096, true, RecordedHoursPerDay(12.0, 30.0));
    EXPECT_EQ(part.hour, 1829.9835205078125f);
    EXPECT_EQ(part.day, 6.43353557586669921875f);
    // All day long is the window's day, exactly.
    EXPECT_EQ(RecordedHoursPerDay(24.0, 100.0), kHoursPerDay);
    // Leaving the argument out must give the same float as passing a full day.
    EXPECT_EQ(EstimateChannelVolume(4096, true, RecordedHoursPerDay(24.0, 100.0)).day,
              EstimateChannelVolume(4096, true).day);
}

// A second a day: 10000 disks would take more days to fill than a float holds.
TEST(StorageEstimate, DaysBeyondSinglePrecisionNeverFill) {
    // The day volume is 14.0625 × 1e-37 / 1024, about 1.4e-39. That is a subnormal float, but
    // still above zero.
    const ChannelVolume moments = EstimateChannelVolume(32, false, 1e-37);
    // A day volume of zero would also give no fill time, so this guard makes sure that the
    // overflow is what gets tested.
    ASSERT_GT(moments.day, 0.0f);
    const DiskEstimate disk = EstimateDisk(4000, moments, 10000);
    // About 3.7e7 Gbyte divided by 1.4e-39 is near 2.7e46 days, beyond the float limit of about
    // 3.4e38. The hours, near 2.7e9, still fit.
    EXPECT_EQ(disk.fullDays, std::nullopt);
    EXPECT_TRUE(disk.fullHours.has_value());
}

TEST(StorageEstimate, DataDisksEachKeepTheirReserve) {
    // 4000 GB: 3725.290283203125 GB, 3717.290283203125 once 8 GB are reserved.
    const DiskEstimate six = EstimateDisk(4000, {1.0f, 1.0f}, 6);
    EXPECT_EQ(six.capacity, 22351.7421875f);  // 6 × 3725.29
    EXPECT_EQ(six.usable, 22303.7421875f);  // 6 × 3717.29, not 6 × 3725.29 − 8
    const DiskEstimate one = EstimateDisk(4000, {1.0f, 1.0f}, 1);
    EXPECT_EQ(one.capacity, 3725.290283203125f);
    EXPECT_EQ(one.usable, 3717.290283203125f);
    // One such disk holds 6.52 against a reserve of 7. Its usable space stops at zero, so a
    // thousand of them add up to zero and not to a negative amount.
    EXPECT_EQ(EstimateDisk(7, {1.0f, 1.0f}, 1000).usable, 0.0f);
}

TEST(StorageEstimate, AccumulatesTotalsInSinglePrecisionStepByStep) {
    // 2^24 + 1 is not a float: a running single total loses every added 1,
    // where a sum in double rounded once would keep them.
    ChannelVolume total{16777216.0f, 0.0f};
    // Each step computes 2^24 + 1, which lies halfway between two floats and rounds back to 2^24.
    // A sum in double would end at 16777220, which a float can hold.
    for (int i = 0; i < 4; ++i) AccumulateVolume(total, {1.0f, 0.0f});
    EXPECT_EQ(total.hour, 16777216.0f);
}

TEST(StorageEstimate, ExcludedChannelsCountZeroAndNoneGivesNoResult) {
    std::vector<ChannelInput> channels = Channels(4, 32, true);
    channels[1].included = false;
    const auto result = StorageEstimate(channels, 4, 250);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->includedCount, 3);
    // An excluded channel keeps its place with a zero, so positions in the result still match
    // channel numbers.
    EXPECT_EQ(result->hourVolume[1], 0.0f);
    EXPECT_EQ(result->dayVolume[1], 0.0f);
    // Three times the unrounded 44.046 is 132.138. Adding the displayed 44.05 three times would
    // give 132.15 instead.
    EXPECT_EQ(FormatFixed2(result->totalHour), "132.14");

    for (auto& channel : channels) channel.included = false;
    EXPECT_FALSE(StorageEstimate(channels, 4, 250).has_value());
}

TEST(StorageEstimate, LooksOnlyAtChannelsBelowTheCount) {
    std::vector<ChannelInput> channels = Channels(8, 32, true);
    for (std::size_t k = 0; k < 4; ++k) channels[k].included = false;
    // Channels 4 to 7 are included here but lie at or above the count, so the estimate still finds
    // nothing to calculate.
    EXPECT_FALSE(StorageEstimate(channels, 4, 250).has_value());
    const auto result = StorageEstimate(channels, 8, 250);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->hourVolume.size(), 8u);
}

// Records the order in which an estimate reads its inputs and puts its figures.
class RecordedSteps final : public EstimateSteps {
public:
    // Needs one flag for each channel that the estimate will read, because ReadChannel indexes the
    // vector without a bounds check.
    explicit RecordedSteps(std::vector<bool> included) : included_(std::move(included)) {}

    ChannelInput ReadChannel(int channel) override {
        steps.push_back("read " + std::to_string(channel));
        return {.included = included_[static_cast<std::size_t>(channel)], .bitRate = 32, .audio = false};
    }
    // Notes the channel number and leaves out the volume, as the test using this class compares
    // order and not amounts.
    void PutChannel(int channel, ChannelVolume) override { steps.push_back("put " + std::to_string(channel)); }
    void PutTotals(ChannelVolume) override { steps.push_back("totals"); }
    std::int32_t ReadHddSize() override {
        steps.push_back("read size");
        return 250;
    }
    void PutDisk(const DiskEstimate&) override { steps.push_back("disk"); }

    std::vector<std::string> steps;

private:
    std::vector<bool> included_;
};

// An excluded channel is read but not put, so "read 1" is followed directly by "read 2". With no
// channel included the estimate returns false after the last read, without totals and without
// asking for the disk size.
TEST(StorageEstimate, PutsEachFigureBeforeReadingFurther) {
    RecordedSteps some({true, false, true});
    EXPECT_TRUE(StorageEstimate(3, some));
    EXPECT_EQ(some.steps, (std::vector<std::string>{"read 0", "put 0", "read 1", "read 2", "put 2", "totals",
                                                    "read size", "disk"}));

    RecordedSteps none({false, false});
    EXPECT_FALSE(StorageEstimate(2, none));
    EXPECT_EQ(none.steps, (std::vector<std::string>{"read 0", "read 1"}));
}

}  // namespace
}  // namespace mondrel
