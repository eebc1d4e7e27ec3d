/*
 * Tests what happens to the channel rows and results when a count button or a channel's check box
 * is clicked. Each test opens a simulated window, which starts with 16 channels, and acts on it
 * through clicks and choices. ExpectRows and ExpectNoResults then check all slots, including those
 * outside the count. Choosing a count switches its rows on and clears the results, while switching
 * a single channel leaves the totals as they were.
 */
#include <gtest/gtest.h>

#include "tests/support/RowState.h"
#include "tests/support/SimulatedWindow.h"
#include "tests/support/StartFigures.h"

namespace mondrel::testing {
namespace {

constexpr ControlId k4CH = CountButton(4), k8CH = CountButton(8), k9CH = CountButton(9), k16CH = CountButton(16),
                    k24CH = CountButton(24), k32CH = CountButton(32);

class ChannelCount : public ::testing::Test {
protected:
    void SetUp() override { SimulatedWindow::Open(window); }

    // Expects the first inUse rows to be in use and switched on, and the others out of use. A row
    // that is in use but switched off fails too.
    void ExpectRows(int inUse) {
        for (int k = 0; k < kChannelSlots; ++k) {
            // Compared as text so that a failure names the states.
            EXPECT_EQ(ToString(RowStateOf(window.surface, k)),
                      ToString(k < inUse ? RowState::InUseOn : RowState::OutOfUse))
                << "channel " << k + 1;
        }
    }
    void ExpectNoResults() {
        for (int k = 0; k < kChannelSlots; ++k) {
            EXPECT_EQ(window.TextOf(HourLabel(k)), u"");
            EXPECT_EQ(window.TextOf(DayLabel(k)), u"");
        }
        for (ControlId id = kTotalHourLabel; id <= kFullDaysLabel; ++id) EXPECT_EQ(window.TextOf(id), u"");
    }

    SimulatedWindow window;
};

TEST_F(ChannelCount, EachButtonPutsItsCountInUse) {
    const std::pair<ControlId, int> buttons[] = {{k4CH, 4},   {k8CH, 8},   {k9CH, 9},  {CountButton(12), 12},
                                                 {k16CH, 16}, {k24CH, 24}, {k32CH, 32}};
    for (const auto& [button, count] : buttons) {
        SCOPED_TRACE(count);
        // Fills the labels first. Without this, ExpectNoResults would pass even if the count
        // button cleared nothing.
        window.Click(kCalculateButton);
        window.Click(button);
        EXPECT_EQ(window.dialog.ChannelCount(), count);
        ExpectRows(count);
        EXPECT_TRUE(window.surface.At(kGroupAudioA).enabled);
        // This picker serves channels 17 to 32, so it is disabled at a count of 16 and enabled at
        // 24.
        EXPECT_EQ(window.surface.At(kGroupAudioB).enabled, count > 16);
        ExpectNoResults();
        for (ControlId other = kFirstCountButton; other <= kLastCountButton; ++other) {
            // The clicked button must be the one checked button in the range, as in a radio group.
            EXPECT_EQ(window.surface.At(other).checked, other == button);
        }
    }
}

TEST_F(ChannelCount, RowsComingBackKeepTheirPickers) {
    // Rows 11 and 19 must be in use before they are changed, because the user cannot type into a
    // disabled box.
    window.Click(k32CH);
    window.Choose(ResolutionPicker(11), 2);
    window.Choose(FpsPicker(11), 7);
    window.Choose(BitRateBox(11), 3);
    window.Choose(AudioPicker(11), 0);
    window.Edit(BitRateBox(19), u"5000");
    // A copy of the whole surface, so the clicks below do not change it.
    const MemorySurface before = window.surface;

    // Takes rows 11 and 19 out of use with 9, back with 24, out again with 8 and back with 32, so
    // each of them goes through the change twice.
    window.Click(k9CH);
    window.Click(k24CH);
    window.Click(k8CH);
    window.Click(k32CH);

    for (int k = 0; k < kChannelSlots; ++k) {
        for (ControlId id : {ResolutionPicker(k), FpsPicker(k), BitRateBox(k), AudioPicker(k)}) {
            EXPECT_EQ(window.surface.At(id).items, before.At(id).items) << id;
            EXPECT_EQ(window.surface.At(id).selected, before.At(id).selected) << id;
            EXPECT_EQ(window.surface.At(id).text, before.At(id).text) << id;
        }
    }
    // Checks the typed value itself, as comparing with the copy would also pass if the edit had
    // never taken effect.
    EXPECT_EQ(window.TextOf(BitRateBox(19)), u"5000");
    EXPECT_EQ(window.TextOf(ResolutionPicker(11)), u"CIF");
}

TEST_F(ChannelCount, ClickingTheCurrentCountSwitchesEveryRowBackOn) {
    window.Click(ChannelCheck(1));
    window.Click(ChannelCheck(4));
    window.Click(kCalculateButton);
    // The button for 16 is already checked, yet clicking it must still switch rows 1 and 4 back on
    // and clear the results.
    window.Click(k16CH);
    ExpectRows(16);
    ExpectNoResults();
}

TEST_F(ChannelCount, AnUncheckedButtonChangesNothing) {
    window.Click(kCalculateButton);
    window.surface.At(k4CH).checked = false;
    // Calls the handler directly with the button unchecked, a state in which it must leave both
    // the count and the results alone.
    window.dialog.OnChannelCountClicked(k4CH);
    EXPECT_EQ(window.dialog.ChannelCount(), 16);
    EXPECT_EQ(window.TextOf(kTotalHourLabel), Widened<char16_t>(kStartFigures.totalHour));
}

TEST_F(ChannelCount, SwitchingAChannelOffAndOnTouchesOnlyItsRow) {
    window.Click(kCalculateButton);
    window.Click(ChannelCheck(2));
    EXPECT_EQ(RowStateOf(window.surface, 2), RowState::InUseOff);
    EXPECT_EQ(window.TextOf(HourLabel(1)), Widened<char16_t>(kStartFigures.channelHour));
    EXPECT_EQ(window.TextOf(kTotalHourLabel), Widened<char16_t>(kStartFigures.totalHour))
        << "the totals still count channel 3";
    EXPECT_EQ(window.TextOf(ResolutionPicker(2)), u"D1");
    EXPECT_EQ(window.TextOf(BitRateBox(2)), u"32");

    window.Click(ChannelCheck(2));
    EXPECT_EQ(RowStateOf(window.surface, 2), RowState::InUseOn);
    // Switching the channel back on does not bring its old figures back; they stay blank until the
    // next calculation.
    EXPECT_EQ(window.TextOf(HourLabel(2)), u"");
    EXPECT_EQ(window.TextOf(DayLabel(2)), u"");
    EXPECT_EQ(window.TextOf(kTotalHourLabel), Widened<char16_t>(kStartFigures.totalHour));
}

TEST_F(ChannelCount, RowsOutOfUseCannotBeSwitched) {
    // Slot 20 lies above the starting count of 16.
    window.Click(ChannelCheck(20));
    EXPECT_EQ(RowStateOf(window.surface, 20), RowState::OutOfUse);
}

}  // namespace
}  // namespace mondrel::testing
