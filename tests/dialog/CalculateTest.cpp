/*
 * Runs the Calculate button against a simulated window and compares the texts that end up in the
 * labels. Each test opens a fresh window, sets the channel count, check marks and boxes,
 * calculates, and then reads the labels back from the surface. The count has to be chosen before
 * single channels are switched off, because choosing a count switches its rows on again. The last
 * test records the calls made on the surface and fixes their exact order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/SimulatedWindow.h"
#include "tests/support/StartFigures.h"

namespace mondrel::testing {
namespace {

using ::testing::ElementsAreArray;

constexpr ControlId kFourChannels = CountButton(4);
constexpr ControlId kEightChannels = CountButton(8);
// Position of OFF in the audio pickers, not a truth value: Choose takes the index of an item.
constexpr int kAudioOff = 0;

class Calculate : public ::testing::Test {
protected:
    void SetUp() override { SimulatedWindow::Open(window); }

    // Four channels with only channel 1 switched on.
    void OneChannel(const char16_t* bitRate, bool audio) {
        // Must come before the clicks on the check boxes. Those clicks toggle, so they switch
        // channels off only if the rows are on beforehand.
        window.Click(kFourChannels);
        for (int k = 1; k < 4; ++k) window.Click(ChannelCheck(k));
        // Goes to the surface itself and not through window.Edit, so that the calculation reads
        // the case's text as given, even when it is empty.
        window.surface.SetText(BitRateBox(0), bitRate);
        // The pickers start at ON, so there is nothing to choose for a case with audio.
        if (!audio) window.Choose(AudioPicker(0), kAudioOff);
    }

    std::vector<Text> Totals() const {
        std::vector<Text> texts;
        // Relies on the five result labels having consecutive ids, 1078 to 1082, in the order in
        // which they are shown.
        for (ControlId id = kTotalHourLabel; id <= kFullDaysLabel; ++id) texts.push_back(window.TextOf(id));
        return texts;
    }

    SimulatedWindow window;
};

TEST_F(Calculate, RightAfterStartShowsSixteenChannelsAt32KbpsWithAudio) {
    window.Click(kCalculateButton);
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(window.TextOf(HourLabel(k)), Widened<char16_t>(kStartFigures.channelHour));
        EXPECT_EQ(window.TextOf(DayLabel(k)), Widened<char16_t>(kStartFigures.channelDay));
    }
    // The window starts with 16 channels in use, so the labels of the remaining slots must stay
    // blank and not show 0.00.
    for (int k = 16; k < kChannelSlots; ++k) EXPECT_EQ(window.TextOf(HourLabel(k)), u"");
    EXPECT_THAT(Totals(), ElementsAreArray(StartResultTexts<char16_t>()));
    EXPECT_TRUE(window.surface.Messages().empty());
}

struct OneChannelCase {
    const char* name;
    const char16_t* bitRate;
    bool audio;
    const char16_t* hddSize;
    std::vector<Text> channelThenTotals;  // hour, day, then the five results
};

// Adds parameters to the Calculate fixture through WithParamInterface, which keeps its window and
// helpers usable in the parameterised test.
class CalculateOneChannel : public Calculate, public ::testing::WithParamInterface<OneChannelCase> {};

// Follows the same figures through the window, where the capacity gains " GB" and a disk that
// never fills reads "Unlimited". An empty bit rate counts as 0: on 250 GB the result is Unlimited,
// but on 7 GB, which the reserve uses up, it is 0.00. A size too large to read, 99999999999,
// counts as a disk of 0.
TEST_P(CalculateOneChannel, ShowsTheVendorFigures) {
    const OneChannelCase& c = GetParam();
    OneChannel(c.bitRate, c.audio);
    window.surface.SetText(kHddSizePicker, c.hddSize);
    window.Click(kCalculateButton);

    // Joins the two channel labels and the five results into seven texts, in the order the cases
    // list them, so a failure prints the whole row.
    std::vector<Text> shown = {window.TextOf(HourLabel(0)), window.TextOf(DayLabel(0))};
    for (const Text& total : Totals()) shown.push_back(total);
    EXPECT_EQ(shown, c.channelThenTotals);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Examples, CalculateOneChannel,
    ::testing::Values(
        OneChannelCase{"At2048On750", u"2048", false, u"750",
                       {u"900.00", u"21.09", u"900.00", u"21.09", u"698.49 GB", u"785.63", u"32.73"}},
        OneChannelCase{"ExactHalf", u"448", false, u"120",
                       {u"196.88", u"4.61", u"196.88", u"4.61", u"111.76 GB", u"544.88", u"22.70"}},
        OneChannelCase{"AudioOn80", u"1024", true, u"80",
                       {u"479.98", u"11.25", u"479.98", u"11.25", u"74.51 GB", u"144.02", u"6.00"}},
        OneChannelCase{"Reserve7At499", u"512", false, u"499",
                       {u"225.00", u"5.27", u"225.00", u"5.27", u"464.73 GB", u"2083.18", u"86.80"}},
        OneChannelCase{"Reserve8At500", u"512", false, u"500",
                       {u"225.00", u"5.27", u"225.00", u"5.27", u"465.66 GB", u"2082.87", u"86.79"}},
        OneChannelCase{"DiskBelowReserve", u"512", false, u"7",
                       {u"225.00", u"5.27", u"225.00", u"5.27", u"6.52 GB", u"0.00", u"0.00"}},
        OneChannelCase{"At64WithoutAudio", u"64", false, u"250",
                       {u"28.13", u"0.66", u"28.13", u"0.66", u"232.83 GB", u"8222.24", u"342.59"}},
        OneChannelCase{"DiskZero", u"32", true, u"0",
                       {u"44.05", u"1.03", u"44.05", u"1.03", u"0.00 GB", u"0.00", u"0.00"}},
        OneChannelCase{"DiskNegative", u"32", true, u"-5",
                       {u"44.05", u"1.03", u"44.05", u"1.03", u"-4.66 GB", u"0.00", u"0.00"}},
        OneChannelCase{"DiskBeyondRangeReadsZero", u"32", true, u"99999999999",
                       {u"44.05", u"1.03", u"44.05", u"1.03", u"0.00 GB", u"0.00", u"0.00"}},
        OneChannelCase{"EmptyBoxRecordsNothing", u"", false, u"250",
                       {u"0.00", u"0.00", u"0.00", u"0.00", u"232.83 GB", u"Unlimited", u"Unlimited"}},
        OneChannelCase{"EmptyBoxOnADiskWithoutSpace", u"", false, u"7",
                       {u"0.00", u"0.00", u"0.00", u"0.00", u"6.52 GB", u"0.00", u"0.00"}}),
    [](const auto& tested) { return std::string(tested.param.name); });
// clang-format on

TEST_F(Calculate, CountsOnlyTheCheckedChannelsBelowTheCount) {
    // Leaves slots 0 and 2 on. Slot 0 keeps its 32 Kbps with audio, 44.05 Mbyte, while slot 2 is
    // raised to 1024 Kbps.
    window.Click(kFourChannels);
    window.Click(ChannelCheck(1));
    window.Click(ChannelCheck(3));
    window.surface.SetText(BitRateBox(2), u"1024");
    window.Click(kCalculateButton);

    EXPECT_EQ(window.TextOf(HourLabel(1)), u"");
    EXPECT_EQ(window.TextOf(HourLabel(2)), u"479.98");
    EXPECT_EQ(window.TextOf(kTotalHourLabel), u"524.03");  // 44.05 + 479.98 in single steps
    // 524.03 Mbyte × 24 / 1024 is 12.28 Gbyte.
    EXPECT_EQ(window.TextOf(kTotalDayLabel), u"12.28");
}

TEST_F(Calculate, ANewCountIsCalculatedWithEveryChannelOn) {
    window.Click(kFourChannels);
    window.Click(ChannelCheck(0));
    window.Click(kEightChannels);
    window.Click(kCalculateButton);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(window.TextOf(HourLabel(k)), Widened<char16_t>(kStartFigures.channelHour));
    // Slot 0 counts again although it was switched off under the old count: 8 × 44.046 is 352.37.
    // With seven channels the total would be 308.32.
    EXPECT_EQ(window.TextOf(kTotalHourLabel), u"352.37");
}

TEST_F(Calculate, WithNoChannelOnTellsTheUserAndShowsNoResult) {
    // Calculates once with all channels on. This must raise no message, as the check below accepts
    // exactly one in the whole test.
    window.Click(kCalculateButton);
    window.Click(kFourChannels);
    // Fills the labels again, because choosing a count has just cleared them. Switching channels
    // off leaves the totals standing, so blank totals at the end show that the failed calculation
    // cleared them.
    window.Click(kCalculateButton);
    for (int k = 0; k < 4; ++k) window.Click(ChannelCheck(k));
    window.Click(kCalculateButton);

    EXPECT_THAT(window.surface.Messages(), ElementsAreArray<Text>({u"Please select one channel at least"}));
    EXPECT_THAT(Totals(), ElementsAreArray<Text>({u"", u"", u"", u"", u""}));
    for (int k = 0; k < kChannelSlots; ++k) EXPECT_EQ(window.TextOf(HourLabel(k)), u"");
}

// Channels above the count are never looked at, whatever their check mark.
TEST_F(Calculate, IgnoresChannelsAboveTheCount) {
    window.Click(kFourChannels);
    for (int k = 0; k < 4; ++k) window.Click(ChannelCheck(k));
    // Set on the surface directly, since a click cannot switch a row that is out of use.
    window.surface.At(ChannelCheck(10)).checked = true;
    window.Click(kCalculateButton);
    // The mark on slot 10 does not count as a selected channel, so the user is still told to
    // select one.
    EXPECT_EQ(window.surface.Messages().size(), 1u);
    EXPECT_EQ(window.TextOf(HourLabel(10)), u"");
}

// Each channel is read and shown before the next; the totals are written
// before the HDD size is read.
TEST_F(Calculate, ReadsAndWritesInOrder) {
    window.Click(kFourChannels);
    window.Click(ChannelCheck(1));
    // Starts after the clicks, so that the calls they cause stay out of the list.
    window.surface.StartRecording();
    window.dialog.OnCalculate();

    std::vector<std::string> expected;
    // All old results are blanked before the first input is read: the hour labels of all slots,
    // then the day labels, then the five totals.
    for (int k = 0; k < kChannelSlots; ++k) expected.push_back("SetText " + std::to_string(HourLabel(k)));
    for (int k = 0; k < kChannelSlots; ++k) expected.push_back("SetText " + std::to_string(DayLabel(k)));
    for (ControlId id = kTotalHourLabel; id <= kFullDaysLabel; ++id)
        expected.push_back("SetText " + std::to_string(id));
    for (int k = 0; k < 4; ++k) {
        expected.push_back("IsChecked " + std::to_string(ChannelCheck(k)));
        // For an unchecked channel the check mark is the last thing read. Its bit rate and audio
        // are not fetched and its labels are not written again.
        if (k == 1) continue;
        expected.push_back("GetText " + std::to_string(BitRateBox(k)));
        expected.push_back("SelectedItem " + std::to_string(AudioPicker(k)));
        expected.push_back("SetText " + std::to_string(HourLabel(k)));
        expected.push_back("SetText " + std::to_string(DayLabel(k)));
    }
    // 1078 and 1079 are the totals, 1076 is the HDD size, and 1080 to 1082 are the capacity and
    // the two fill times.
    for (const char* call :
         {"SetText 1078", "SetText 1079", "GetText 1076", "SetText 1080", "SetText 1081", "SetText 1082"}) {
        expected.push_back(call);
    }
    // Compares the complete lists, so an additional or repeated call fails just as a missing one
    // does.
    EXPECT_EQ(window.surface.Calls(), expected);
}

}  // namespace
}  // namespace mondrel::testing
