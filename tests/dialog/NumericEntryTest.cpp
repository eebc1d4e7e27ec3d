/*
 * Tests how the bit rate boxes and the HDD size picker react to typing and to losing the focus.
 * Typing in a bit rate box strips what is not a digit at once, while the range is enforced when
 * the focus leaves. The HDD size picker is rewritten as a decimal number while typing and has no
 * check on leaving. The fixture opens the window and parks the focus on the Calculate button, so a
 * focus that a handler moves can be seen.
 */
#include <gtest/gtest.h>

#include <string>

#include "dialog/NumericFilters.h"
#include "tests/support/SimulatedWindow.h"

namespace mondrel::testing {
namespace {

// The ID of this box is 1231, which is the number in the recorded calls below.
constexpr ControlId kBox = BitRateBox(1);

class NumericEntry : public ::testing::Test {
protected:
    void SetUp() override {
        SimulatedWindow::Open(window);
        window.MoveFocus(kCalculateButton);
    }
    SimulatedWindow window;
};

struct BitRateEdit {
    const char16_t* typed;
    // Where the user's own edit leaves the caret, before the filter runs.
    int caretAfterEdit;
    const char16_t* left;
    int caret;
};

class BitRateFilter : public NumericEntry, public ::testing::WithParamInterface<BitRateEdit> {};

// A removal moves the caret to the end of what is left, wherever the edit took place: 12x34 with
// the caret at 3 becomes 1234 with the caret at 4. Text that is already clean must not be touched,
// or the caret would jump while the user edits in the middle.
TEST_P(BitRateFilter, KeepsOnlyDigitsWithTheCaretAtTheEnd) {
    const BitRateEdit& e = GetParam();
    window.Edit(kBox, e.typed, e.caretAfterEdit);
    EXPECT_EQ(window.TextOf(kBox), e.left);
    EXPECT_EQ(window.surface.At(kBox).caret, e.caret);
    EXPECT_EQ(window.surface.FocusedControl(), kBox);
}

INSTANTIATE_TEST_SUITE_P(Typing, BitRateFilter,
                         ::testing::Values(BitRateEdit{u"12a", 3, u"12", 2},
                                           BitRateEdit{u"12x34", 3, u"1234", 4},  // a letter typed between 12 and 34
                                           BitRateEdit{u"1,024", 5, u"1024", 4}, BitRateEdit{u"a", 1, u"", 0},
                                           BitRateEdit{u"-64", 3, u"64", 2},
                                           BitRateEdit{u"\uFF11\uFF12"
                                                       u"8",
                                                       3, u"8", 1},
                                           BitRateEdit{u"1\u01302", 2, u"12", 2}, BitRateEdit{u" 9 ", 2, u"9", 1},
                                           // Nothing to remove: text and caret stay as the user left them.
                                           BitRateEdit{u"0064", 2, u"0064", 2}, BitRateEdit{u"", 0, u"", 0},
                                           BitRateEdit{u"99999999999", 4, u"99999999999", 4}));

struct RangeCase {
    const char16_t* text;
    const char16_t* corrected;  // nullptr: left as it is
};

class BitRateRange : public NumericEntry, public ::testing::WithParamInterface<RangeCase> {};

// A value out of range is replaced by the nearer limit and the focus returns to the box, so the
// user sees the correction. The second attempt to leave succeeds because the corrected value is in
// range.
TEST_P(BitRateRange, HoldsTheBoxBetween32And16384) {
    const RangeCase& c = GetParam();
    window.Edit(kBox, c.text);
    window.MoveFocus(kCalculateButton);
    if (c.corrected) {
        EXPECT_EQ(window.TextOf(kBox), c.corrected);
        EXPECT_EQ(window.surface.FocusedControl(), kBox) << "the focus is taken back";
        window.MoveFocus(kCalculateButton);
        EXPECT_EQ(window.TextOf(kBox), c.corrected);
    } else {
        EXPECT_EQ(window.TextOf(kBox), c.text);
    }
    EXPECT_EQ(window.surface.FocusedControl(), kCalculateButton);
}

// An overflowing number has to count as too large: read as 0, it would be raised to 32 instead of
// lowered to 16384. 0064 is in range and keeps its zeros.
INSTANTIATE_TEST_SUITE_P(Leaving, BitRateRange,
                         ::testing::Values(RangeCase{u"", u"32"}, RangeCase{u"0", u"32"}, RangeCase{u"31", u"32"},
                                           RangeCase{u"32", nullptr}, RangeCase{u"16384", nullptr},
                                           RangeCase{u"0064", nullptr}, RangeCase{u"16385", u"16384"},
                                           RangeCase{u"99999999999", u"16384"}));

// Goes through the bit rates offered at each of the 30 frame rates for this channel's resolution.
// Recording starts after the choice, so the single GetText shows that leaving the box read its
// text and wrote nothing.
TEST_F(NumericEntry, PickingAPresetNeverCorrects) {
    for (int fps = 0; fps < 30; ++fps) {
        window.Choose(FpsPicker(1), fps);
        for (int i = 0; i < static_cast<int>(window.ItemsOf(kBox).size()); ++i) {
            window.Choose(kBox, i);
            window.surface.StartRecording();
            window.MoveFocus(kCalculateButton);
            EXPECT_EQ(window.surface.Calls(), std::vector<std::string>{"GetText 1231"});
        }
    }
}

// Setting the text from a handler raises no event, so the filter does not run on its own output.
TEST_F(NumericEntry, TextSetByCodeRunsNoFilter) {
    window.surface.SetText(kBox, u"12a");
    EXPECT_EQ(window.TextOf(kBox), u"12a");
    // The edit runs the filter, which leaves 1. Running the handler once more on that clean text
    // must read it and do nothing else.
    window.Edit(kBox, u"1x");
    window.surface.StartRecording();
    window.dialog.OnBitRateEdited(kBox);
    EXPECT_EQ(window.surface.Calls(), std::vector<std::string>{"GetText 1231"});
}

struct HddEdit {
    const char16_t* typed;
    const char16_t* left;
    bool focused;  // the filter gave the picker the focus
    int caret;  // -1: not placed by the filter
};

class HddSizeFilter : public NumericEntry, public ::testing::WithParamInterface<HddEdit> {};

TEST_P(HddSizeFilter, KeepsACleanDecimalNumber) {
    const HddEdit& e = GetParam();
    // The text is set directly and the handler called by hand, because a simulated edit would
    // itself move the focus to the picker and hide whether the filter did.
    window.surface.SetText(kHddSizePicker, e.typed);
    // An impossible position, so that a caret placed by the filter can be told from one left
    // alone.
    window.surface.At(kHddSizePicker).caret = -1;
    window.surface.StartRecording();
    window.dialog.OnHddSizeEdited();

    EXPECT_EQ(window.TextOf(kHddSizePicker), e.left);
    EXPECT_EQ(window.surface.FocusedControl() == kHddSizePicker, e.focused);
    EXPECT_EQ(window.surface.At(kHddSizePicker).caret, e.caret);
}

// The leading integer decides the outcome. If it is 0, the text becomes 0 with the focus but no
// caret placement; otherwise the number is written back with the caret behind it, as 2a5 becomes 2
// with the caret at 1. Digits without a leading zero are left alone even past the 32-bit range,
// but 099999999999 is rewritten and so clamped to 2147483647. Dropping leading zeros from a
// nonzero number does not take the focus.
INSTANTIATE_TEST_SUITE_P(
    Typing, HddSizeFilter,
    ::testing::Values(HddEdit{u"", u"", false, -1}, HddEdit{u"250", u"250", false, -1},
                      HddEdit{u"4000", u"4000", false, -1}, HddEdit{u"99999999999", u"99999999999", false, -1},
                      HddEdit{u"2a5", u"2", true, 1}, HddEdit{u"a25", u"0", true, -1}, HddEdit{u"-", u"0", true, -1},
                      HddEdit{u"+", u"0", true, -1}, HddEdit{u" ", u"0", true, -1}, HddEdit{u"0250", u"250", false, 3},
                      HddEdit{u"0", u"0", true, -1}, HddEdit{u"00", u"0", true, -1}, HddEdit{u"000", u"0", true, -1},
                      HddEdit{u"-5", u"-5", true, 2}, HddEdit{u" 300", u"300", true, 3},
                      HddEdit{u"12.5", u"12", true, 2}, HddEdit{u"1e3", u"1", true, 1},
                      HddEdit{u"099999999999", u"2147483647", false, 10},
                      HddEdit{u"-99999999999", u"-2147483648", true, 11}, HddEdit{u"\uFF12\uFF15", u"0", true, -1}));

// 5 would be too small for a bit rate box, but this picker has no range to enforce.
TEST_F(NumericEntry, LeavingTheHddSizePickerChangesNothing) {
    window.Edit(kHddSizePicker, u"5");
    window.MoveFocus(kCalculateButton);
    EXPECT_EQ(window.TextOf(kHddSizePicker), u"5");
    EXPECT_EQ(window.surface.FocusedControl(), kCalculateButton);
}

}  // namespace
}  // namespace mondrel::testing
