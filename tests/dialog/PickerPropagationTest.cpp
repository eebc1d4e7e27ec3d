/*
 * Tests what a choice in one picker changes elsewhere. A channel's resolution and FPS together
 * decide its bit rate list, and a group picker passes its choice on to the channels of its block
 * that the channel count includes. Group A covers the channel indexes 0 to 15 and group B those
 * from 16 up. Each test starts from a freshly opened window, with the channels at D1 and 1 FPS,
 * and also checks what must stay unchanged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/SimulatedWindow.h"
#include "tests/support/StartFigures.h"

namespace mondrel::testing {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

constexpr ControlId k9CH = CountButton(9), k24CH = CountButton(24), k32CH = CountButton(32);
// Positions in the resolution list, in the order in which the picker offers them.
constexpr int kD1 = 0, kHd1 = 1, kCif = 2, kWd1 = 3;
// The FPS list starts at 1 without gaps, so 30 FPS is item 29.
constexpr int kFps(int rate) { return rate - 1; }

class PickerPropagation : public ::testing::Test {
protected:
    void SetUp() override { SimulatedWindow::Open(window); }
    SimulatedWindow window;
};

// A refill also selects the first item, so the box shows the lowest rate of the new list.
TEST_F(PickerPropagation, AChannelsPickersRefillItsBitRates) {
    window.Choose(ResolutionPicker(0), kCif);
    window.Choose(FpsPicker(0), kFps(30));
    EXPECT_THAT(window.ItemsOf(BitRateBox(0)),
                ElementsAreArray<Text>({u"224", u"256", u"320", u"384", u"448", u"512", u"640", u"768"}));
    EXPECT_EQ(window.TextOf(BitRateBox(0)), u"224");
    EXPECT_EQ(window.surface.At(BitRateBox(0)).selected, 0);

    window.Choose(FpsPicker(1), kFps(1));
    window.Choose(ResolutionPicker(1), kHd1);
    EXPECT_THAT(window.ItemsOf(BitRateBox(1)), ElementsAreArray<Text>({u"32"}));
    EXPECT_EQ(window.TextOf(BitRateBox(1)), u"32");
}

// Channel 1 already stands at 1 FPS, so the second change picks the item that is selected anyway.
// It still refills the list, and the typed 1000 gives way to 32.
TEST_F(PickerPropagation, ARefillDiscardsATypedBitRateEvenForTheSameRow) {
    for (const auto& change : {std::pair{ResolutionPicker(1), kWd1}, std::pair{FpsPicker(1), kFps(1)}}) {
        window.Edit(BitRateBox(1), u"1000");
        window.Choose(change.first, change.second);
        EXPECT_EQ(window.TextOf(BitRateBox(1)), u"32");
        EXPECT_EQ(window.surface.At(BitRateBox(1)).selected, 0);
    }
}

// A picker with typed text has no selection: the box then offers nothing.
TEST_F(PickerPropagation, WithoutAResolutionOrFpsTheBoxStaysEmpty) {
    window.Edit(ResolutionPicker(2), u"XYZ");
    window.Choose(FpsPicker(2), kFps(5));
    EXPECT_THAT(window.ItemsOf(BitRateBox(2)), IsEmpty());
    EXPECT_EQ(window.TextOf(BitRateBox(2)), u"");
    EXPECT_EQ(window.surface.At(BitRateBox(2)).selected, -1);

    window.Edit(FpsPicker(3), u"7");
    window.Choose(ResolutionPicker(3), kCif);
    EXPECT_THAT(window.ItemsOf(BitRateBox(3)), IsEmpty());
    EXPECT_EQ(window.TextOf(BitRateBox(3)), u"");

    // The group choice still sets the channel's resolution, but without a selected FPS there is no
    // row of bit rates to offer.
    window.Edit(FpsPicker(4), u"7");
    window.Choose(kGroupResolutionA, kHd1);
    EXPECT_THAT(window.ItemsOf(BitRateBox(4)), IsEmpty());
    EXPECT_EQ(window.TextOf(ResolutionPicker(4)), u"HD1");
}

// With 9 channels the group reaches the indexes 0 to 8. The bit rates follow each channel's own
// FPS: channel index 3 at 8 FPS gets four choices from 64 up, while index 5 at 1 FPS gets just 32.
TEST_F(PickerPropagation, GroupAResolutionSetsTheChannelsInUseFromTheirOwnFps) {
    window.Click(k9CH);
    window.Choose(FpsPicker(3), kFps(8));
    window.Click(ChannelCheck(5));  // switched off, still governed
    window.Choose(kGroupResolutionA, kCif);

    for (int k = 0; k < 9; ++k) EXPECT_EQ(window.TextOf(ResolutionPicker(k)), u"CIF") << k;
    EXPECT_THAT(window.ItemsOf(BitRateBox(3)), ElementsAreArray<Text>({u"64", u"80", u"96", u"128"}));
    EXPECT_THAT(window.ItemsOf(BitRateBox(5)), ElementsAreArray<Text>({u"32"}));
    for (int k = 9; k < 16; ++k) {
        EXPECT_EQ(window.TextOf(ResolutionPicker(k)), u"D1") << k;
        EXPECT_EQ(window.ItemsOf(BitRateBox(k)).size(), 7u) << k;
    }
    // Switching the channel back on must not bring back the resolution it had before the group
    // choice.
    window.Click(ChannelCheck(5));
    EXPECT_EQ(window.TextOf(ResolutionPicker(5)), u"CIF");
}

TEST_F(PickerPropagation, GroupBGovernsNothingAtSixteenOrFewer) {
    window.Click(k9CH);
    // A copy of the whole surface, against which the texts are compared after the group choices.
    const MemorySurface before = window.surface;
    window.Choose(kGroupResolutionB, kCif);
    window.Choose(kGroupFpsB, kFps(30));
    window.Choose(kGroupAudioB, 0);  // disabled: the user cannot choose
    for (int k = 0; k < kChannelSlots; ++k) {
        for (ControlId id : {ResolutionPicker(k), FpsPicker(k), BitRateBox(k), AudioPicker(k)}) {
            EXPECT_EQ(window.TextOf(id), before.At(id).text) << id;
        }
    }

    // Raising the count does not apply the earlier group choice afterwards: the new rows still
    // show D1 while the group picker shows CIF. A group picker acts at the moment of choosing.
    window.Click(k24CH);
    for (int k = 16; k < 24; ++k) EXPECT_EQ(window.TextOf(ResolutionPicker(k)), u"D1");
    EXPECT_EQ(window.TextOf(kGroupResolutionB), u"CIF");
}

// With 24 channels, group B covers the indexes 16 to 23. The rows from 24 up, and those of group
// A, stay at 1 FPS.
TEST_F(PickerPropagation, GroupBFpsStopsAtTheCount) {
    window.Click(k24CH);
    window.Choose(kGroupFpsB, kFps(30));
    for (int k = 16; k < 24; ++k) {
        EXPECT_EQ(window.TextOf(FpsPicker(k)), u"30");
        EXPECT_EQ(window.TextOf(BitRateBox(k)), u"768");
    }
    for (int k = 24; k < 32; ++k) EXPECT_EQ(window.TextOf(FpsPicker(k)), u"1");
    for (int k = 0; k < 16; ++k) EXPECT_EQ(window.TextOf(FpsPicker(k)), u"1");
}

TEST_F(PickerPropagation, GroupAudioSetsAudioAndNothingElse) {
    window.Click(k32CH);
    // 777 is a typed value that a refill would discard, so it reveals whether an audio choice
    // touches the bit rates. Calculating next puts a real result into the total for the same
    // purpose.
    window.Edit(BitRateBox(0), u"777");
    window.Click(kCalculateButton);
    const MemorySurface before = window.surface;

    window.Choose(kGroupAudioA, 0);
    for (int k = 0; k < 16; ++k) EXPECT_EQ(window.TextOf(AudioPicker(k)), u"OFF");
    for (int k = 16; k < 32; ++k) EXPECT_EQ(window.TextOf(AudioPicker(k)), u"ON");
    for (int k = 0; k < 32; ++k) EXPECT_EQ(window.TextOf(BitRateBox(k)), before.At(BitRateBox(k)).text);
    EXPECT_EQ(window.TextOf(kTotalHourLabel), before.At(kTotalHourLabel).text);
}

// The group picker keeps showing 12 although channel 0 has moved on to 3. The results stay those
// of the last calculation, since a choice does not recalculate.
TEST_F(PickerPropagation, GroupPickersKeepTheirOwnChoiceAndTheResultsStay) {
    window.Click(kCalculateButton);
    window.Choose(kGroupFpsA, kFps(12));
    window.Choose(FpsPicker(0), kFps(3));
    EXPECT_EQ(window.TextOf(kGroupFpsA), u"12");
    EXPECT_EQ(window.TextOf(kTotalHourLabel), Widened<char16_t>(kStartFigures.totalHour));
    EXPECT_EQ(window.TextOf(HourLabel(0)), Widened<char16_t>(kStartFigures.channelHour));
}

}  // namespace
}  // namespace mondrel::testing
