#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "plan/figures/PlanTotals.h"
#include "plan/figures/RecorderFigures.h"
#include "plan/read/PlanReader.h"
#include "tests/support/StartFigures.h"

namespace mondrel {
namespace {

using testing::kStartFigures;

PlannedRecorder Recorder(std::int32_t count, std::int32_t bitRate, bool audio, std::int32_t hddSize,
                         std::optional<double> retentionDays = std::nullopt) {
    PlannedRecorder recorder;
    recorder.channels.push_back({std::nullopt, bitRate, audio, count, nullptr, nullptr});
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
    EXPECT_EQ(figures.channels[0].hour, kStartFigures.channelHour);
    EXPECT_EQ(figures.channels[0].day, kStartFigures.channelDay);
    EXPECT_EQ(figures.channels[0].planned, &recorder.channels[0]);
    EXPECT_EQ(Totals(figures), testing::StartTotals());
    EXPECT_EQ(figures.keepsRetention, std::nullopt);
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
    EXPECT_EQ(thirty.hddSizeNeeded, 541);

    // 499 GB shows 86.80 days but keeps a little less; 500 GB keeps fewer still.
    const RecorderFigures edge = FiguresOf(Recorder(1, 512, false, 250, 86.8));
    EXPECT_EQ(edge.hddSizeNeeded, 501);

    const RecorderFigures forever = FiguresOf(Recorder(1, 512, false, 250, 1e12));
    EXPECT_EQ(forever.hddSizeNeeded, std::nullopt);
}

struct ArrayCase {
    RaidLevel raid;
    std::int32_t count;
    std::int32_t hddSize;
    std::int32_t dataDisks;
    std::vector<std::string> disk;  // capacity, full record hours and days
    std::int32_t hddSizeNeeded;  // for a year
    std::optional<std::int32_t> disksNeeded;
};

// Sixteen channels at 32 Kbps with audio record the window's first figures an
// hour and a day. A 4000 GB disk holds 3725.29 binary GB, 3717.29 of them
// usable once its 8 GB are reserved: the array's capacity and usable space are
// those of its data disks, the hours 1024 × usable / the total an hour and the
// days usable / the total a day.
const ArrayCase kArrayCases[] = {
    // 4 × 3725.29 = 14901.16; 4 × 3717.29 = 14869.16 usable: 21605.27 hours, 900.22 days.
    {RaidLevel::None, 4, 4000, 4, {"14901.16", "21605.27", "900.22"}, 1627, 2},
    {RaidLevel::Raid0, 4, 4000, 4, {"14901.16", "21605.27", "900.22"}, 1627, 2},
    // One disk of data: 3717.29 usable, 225.05 days; no number of mirrors keeps a year.
    {RaidLevel::Raid1, 2, 4000, 1, {"3725.29", "5401.32", "225.05"}, 6482, std::nullopt},
    // 3 × 3717.29 = 11151.87 usable: 675.16 days; 3 disks (2 of data) keep a year.
    {RaidLevel::Raid5, 4, 4000, 3, {"11175.87", "16203.96", "675.16"}, 2167, 3},
    {RaidLevel::Raid6, 6, 4000, 4, {"14901.16", "21605.27", "900.22"}, 1627, 4},
    {RaidLevel::Raid10, 6, 4000, 3, {"11175.87", "16203.96", "675.16"}, 2167, 4},
    // 250 GB disks keep 7 GB each: 2 × (232.83 − 7) = 451.66 usable, 27.34 days;
    // a year takes 28 disks, 27 of them for data.
    {RaidLevel::Raid5, 3, 250, 2, {"465.66", "656.28", "27.34"}, 3246, 28},
};

TEST(RecorderFigures, EachRaidLevelRecordsOnItsDataDisks) {
    for (const ArrayCase& c : kArrayCases) {
        PlannedRecorder recorder = Recorder(16, 32, true, c.hddSize, 365.0);
        recorder.diskCount = c.count;
        recorder.raid = c.raid;
        const RecorderFigures figures = FiguresOf(recorder);
        const std::string which = "RAID " + std::string(RuleOf(c.raid).name) + " of " + std::to_string(c.count);
        std::vector<std::string> totals = {std::string(kStartFigures.totalHour), std::string(kStartFigures.totalDay)};
        totals.insert(totals.end(), c.disk.begin(), c.disk.end());
        EXPECT_EQ(figures.dataDisks, c.dataDisks) << which;
        EXPECT_EQ(Totals(figures), totals) << which;
        EXPECT_EQ(figures.hddSizeNeeded, c.hddSizeNeeded) << which;
        EXPECT_EQ(figures.disksNeeded, c.disksNeeded) << which;
    }
}

TEST(RecorderFigures, AScheduleShortensTheDayButNotTheHour) {
    // 4096 Kbps with audio is 1829.98 Mbyte an hour; 12 hours a day at 30 % are
    // 3.6 hours: 1829.98 × 3.6 / 1024 = 6.43 Gbyte a day, 102.94 for sixteen.
    // 8 disks of 4000 GB in RAID 6 keep 6 × 3717.29 = 22303.74 usable: 780.03
    // hours of recording, 216.67 days. For 30 days each of the 6 data disks
    // needs 562 GB, and 4 disks of 4000 GB (2 of data, 72.22 days) suffice.
    PlannedRecorder recorder = Recorder(16, 4096, true, 4000, 30.0);
    recorder.channels[0].schedule =
        std::make_shared<const RecordingSchedule>(RecordingSchedule{12.0, 30.0, "12", "30"});
    recorder.diskCount = 8;
    recorder.raid = RaidLevel::Raid6;
    const RecorderFigures figures = FiguresOf(recorder);
    EXPECT_EQ(figures.channels[0].hour, "1829.98");
    EXPECT_EQ(figures.channels[0].day, "6.43");
    EXPECT_EQ(figures.dataDisks, 6);
    EXPECT_THAT(Totals(figures), ::testing::ElementsAre("29279.74", "102.94", "22351.74", "780.03", "216.67"));
    EXPECT_EQ(figures.hddSizeNeeded, 562);
    EXPECT_EQ(figures.disksNeeded, 4);
}

TEST(RecorderFigures, OneDiskAllDayLongIsTheWindow) {
    // The defaults of the new keys, written out, change nothing.
    PlannedRecorder plain = Recorder(16, 32, true, 250, 30.0);
    PlannedRecorder written = plain;
    written.channels[0].schedule =
        std::make_shared<const RecordingSchedule>(RecordingSchedule{24.0, 100.0, "24", "100"});
    written.disksGiven = true;
    const RecorderFigures a = FiguresOf(plain);
    const RecorderFigures b = FiguresOf(written);
    EXPECT_EQ(Totals(a), Totals(b));
    EXPECT_EQ(Totals(a), testing::StartTotals());
    EXPECT_EQ(a.hddSizeNeeded, 541);
    EXPECT_EQ(a.disksNeeded, 3);  // 3 × 225.83 usable: 41.02 days
}

// The video a recorder's network brings in, in whole Kbps: each channel's
// bit rate as many times as its entry counts, whatever its schedule, without
// the audio allowance; shown in Mbps rounded in whole hundredths.
TEST(RecorderFigures, IncomingBandwidthCountsEveryChannelAtItsFullBitRate) {
    struct Case {
        const char* what;
        PlannedRecorder recorder;
        std::string incoming;
        bool over;
    };
    PlannedRecorder scheduled = Recorder(16, 3871, true, 250);
    scheduled.channels[0].schedule =
        std::make_shared<const RecordingSchedule>(RecordingSchedule{12.0, 30.0, "12", "30"});
    const auto withMost = [](PlannedRecorder recorder, double mbps) {
        recorder.maxIncomingMbps = mbps;
        return recorder;
    };
    const Case cases[] = {
        {"16 x 3871 Kbps", Recorder(16, 3871, true, 250), "61.94", false},
        {"a schedule does not lower it", scheduled, "61.94", false},
        {"nor does audio raise it", Recorder(16, 3871, false, 250), "61.94", false},
        {"1005 Kbps: hundredths rounded up from 5", Recorder(1, 1005, true, 250), "1.01", false},
        {"1004 Kbps", Recorder(1, 1004, true, 250), "1.00", false},
        {"100000 x 100000 Kbps", Recorder(100000, 100000, true, 250), "10000000.00", false},
        {"above its most", withMost(Recorder(16, 3871, true, 250), 50), "61.94", true},
        {"below its most", withMost(Recorder(16, 3871, true, 250), 62), "61.94", false},
        {"exactly its most: 61936 Kbps", withMost(Recorder(16, 3871, true, 250), 61.936), "61.94", false},
        {"a Kbps above it", withMost(Recorder(16, 3871, true, 250), 61.935), "61.94", true},
    };
    for (const Case& c : cases) {
        const RecorderFigures figures = FiguresOf(c.recorder);
        EXPECT_EQ(figures.incoming, c.incoming) << c.what;
        EXPECT_EQ(figures.overIncoming, c.over) << c.what;
    }
}

TEST(RecorderFigures, ThePlansIncomingBandwidthIsTheSumOfItsRecordersInKbps) {
    PlanTotals totals;
    for (const std::int32_t bitRate : {1005, 1005, 32}) {
        const PlannedRecorder recorder = Recorder(1, bitRate, true, 250);
        totals.Add(recorder, FiguresOf(recorder));
    }
    EXPECT_EQ(totals.Incoming(), "2.04");  // 2042 Kbps, where the recorders' texts add up to 2.05
}

// From its estimate on, a camera's channel is one of that bit rate.
TEST(RecorderFigures, ACameraRecordsAsAChannelOfItsEstimatedBitRate) {
    const auto figuresOf = [](std::string_view channel) {
        auto read = ReadPlan(R"({"recorders": [{"retention_days": 30, "channels": [)" + std::string(channel) + "]}]}");
        const Plan& plan = std::get<Plan>(read);
        return FiguresOf(plan.recorders[0]);
    };
    const RecorderFigures camera =
        figuresOf(R"({"resolution": "4MP", "codec": "h265", "fps": 15, "scene": "medium", "count": 16})");
    const RecorderFigures given = figuresOf(R"({"bit_rate_kbps": 3871, "count": 16})");
    EXPECT_EQ(Totals(camera), Totals(given));
    EXPECT_EQ(camera.channels[0].hour, given.channels[0].hour);
    EXPECT_EQ(camera.channels[0].day, given.channels[0].day);
    EXPECT_EQ(camera.hddSizeNeeded, given.hddSizeNeeded);
    EXPECT_EQ(camera.disksNeeded, given.disksNeeded);
    EXPECT_EQ(camera.incoming, "61.94");
}

}  // namespace
}  // namespace mondrel
