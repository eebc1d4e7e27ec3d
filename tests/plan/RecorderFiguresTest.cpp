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

// One channel at 50000 Kbps without audio: 514.98 Gbyte a day, which writes
// 201.83 TB a year on a disk of its own.
PlannedRecorder FiftyMbps(std::optional<double> retentionDays = std::nullopt) {
    return Recorder(1, 50000, false, 4000, retentionDays);
}

PlannedRecorder WithDisks(PlannedRecorder recorder, RaidLevel raid, std::int32_t count, std::int32_t hotSpares = 0) {
    recorder.disksGiven = true;
    recorder.raid = raid;
    recorder.diskCount = count;
    recorder.hotSpares = hotSpares;
    return recorder;
}

PlannedRecorder WithBays(PlannedRecorder recorder, std::int32_t bays) {
    recorder.bays = bays;
    return recorder;
}

PlannedRecorder RatedFor(PlannedRecorder recorder, std::int32_t workload) {
    recorder.workload = workload;
    return recorder;
}

struct BuyCase {
    const char* what;
    PlannedRecorder recorder;
    std::string writes;  // TB a year on each disk
    bool overWorkload;
    std::int32_t baysUsed;
    bool overBays;
    std::optional<std::int32_t> disksToBuy;
    std::optional<std::int32_t> suggestedSize;
};

// 30 days of 514.98 Gbyte take 2 disks of 10000 GB (20 TB raw, each writing
// 100.92 TB a year) or 1 of 18000 GB or more (201.83 TB a year): see
// TheOptionsOfEachSize below.
const BuyCase kBuyCases[] = {
    {"one disk at 50000 Kbps is over a surveillance drive's 180 TB a year", FiftyMbps(), "201.83", true, 1, false, 1,
     std::nullopt},
    {"and within an enterprise drive's 550", RatedFor(FiftyMbps(), 550), "201.83", false, 1, false, 1, std::nullopt},
    {"RAID 6 of 8 shares the writes among its 6 data disks", WithDisks(FiftyMbps(), RaidLevel::Raid6, 8), "33.64",
     false, 8, false, 8, std::nullopt},
    {"three mirrors each write it all", WithDisks(FiftyMbps(), RaidLevel::Raid1, 3), "201.83", true, 3, false, 3,
     std::nullopt},
    {"hot spares take bays and are bought, and write nothing",
     WithBays(WithDisks(FiftyMbps(), RaidLevel::Raid6, 8, 2), 9), "33.64", false, 10, true, 10, std::nullopt},
    {"bays that hold the disks and spares", WithBays(WithDisks(FiftyMbps(), RaidLevel::Raid6, 8, 2), 10), "33.64",
     false, 10, false, 10, std::nullopt},
    // 6 disks of 4000 GB in RAID 5 keep 30 days.
    {"with a target, the disks needed of the recorder's size and the spares are bought",
     WithDisks(FiftyMbps(30.0), RaidLevel::Raid5, 3, 1), "100.92", false, 4, false, 7, 10000},
    {"a three-way mirror needs 2 disks for a target it keeps",
     WithDisks(Recorder(1, 512, false, 4000, 30.0), RaidLevel::Raid1, 3), "2.07", false, 3, false, 2, 1000},
    {"a target that no number of disks keeps", WithDisks(FiftyMbps(1e12), RaidLevel::Raid6, 8, 2), "33.64", false, 10,
     false, std::nullopt, std::nullopt},
    // The fewest disks to buy win where they stay within the workload.
    {"the workload rules out a disk of 18000 GB and more", FiftyMbps(30.0), "201.83", true, 1, false, 5, 10000},
    {"an enterprise drive's workload allows it", RatedFor(FiftyMbps(30.0), 550), "201.83", false, 1, false, 5, 18000},
    // The bays rule out every option with more disks than the one suggested.
    {"two bays take the two disks of 10000 GB", WithBays(FiftyMbps(30.0), 2), "201.83", true, 1, false, 5, 10000},
    {"one bay takes no option within the workload", WithBays(FiftyMbps(30.0), 1), "201.83", true, 1, false, 5,
     std::nullopt},
};

TEST(RecorderFigures, WhatEachDiskWritesTheBaysAndTheDisksToBuy) {
    for (const BuyCase& c : kBuyCases) {
        const RecorderFigures figures = FiguresOf(c.recorder);
        EXPECT_EQ(figures.writes, c.writes) << c.what;
        EXPECT_EQ(figures.overWorkload, c.overWorkload) << c.what;
        EXPECT_EQ(figures.baysUsed, c.baysUsed) << c.what;
        EXPECT_EQ(figures.overBays, c.overBays) << c.what;
        EXPECT_EQ(figures.disksToBuy, c.disksToBuy) << c.what;
        EXPECT_EQ(figures.suggestedSize, c.suggestedSize) << c.what;
        EXPECT_EQ(figures.options.size(), c.recorder.retentionDays ? kDefaultDiskSizes.size() : 0u) << c.what;
    }
}

std::string OptionText(const DiskOption& option) {
    if (!option.disks) return std::to_string(option.sizeGb) + ": not reachable";
    return std::to_string(option.sizeGb) + ": " + std::to_string(*option.disks) + " to keep it, " +
           std::to_string(*option.toBuy) + " to buy, " + *option.rawTb + " TB, " + option.fullDays.value_or("never") +
           " days, " + *option.writes + (option.overWorkload ? " TB/year (over)" : " TB/year") +
           (option.fitsBays ? "" : ", more than the bays");
}

std::vector<std::string> OptionTexts(const RecorderFigures& figures) {
    std::vector<std::string> texts;
    for (const DiskOption& option : figures.options) texts.push_back(OptionText(option));
    return texts;
}

