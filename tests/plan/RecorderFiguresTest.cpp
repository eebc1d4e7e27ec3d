#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RecorderFigures.h"

namespace mondrel {
namespace {

PlannedRecorder Recorder(std::int32_t count, std::int32_t bitRate, bool audio, std::int32_t hddSize,
                         std::optional<double> retentionDays = std::nullopt) {
    PlannedRecorder recorder;
    recorder.channels.push_back({std::nullopt, bitRate, audio, count});
    recorder.hddSize = hddSize;
    recorder.retentionDays = retentionDays;
    return recorder;
}

std::vector<std::string> Totals(const RecorderFigures& figures) {
    return {figures.totalHour, figures.totalDay, figures.capacity, figures.fullHours.value_or("never"),
            figures.fullDays.value_or("never")};
}

TEST(RecorderFigures, SixteenChannelsAt32KbpsWithAudioOn250GbShowTheWindowsFigures) {
    const PlannedRecorder recorder = Recorder(16, 32, true, 250);
    const RecorderFigures figures = FiguresOf(recorder);
    EXPECT_EQ(figures.channelCount, 16u);
    // The sixteen channels are one entry of the plan, whose figures each of them shows.
    ASSERT_EQ(figures.channels.size(), 1u);
    EXPECT_EQ(figures.channels[0].hour, "44.05");
    EXPECT_EQ(figures.channels[0].day, "1.03");
    EXPECT_EQ(figures.channels[0].planned, &recorder.channels[0]);
    EXPECT_THAT(Totals(figures), ::testing::ElementsAre("704.74", "16.52", "232.83", "328.14", "13.67"));
    EXPECT_EQ(figures.retentionDays, std::nullopt);
    EXPECT_EQ(figures.hddSizeNeeded, std::nullopt);
}

TEST(RecorderFigures, TheReserveGrowsAt500Gb) {
    EXPECT_THAT(Totals(FiguresOf(Recorder(1, 512, false, 499))),
                ::testing::ElementsAre("225.00", "5.27", "464.73", "2083.18", "86.80"));
    EXPECT_THAT(Totals(FiguresOf(Recorder(1, 512, false, 500))),
                ::testing::ElementsAre("225.00", "5.27", "465.66", "2082.87", "86.79"));
    EXPECT_THAT(Totals(FiguresOf(Recorder(1, 512, false, 7))),
                ::testing::ElementsAre("225.00", "5.27", "6.52", "0.00", "0.00"));
}

TEST(RecorderFigures, ARetentionTargetGivesTheHddSizeThatKeepsIt) {
    const RecorderFigures thirty = FiguresOf(Recorder(16, 32, true, 250, 30.0));
    EXPECT_EQ(thirty.retentionDays, "30");
    EXPECT_EQ(thirty.hddSizeNeeded, 541);

    // 499 GB shows 86.80 days but keeps a little less; 500 GB keeps fewer still.
    const RecorderFigures edge = FiguresOf(Recorder(1, 512, false, 250, 86.8));
    EXPECT_EQ(edge.retentionDays, "86.8");
    EXPECT_EQ(edge.hddSizeNeeded, 501);

    const RecorderFigures forever = FiguresOf(Recorder(1, 512, false, 250, 1e12));
    EXPECT_EQ(forever.retentionDays, "1e+12");
    EXPECT_EQ(forever.hddSizeNeeded, std::nullopt);
}

}  // namespace
}  // namespace mondrel
