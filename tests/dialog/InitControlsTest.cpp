/*
 * Checks the state of the window straight after opening, before any user action: the items of the
 * pickers, the selected values, which rows are in use and which labels are blank. Other tests
 * depend on this state when they choose items by index or expect the start figures.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/RowState.h"
#include "tests/support/SimulatedWindow.h"

namespace mondrel::testing {
namespace {

using ::testing::ElementsAreArray;

class InitControls : public ::testing::Test {
protected:
    void SetUp() override { SimulatedWindow::Open(window); }
    SimulatedWindow window;
};

TEST_F(InitControls, FillsEveryPickerInOrder) {
    const std::vector<Text> resolutions = {u"D1", u"HD1", u"CIF", u"WD1", u"WHD1", u"WCIF"};
    std::vector<Text> rates;
    // Rates run from 1 to 30 in steps of one, so the index of an item is its rate minus 1.
    for (int rate = 1; rate <= 30; ++rate) rates.push_back(DecimalText(rate));
    // The order matters, since tests choose OFF as index 0 and ON as index 1.
    const std::vector<Text> audio = {u"OFF", u"ON"};

    // Covers all slots, because rows out of use get their items at the start as well and not when
    // a larger count brings them in.
    for (int k = 0; k < kChannelSlots; ++k) {
        EXPECT_EQ(window.ItemsOf(ResolutionPicker(k)), resolutions);
        EXPECT_EQ(window.ItemsOf(FpsPicker(k)), rates);
        EXPECT_EQ(window.ItemsOf(AudioPicker(k)), audio);
        // The suggested bit rates for the starting choice of D1 at 1 frame per second. The first
        // of them, 32, is also the text the box starts with.
        EXPECT_THAT(window.ItemsOf(BitRateBox(k)),
                    ElementsAreArray<Text>({u"32", u"48", u"64", u"80", u"96", u"128", u"160"}));
    }
    EXPECT_EQ(window.ItemsOf(kGroupResolutionA), resolutions);
    EXPECT_EQ(window.ItemsOf(kGroupResolutionB), resolutions);
    EXPECT_EQ(window.ItemsOf(kGroupFpsA), rates);
    EXPECT_EQ(window.ItemsOf(kGroupFpsB), rates);
    EXPECT_EQ(window.ItemsOf(kGroupAudioA), audio);
    EXPECT_EQ(window.ItemsOf(kGroupAudioB), audio);
    EXPECT_THAT(window.ItemsOf(kHddSizePicker),
                ElementsAreArray<Text>({u"80", u"120", u"160", u"200", u"250", u"320", u"400", u"500", u"750", u"1000",
                                        u"2000", u"3000", u"4000"}));
}

TEST_F(InitControls, StartsWithSixteenChannelsAtD1OneFpsAnd32KbpsWithAudio) {
    EXPECT_EQ(window.dialog.ChannelCount(), 16);
    for (ControlId button = kFirstCountButton; button <= kLastCountButton; ++button) {
        // Exactly one count button may be checked, and it has to agree with the count the dialog
        // reports.
        EXPECT_EQ(window.surface.At(button).checked, button == CountButton(16));
    }
    for (int k = 0; k < kChannelSlots; ++k) {
        EXPECT_EQ(window.TextOf(ResolutionPicker(k)), u"D1");
        EXPECT_EQ(window.TextOf(FpsPicker(k)), u"1");
        EXPECT_EQ(window.TextOf(BitRateBox(k)), u"32");
        EXPECT_EQ(window.TextOf(AudioPicker(k)), u"ON");
        // Rows 16 and up already show their default values although they are out of use.
        EXPECT_EQ(RowStateOf(window.surface, k), k < 16 ? RowState::InUseOn : RowState::OutOfUse);
        EXPECT_EQ(window.TextOf(HourLabel(k)), u"");
        EXPECT_EQ(window.TextOf(DayLabel(k)), u"");
    }
    EXPECT_EQ(window.TextOf(kGroupResolutionA), u"D1");
    EXPECT_EQ(window.TextOf(kGroupFpsB), u"1");
    EXPECT_EQ(window.TextOf(kGroupAudioA), u"ON");
    EXPECT_EQ(window.TextOf(kGroupAudioB), u"ON");
    EXPECT_TRUE(window.surface.At(kGroupAudioA).enabled);
    // Channels 17 to 32 are out of use at the start, which disables their audio group picker.
    // Their resolution group picker stays enabled all the same.
    EXPECT_FALSE(window.surface.At(kGroupAudioB).enabled);
    EXPECT_TRUE(window.surface.At(kGroupResolutionB).enabled);
    EXPECT_EQ(window.TextOf(kHddSizePicker), u"250");
    // The results stay blank until the first calculation, so a blank label cannot be mistaken for
    // a calculated 0.00.
    for (ControlId id = kTotalHourLabel; id <= kFullDaysLabel; ++id) EXPECT_EQ(window.TextOf(id), u"");
}

}  // namespace
}  // namespace mondrel::testing