// 30 days of 514.98 Gbyte: a disk of S GB holds S × 0.93132 − 8 binary GB.
TEST(RecorderFigures, TheOptionsOfEachSize) {
    EXPECT_THAT(OptionTexts(FiguresOf(WithBays(FiftyMbps(30.0), 5))),
                ::testing::ElementsAre(
                    "1000: 17 to keep it, 17 to buy, 17.00 TB, 30.48 days, 11.87 TB/year, more than the bays",
                    "2000: 9 to keep it, 9 to buy, 18.00 TB, 32.41 days, 22.43 TB/year, more than the bays",
                    "3000: 6 to keep it, 6 to buy, 18.00 TB, 32.46 days, 33.64 TB/year, more than the bays",
                    "4000: 5 to keep it, 5 to buy, 20.00 TB, 36.09 days, 40.37 TB/year",
                    "6000: 3 to keep it, 3 to buy, 18.00 TB, 32.51 days, 67.28 TB/year",
                    "8000: 3 to keep it, 3 to buy, 24.00 TB, 43.36 days, 67.28 TB/year",
                    "10000: 2 to keep it, 2 to buy, 20.00 TB, 36.14 days, 100.92 TB/year",
                    "12000: 2 to keep it, 2 to buy, 24.00 TB, 43.37 days, 100.92 TB/year",
                    "14000: 2 to keep it, 2 to buy, 28.00 TB, 50.61 days, 100.92 TB/year",
                    "16000: 2 to keep it, 2 to buy, 32.00 TB, 57.84 days, 100.92 TB/year",
                    "18000: 1 to keep it, 1 to buy, 18.00 TB, 32.54 days, 201.83 TB/year (over)",
                    "20000: 1 to keep it, 1 to buy, 20.00 TB, 36.15 days, 201.83 TB/year (over)",
                    "22000: 1 to keep it, 1 to buy, 22.00 TB, 39.77 days, 201.83 TB/year (over)",
                    "24000: 1 to keep it, 1 to buy, 24.00 TB, 43.39 days, 201.83 TB/year (over)"));
    // RAID 5 of 3 at least, and a spare: 4000 GB takes 6 disks (5 of data), 7 to buy.
    const RecorderFigures raid5 =
        FiguresOf(WithDisks(FiftyMbps(30.0), RaidLevel::Raid5, 3, 1), std::vector<std::int32_t>{4000, 24000});
    EXPECT_THAT(OptionTexts(raid5),
                ::testing::ElementsAre("4000: 6 to keep it, 7 to buy, 28.00 TB, 36.09 days, 40.37 TB/year",
                                       "24000: 3 to keep it, 4 to buy, 96.00 TB, 86.77 days, 100.92 TB/year"));
    EXPECT_EQ(raid5.suggestedSize, 24000);
}

// A size that no number of disks reaches has no figures, and is never suggested.
TEST(RecorderFigures, ATargetNoSizeReaches) {
    const RecorderFigures figures = FiguresOf(FiftyMbps(1e12), std::vector<std::int32_t>{1000, 24000});
    EXPECT_THAT(OptionTexts(figures), ::testing::ElementsAre("1000: not reachable", "24000: not reachable"));
    for (const DiskOption& option : figures.options) {
        EXPECT_FALSE(option.overWorkload);
        EXPECT_FALSE(option.fitsBays);
    }
    EXPECT_EQ(figures.suggestedSize, std::nullopt);
    EXPECT_EQ(figures.disksToBuy, std::nullopt);
}

// A reading that wants neither the channels nor the disk options, as a
// report's summary, gets every other figure as they stand in full.
TEST(RecorderFigures, TheTotalsAloneLeaveOutTheChannelsAndTheDiskOptions) {
    const PlannedRecorder recorder = WithBays(WithDisks(FiftyMbps(30.0), RaidLevel::Raid5, 3, 1), 8);
    FixedTextCache texts;
    const RecorderFigures full = FiguresOf(recorder, texts);
    const RecorderFigures totals = FiguresOf(recorder, texts, {.channels = false, .diskOptions = false});
    EXPECT_TRUE(totals.channels.empty());
    EXPECT_TRUE(totals.options.empty());
    EXPECT_EQ(totals.suggestedSize, std::nullopt);
    EXPECT_EQ(full.suggestedSize, 10000);
    EXPECT_EQ(Totals(totals), Totals(full));
    EXPECT_EQ(totals.hddSizeNeeded, full.hddSizeNeeded);
    EXPECT_EQ(totals.disksNeeded, full.disksNeeded);
    EXPECT_EQ(totals.keepsRetention, full.keepsRetention);
    EXPECT_EQ(totals.writes, full.writes);
    EXPECT_EQ(totals.baysUsed, full.baysUsed);
    EXPECT_EQ(totals.disksToBuy, 7);
}

TEST(RecorderFigures, ThePlansDisksToBuyAreNoneWhenARecordersAreNone) {
    PlanTotals totals;
    for (const PlannedRecorder& recorder : {WithDisks(FiftyMbps(), RaidLevel::Raid6, 8, 2), FiftyMbps(30.0)}) {
        totals.Add(recorder, FiguresOf(recorder));
    }
    EXPECT_EQ(totals.DisksToBuy(), 15u);  // 8 and 2 spares, and 5 disks of 4000 GB to keep 30 days
    const PlannedRecorder never = FiftyMbps(1e12);
    totals.Add(never, FiguresOf(never));
    EXPECT_EQ(totals.DisksToBuy(), std::nullopt);
    totals.Add(FiftyMbps(), FiguresOf(FiftyMbps()));
    EXPECT_EQ(totals.DisksToBuy(), std::nullopt);
}

}  // namespace
}  // namespace mondrel
