/*
 * Compares two ways to the same figures: random recorders go once as JSON through ReadPlan and
 * FiguresOf, and once as clicks and edits through a simulated window. MakeRecorder draws the
 * recorder, PlanJson and SetInWindow each turn it into the input of one side, and the test then
 * compares the texts channel by channel and in total. No expected figures are written here: each
 * side is the measure of the other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "plan/figures/RecorderFigures.h"
#include "plan/read/PlanReader.h"
#include "plan/write/RecorderRows.h"
#include "tests/support/SimulatedWindow.h"

namespace mondrel::testing {
namespace {

// One channel as a user sets it in the window and as a plan writes it.
struct RandomChannel {
    // When set, resolutionIndex and fps describe the channel and bitRate goes unused; otherwise
    // bitRate does so alone. MakeRecorder fills all the fields either way.
    bool byResolution = false;
    int resolutionIndex = 0;
    int fps = 1;
    std::int32_t bitRate = 0;
    bool audio = true;
};

struct RandomRecorder {
    std::vector<RandomChannel> channels;
    std::int32_t hddSize = 250;
};

RandomRecorder MakeRecorder(std::mt19937& random) {
    const auto pick = [&](int lowest, int highest) {
        return std::uniform_int_distribution<int>(lowest, highest)(random);
    };
    RandomRecorder recorder;
    const int channels = pick(1, kChannelSlots);
    while (static_cast<int>(recorder.channels.size()) < channels) {
        RandomChannel channel;
        channel.byResolution = pick(0, 3) == 0;
        channel.resolutionIndex = pick(0, static_cast<int>(kResolutionNames.size()) - 1);
        channel.fps = pick(kLowestFps, kFpsCount);
        channel.bitRate = pick(0, 1) == 0 ? pick(kMinBitRate, kMaxBitRate) : pick(kMinBitRate, 2048);
        channel.audio = pick(0, 1) == 1;
        // Now and then a run of identical channels, which the plan writes once with a count.
        const int copies = pick(0, 4) == 0 ? pick(1, channels - static_cast<int>(recorder.channels.size())) : 1;
        // The copies were drawn from no more than the places left, so the loop ends at exactly the
        // wanted number: with 10 of 16 channels made, a run has at most 6.
        recorder.channels.insert(recorder.channels.end(), static_cast<std::size_t>(copies), channel);
    }
    const std::int32_t sizes[] = {pick(1, 600), pick(495, 505), pick(1, 5000),
                                  static_cast<std::int32_t>(std::uniform_int_distribution<std::int32_t>(
                                      1, std::numeric_limits<std::int32_t>::max())(random))};
    recorder.hddSize = sizes[pick(0, 3)];
    return recorder;
}

std::string ChannelJson(const RandomChannel& channel, std::size_t count) {
    std::string json = "{";
    if (channel.byResolution) {
        json += "\"resolution\": \"" +
                std::string(kResolutionNames[static_cast<std::size_t>(channel.resolutionIndex)]) +
                "\", \"fps\": " + std::to_string(channel.fps);
    } else {
        json += "\"bit_rate_kbps\": " + std::to_string(channel.bitRate);
    }
    json += channel.audio ? ", \"audio\": true" : ", \"audio\": false";
    return json + ", \"count\": " + std::to_string(count) + "}";
}

bool SameChannel(const RandomChannel& a, const RandomChannel& b) {
    // Compares the unused fields too, so two channels that write the same JSON can still land in
    // separate entries; the plan means the same either way.
    return a.byResolution == b.byResolution && a.resolutionIndex == b.resolutionIndex && a.fps == b.fps &&
           a.bitRate == b.bitRate && a.audio == b.audio;
}

// The recorder as a plan file, runs of identical channels as one entry with a count.
std::string PlanJson(const RandomRecorder& recorder) {
    std::string channels;
    // k moves by whole runs: for channels A, A, B the first pass counts 2 and writes one entry,
    // and the next starts at B with a run of 1.
    for (std::size_t k = 0; k < recorder.channels.size();) {
        std::size_t run = 1;
        while (k + run < recorder.channels.size() && SameChannel(recorder.channels[k], recorder.channels[k + run]))
            ++run;
        channels += (channels.empty() ? "" : ", ") + ChannelJson(recorder.channels[k], run);
        k += run;
    }
    return R"({"recorders": [{"disk_gb": )" + std::to_string(recorder.hddSize) + R"(, "channels": [)" + channels +
           "]}]}";
}

// The window has 4 to 32 channels in seven steps: the smallest count that
// holds the recorder, with the channels beyond it switched off.
void SetInWindow(SimulatedWindow& window, const RandomRecorder& recorder) {
    const int used = static_cast<int>(recorder.channels.size());
    // Relies on the table reaching kChannelSlots, the most channels MakeRecorder draws, so that a
    // count is found. For 13 channels it is 16, and channels 13 to 15, counted from 0, are clicked
    // off.
    const auto* count =
        std::find_if(std::begin(kChannelCounts), std::end(kChannelCounts), [&](int c) { return c >= used; });
    window.Click(kFirstCountButton + static_cast<int>(count - std::begin(kChannelCounts)));
    for (int k = used; k < *count; ++k) window.Click(ChannelCheck(k));
    for (int k = 0; k < used; ++k) {
        const RandomChannel& channel = recorder.channels[static_cast<std::size_t>(k)];
        if (channel.byResolution) {
            window.Choose(FpsPicker(k), channel.fps - kLowestFps);
            window.Choose(ResolutionPicker(k), channel.resolutionIndex);
        } else {
            window.Edit(BitRateBox(k), ToText(std::to_string(channel.bitRate)));
        }
        window.Choose(AudioPicker(k), channel.audio ? kAudioOnIndex : 0);
    }
    window.Edit(kHddSizePicker, ToText(std::to_string(recorder.hddSize)));
    window.Click(kCalculateButton);
}

TEST(WindowAgreement, ThePlannerShowsWhatTheWindowShowsForRandomRecorders) {
    // The fixed seed repeats the same recorders on each run with one standard library; the results
    // of uniform_int_distribution may differ between libraries.
    std::mt19937 random(12);
    for (int round = 0; round < 300; ++round) {
        const RandomRecorder recorder = MakeRecorder(random);
        const std::string json = PlanJson(recorder);
        SCOPED_TRACE(json);

        auto read = ReadPlan(json);
        // The message is evaluated only on failure, when the variant holds the PlanError; the
        // assertion also leaves the test before std::get<Plan> could throw.
        ASSERT_TRUE(std::holds_alternative<Plan>(read)) << std::get<PlanError>(read).what;
        const RecorderFigures figures = FiguresOf(std::get<Plan>(read).recorders[0]);

        // A new window each round, because the clicks on check boxes in SetInWindow count on the
        // starting state.
        SimulatedWindow window;
        SimulatedWindow::Open(window);
        SetInWindow(window, recorder);

        ASSERT_EQ(figures.channelCount, recorder.channels.size());
        int channel = 0;
        for (const ChannelFigures& entry : figures.channels) {
            // An entry stands for count channels of the window, so channel runs on across entries:
            // counts of 3 and 1 compare channels 0 to 2, then 3.
            for (std::int32_t copy = 0; copy < entry.planned->count; ++copy, ++channel) {
                EXPECT_EQ(ToText(std::to_string(entry.planned->bitRate)), window.TextOf(BitRateBox(channel)));
                EXPECT_EQ(ToText(entry.hour), window.TextOf(HourLabel(channel))) << "channel " << channel + 1;
                EXPECT_EQ(ToText(entry.day), window.TextOf(DayLabel(channel))) << "channel " << channel + 1;
            }
        }
        EXPECT_EQ(channel, static_cast<int>(recorder.channels.size()));
        EXPECT_EQ(ToText(figures.totalHour), window.TextOf(kTotalHourLabel));
        EXPECT_EQ(ToText(figures.totalDay), window.TextOf(kTotalDayLabel));
        EXPECT_EQ(ToText(figures.capacity + " GB"), window.TextOf(kCapacityLabel));
        EXPECT_EQ(ToText(FullRecordText(figures.fullHours)), window.TextOf(kFullHoursLabel));
        EXPECT_EQ(ToText(FullRecordText(figures.fullDays)), window.TextOf(kFullDaysLabel));
        EXPECT_TRUE(window.surface.Messages().empty());
        // Stops at the first round that fails, so the output holds one recorder's JSON rather than
        // hundreds.
        if (::testing::Test::HasFailure()) break;
    }
}

}  // namespace
}  // namespace mondrel::testing
