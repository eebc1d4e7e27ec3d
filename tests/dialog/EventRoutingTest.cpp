/*
 * Checks which pairs of event and control id lead to a handler, and that the handler reached is
 * the right one. The table test looks only at the value RouteEvent returns. The second test
 * performs user actions in one window and recognises each handler by its visible effect; its steps
 * build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include "dialog/EventRouting.h"
#include "tests/support/SimulatedWindow.h"
#include "tests/support/StartFigures.h"

namespace mondrel::testing {
namespace {

using enum UserEvent;

struct RouteCase {
    UserEvent event;
    ControlId id;
    bool routed;
};

class Routing : public ::testing::TestWithParam<RouteCase> {};

// The ids in the table sit on the edges of the routed ranges. For clicks, 1106 and 1137 are the
// first and last of the 32 check boxes, so 1105 and 1138 must be refused. The same id can be
// routed for one event and not for another: 1230 accepts edits and loss of focus, but neither
// clicks nor a changed selection.
TEST_P(Routing, ReachesAHandlerOnlyForTheRoutedControls) {
    SimulatedWindow window;
    SimulatedWindow::Open(window);
    EXPECT_EQ(RouteEvent(window.dialog, GetParam().event, GetParam().id), GetParam().routed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Routing,
    ::testing::Values(RouteCase{Clicked, CountButton(4), true}, RouteCase{Clicked, CountButton(32), true},
                      RouteCase{Clicked, 1082, false}, RouteCase{Clicked, 1090, false}, RouteCase{Clicked, 1106, true},
                      RouteCase{Clicked, 1137, true}, RouteCase{Clicked, 1105, false}, RouteCase{Clicked, 1138, false},
                      RouteCase{Clicked, 1077, true}, RouteCase{SelectionChanged, 1411, true},
                      RouteCase{SelectionChanged, 1442, true}, RouteCase{SelectionChanged, 1450, true},
                      RouteCase{SelectionChanged, 1481, true}, RouteCase{SelectionChanged, 1443, false},
                      RouteCase{SelectionChanged, 1580, true}, RouteCase{SelectionChanged, 1581, true},
                      RouteCase{SelectionChanged, 1590, true}, RouteCase{SelectionChanged, 1591, true},
                      RouteCase{SelectionChanged, 1408, true}, RouteCase{SelectionChanged, 1409, false},
                      RouteCase{SelectionChanged, 1410, true},
                      // No handler: an HDD size or bit rate picked from a list, typing into other pickers.
                      RouteCase{SelectionChanged, 1076, false}, RouteCase{SelectionChanged, 1230, false},
                      RouteCase{SelectionChanged, 1278, false}, RouteCase{EditChanged, 1411, false},
                      RouteCase{EditChanged, 1580, false}, RouteCase{EditChanged, 1076, true},
                      RouteCase{EditChanged, 1230, true}, RouteCase{EditChanged, 1261, true},
                      RouteCase{EditChanged, 1262, false}, RouteCase{FocusLost, 1230, true},
                      RouteCase{FocusLost, 1261, true}, RouteCase{FocusLost, 1076, false},
                      RouteCase{FocusLost, 1411, false}, RouteCase{Clicked, 1230, false}));

TEST(Routing, EachRouteReachesItsOwnHandler) {
    SimulatedWindow window;
    SimulatedWindow::Open(window);

    // Choose takes an index, and the rates start at 1, so index 29 is 30 frames per second. At D1
    // this sets the bit rate to 768.
    window.Choose(FpsPicker(15), 29);
    EXPECT_EQ(window.TextOf(BitRateBox(15)), u"768");
    // Index 2 is CIF. The rate of 30 set above still holds, and the bit rate drops to 224.
    window.Choose(ResolutionPicker(15), 2);
    EXPECT_EQ(window.TextOf(BitRateBox(15)), u"224");
    // A group picker for channels 1 to 16 passes its choice on, so row 14 shows 29, the item at
    // index 28, without having been touched itself.
    window.Choose(kGroupFpsA, 28);
    EXPECT_EQ(window.TextOf(FpsPicker(14)), u"29");
    window.Choose(kGroupResolutionA, 1);
    EXPECT_EQ(window.TextOf(ResolutionPicker(14)), u"HD1");
    window.Choose(kGroupAudioA, 0);
    EXPECT_EQ(window.TextOf(AudioPicker(15)), u"OFF");
    window.Edit(BitRateBox(31), u"1x");
    EXPECT_EQ(window.TextOf(BitRateBox(31)), u"32") << "disabled: the user cannot type there";
    // The edit drops the letter at once but leaves the 1 in place. The box changes to 32 only when
    // the focus moves away.
    window.Edit(BitRateBox(15), u"1x");
    EXPECT_EQ(window.TextOf(BitRateBox(15)), u"1");
    window.MoveFocus(kCalculateButton);
    EXPECT_EQ(window.TextOf(BitRateBox(15)), u"32");
    // The edit handler drops the leading zero. The size is then 250 again, so the capacity can be
    // compared with the start figures.
    window.Edit(kHddSizePicker, u"0250");
    EXPECT_EQ(window.TextOf(kHddSizePicker), u"250");
    window.Click(kCalculateButton);
    EXPECT_EQ(window.TextOf(kCapacityLabel), Widened<char16_t>(kStartFigures.capacity) + u" GB");
    window.Click(ChannelCheck(0));
    EXPECT_FALSE(window.surface.At(BitRateBox(0)).enabled);
    window.Click(CountButton(32));
    EXPECT_EQ(window.dialog.ChannelCount(), 32);
}

}  // namespace
}  // namespace mondrel::testing
