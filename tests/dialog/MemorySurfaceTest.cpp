/*
 * Checks the in-memory window that stands in for the real one in the dialog tests. The surface is
 * first used bare, as a store of control texts, lists, selections and enabled flags. It is then
 * driven through the simulated window, which lets typing and clicking reach the surface where the
 * control accepts them.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/SimulatedWindow.h"

namespace mondrel::testing {
namespace {

// The in-memory window must behave like the real one where the logic relies on it.
TEST(MemorySurface, StartsAsTheWindowCreatesItsControls) {
    MemorySurface surface;
    EXPECT_EQ(surface.GetText(HourLabel(0)), u"1");
    EXPECT_EQ(surface.GetText(DayLabel(31)), u"2");
    EXPECT_EQ(surface.GetText(kFullDaysLabel), u"0");
    EXPECT_EQ(surface.SelectedItem(kHddSizePicker), -1);
    // The window has not been opened yet, so even the last check box is enabled; after opening,
    // the one at index 20 is disabled.
    EXPECT_TRUE(surface.At(ChannelCheck(31)).enabled);
    EXPECT_FALSE(surface.IsChecked(CountButton(16)));
    // 7 count buttons, 7 blocks of 32 per-channel controls and 13 single ones make 244. Controls
    // without an ID are not part of the list.
    EXPECT_EQ(AllControlIds().size(), 7u + 7u * 32u + 13u);
}

TEST(MemorySurface, PickerListsBehaveLikeTheWindows) {
    MemorySurface surface;
    surface.AddItem(kHddSizePicker, u"80");
    surface.AddItem(kHddSizePicker, u"120");
    surface.SelectItem(kHddSizePicker, 1);
    EXPECT_EQ(surface.GetText(kHddSizePicker), u"120") << "a selected item shows its text";
    // Two items have the indexes 0 and 1, so 2 is the first one past the end.
    EXPECT_THROW(surface.SelectItem(kHddSizePicker, 2), std::logic_error);
    EXPECT_THROW(surface.SelectItem(kHddSizePicker, -1), std::logic_error);
    EXPECT_THROW(surface.AddItem(kTotalHourLabel, u"x"), std::logic_error);
    EXPECT_THROW(surface.GetText(1), std::out_of_range);

    surface.ResetItems(kHddSizePicker);
    EXPECT_TRUE(surface.At(kHddSizePicker).items.empty());
    EXPECT_EQ(surface.GetText(kHddSizePicker), u"");
    EXPECT_EQ(surface.SelectedItem(kHddSizePicker), -1);
}

TEST(SimulatedWindow, ActsOnlyWhereAUserCan) {
    SimulatedWindow window;
    SimulatedWindow::Open(window);
    window.Edit(ResolutionPicker(0), u"D");
    EXPECT_EQ(window.surface.SelectedItem(ResolutionPicker(0)), -1) << "typing leaves no selection";
    window.Edit(AudioPicker(0), u"ON!");
    EXPECT_EQ(window.TextOf(AudioPicker(0)), u"ON") << "a list-only picker takes no typing";
    window.Click(ChannelCheck(20));
    EXPECT_FALSE(window.surface.IsChecked(ChannelCheck(20))) << "disabled";
    window.Click(CountButton(4));
    window.Click(CountButton(8));
    EXPECT_FALSE(window.surface.IsChecked(CountButton(4))) << "the radio buttons are one set";
    EXPECT_TRUE(window.surface.IsChecked(CountButton(8)));
}

}  // namespace
}  // namespace mondrel::testing
