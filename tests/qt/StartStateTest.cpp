// The window as it first shows, and "Calculate" on it.

#include <QComboBox>

#include "tests/qt/WindowFixture.h"
#include "tests/support/StartFigures.h"

namespace mondrel::qtshell::testing {
namespace {

using mondrel::testing::kStartFigures;
using StartStateTest = WindowTest;

TEST_F(StartStateTest, SixteenChannelsAtTheirFirstSettings) {
    // The count buttons have consecutive IDs, so the loop also proves that no button but the one
    // for 16 is checked.
    for (ControlId id = kFirstCountButton; id <= kLastCountButton; ++id)
        EXPECT_EQ(Checked(id), id == CountButton(16)) << id;
    for (int k = 0; k < kChannelSlots; ++k) {
        SCOPED_TRACE("channel " + std::to_string(k + 1));
        // Slots count from 0: k = 15 is channel 16, the last one in use, and k = 16 the first one
        // switched off.
        const bool inUse = k < 16;
        EXPECT_EQ(Checked(ChannelCheck(k)), inUse);
        EXPECT_EQ(At(ChannelCheck(k)).isEnabled(), inUse);
        EXPECT_EQ(At(BitRateBox(k)).isEnabled(), inUse);
        // A widget counts as visible only while its window is shown, so this relies on SetUp
        // having shown it.
        EXPECT_EQ(At(HourLabel(k)).isVisible(), inUse);
        EXPECT_EQ(TextOf(ResolutionPicker(k)), QStringLiteral("D1"));
        EXPECT_EQ(TextOf(FpsPicker(k)), QStringLiteral("1"));
        EXPECT_EQ(TextOf(BitRateBox(k)), QStringLiteral("32"));
        EXPECT_EQ(TextOf(AudioPicker(k)), QStringLiteral("ON"));
    }
    // Slot 31 is not in use, yet its disabled box already holds its list.
    EXPECT_EQ(Picker(BitRateBox(31)).count(), 7);
    EXPECT_EQ(TextOf(kHddSizePicker), QStringLiteral("250"));
    EXPECT_FALSE(At(kGroupAudioB).isEnabled());
    EXPECT_TRUE(At(kGroupAudioA).isEnabled());
    for (ControlId id = kTotalHourLabel; id <= kFullDaysLabel; ++id) EXPECT_EQ(TextOf(id), QString()) << id;
}

TEST_F(StartStateTest, CalculateFillsTheResults) {
    Click(kCalculateButton);
    const std::vector<std::string> expected = mondrel::testing::StartResultTexts();
    // Text i belongs to the label with ID kTotalHourLabel + i, so both orders must agree.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(TextOf(kTotalHourLabel + i), QString::fromStdString(expected[i]));
    EXPECT_EQ(TextOf(HourLabel(0)), QString::fromLatin1(kStartFigures.channelHour));
    EXPECT_EQ(TextOf(DayLabel(15)), QString::fromLatin1(kStartFigures.channelDay));
}

TEST_F(StartStateTest, AClickedChannelSwitchesItsRow) {
    // The channel starts checked, so the first click switches the row off and the second one on
    // again.
    Click(ChannelCheck(0));
    EXPECT_FALSE(Checked(ChannelCheck(0)));
    EXPECT_FALSE(At(BitRateBox(0)).isEnabled());
    EXPECT_FALSE(At(HourLabel(0)).isVisible());
    Click(ChannelCheck(0));
    EXPECT_TRUE(At(BitRateBox(0)).isEnabled());
}

}  // namespace
}  // namespace mondrel::qtshell::testing
