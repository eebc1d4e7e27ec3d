// The keyboard as a Windows user knows it: Tab in template order, the radio
// buttons one set with one tab stop, arrows within the set, Enter on
// "Calculate", choices from a list with the arrow keys.

#include <QComboBox>
#include <vector>

#include "tests/qt/WindowFixture.h"
#include "tests/support/StartFigures.h"

namespace mondrel::qtshell::testing {
namespace {

using mondrel::testing::kStartFigures;
using KeyboardTest = WindowTest;

TEST_F(KeyboardTest, FirstFocusOnTheCheckedButtonThenTheChannelsInOrder) {
    EXPECT_EQ(FocusedId(), CountButton(16));
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusedId(), ChannelCheck(0));
    for (int i = 0; i < 15; ++i) Press(Qt::Key_Tab);
    EXPECT_EQ(FocusedId(), ChannelCheck(15));
    Press(Qt::Key_Tab);  // channels 17 to 32 are off
    EXPECT_EQ(FocusedId(), BitRateBox(0));
}

// The whole cycle: every enabled tab stop in the order of the table, the
// checked radio button standing for its set, and back to the start.
TEST_F(KeyboardTest, TabVisitsTheTabStopsInTemplateOrder) {
    std::vector<ControlId> expected;
    for (const ControlLayout& layout : kWindowLayout) {
        const bool stop = IsTabStop(layout.kind) || (layout.kind == ControlKind::RadioButton && Checked(layout.id));
        if (stop && At(layout.id).isEnabled()) expected.push_back(layout.id);
    }
    ASSERT_EQ(expected.front(), CountButton(16));
    std::vector<ControlId> visited{FocusedId()};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Press(Qt::Key_Tab);
        visited.push_back(FocusedId());
    }
    expected.push_back(expected.front());
    EXPECT_EQ(visited, expected);
}

TEST_F(KeyboardTest, ArrowsMoveWithinTheRadioSetAndCheck) {
    Press(Qt::Key_Right);
    EXPECT_EQ(FocusedId(), CountButton(24));
    EXPECT_TRUE(Checked(CountButton(24)));
    EXPECT_FALSE(Checked(CountButton(16)));
    EXPECT_TRUE(At(ChannelCheck(23)).isEnabled());  // 24 channels now
    Press(Qt::Key_Left);
    Press(Qt::Key_Left);
    EXPECT_EQ(FocusedId(), CountButton(12));
    for (ControlId id = kFirstCountButton; id <= kLastCountButton; ++id)
        EXPECT_EQ(Checked(id), id == CountButton(12)) << id;
    EXPECT_FALSE(At(ChannelCheck(12)).isEnabled());
    // The set keeps one tab stop, now the newly checked button.
    Press(Qt::Key_Tab);
    Press(Qt::Key_Backtab);
    EXPECT_EQ(FocusedId(), CountButton(12));
}

TEST_F(KeyboardTest, AClickOnARadioButtonLeavesItTheOnlyCheckedOne) {
    Click(CountButton(8));
    for (ControlId id = kFirstCountButton; id <= kLastCountButton; ++id)
        EXPECT_EQ(Checked(id), id == CountButton(8)) << id;
    EXPECT_FALSE(At(ChannelCheck(8)).isEnabled());
}

TEST_F(KeyboardTest, EnterOnCalculatePressesIt) {
    At(kCalculateButton).setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Return);
    EXPECT_EQ(TextOf(kTotalHourLabel), QString::fromLatin1(kStartFigures.totalHour));
    EXPECT_TRUE(Window().isVisible());
}

TEST_F(KeyboardTest, AnItemChosenWithTheArrowKeysReachesTheLogic) {
    At(kGroupResolutionA).setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Down);
    const QString chosen = TextOf(kGroupResolutionA);
    EXPECT_NE(chosen, QStringLiteral("D1"));
    for (int k = 0; k < 16; ++k) EXPECT_EQ(TextOf(ResolutionPicker(k)), chosen) << k;
    EXPECT_EQ(TextOf(ResolutionPicker(16)), QStringLiteral("D1"));
}

}  // namespace
}  // namespace mondrel::qtshell::testing
