// Every control the user can reach or read has a name of its own, made of
// the texts that stand around it in the window.

#include <gtest/gtest.h>

#include <set>

#include "dialog/AccessibleNames.h"
#include "dialog/WindowLayout.h"

namespace mondrel {
namespace {

struct Named {
    ControlId id;
    const char16_t* name;
};

class AccessibleNameTest : public ::testing::TestWithParam<Named> {};

// Slots count from 0 and names from 1 with two digits, so slot 4 reads as CH05. The cases end with
// kNoId and 4242, for which the name must be empty.
TEST_P(AccessibleNameTest, IsTheTextAroundTheControl) {
    EXPECT_EQ(AccessibleName(GetParam().id), Text(GetParam().name)) << GetParam().id;
}

INSTANTIATE_TEST_SUITE_P(
    Controls, AccessibleNameTest,
    ::testing::Values(Named{ChannelCheck(4), u"CH05"}, Named{1087, u"16CH"}, Named{kCalculateButton, u"Calculate"},
                      Named{BitRateBox(4), u"CH05 Bit Rate (Kbps)"}, Named{ResolutionPicker(20), u"CH21 Resolution"},
                      Named{FpsPicker(0), u"CH01 FPS"}, Named{AudioPicker(31), u"CH32 Audio"},
                      Named{HourLabel(4), u"CH05 Data/Hour (Mbyte)"}, Named{DayLabel(16), u"CH17 Data/Day (Gbyte)"},
                      Named{kGroupResolutionA, u"All CH01 to CH16 Resolution"},
                      Named{kGroupFpsB, u"All CH17 to CH32 FPS"}, Named{kGroupAudioA, u"All CH01 to CH16 Audio"},
                      Named{kHddSizePicker, u"HDD Size (GB)"}, Named{kTotalHourLabel, u"Total Data/Hour (Mbyte)"},
                      Named{kTotalDayLabel, u"Total Data/Day (Gbyte)"}, Named{kCapacityLabel, u"HDD Size"},
                      Named{kFullHoursLabel, u"HDD Full record time (Hour)"},
                      Named{kFullDaysLabel, u"HDD Full record time (Day)"}, Named{kNoId, u""}, Named{4242, u""}));

// Walks the whole window layout, so a control added there with an id but without a name, or with a
// name already taken, fails here.
TEST(AccessibleNames, EveryControlWithAnIdHasANameOfItsOwn) {
    std::set<Text> names;
    for (const ControlLayout& control : kWindowLayout) {
        // Controls without an id share kNoId, whose name is empty, so they would fail both checks
        // below.
        if (control.id == kNoId) continue;
        const Text name = AccessibleName(control.id);
        EXPECT_FALSE(name.empty()) << control.id;
        // insert reports false in second when the set already holds the name, which exposes two
        // controls that would sound alike.
        EXPECT_TRUE(names.insert(name).second) << control.id;
    }
}

TEST(AccessibleNames, AWindowTextReadsOnOneLine) {
    // The line break turns into a single space. Text without a break comes back unchanged,
    // including its colon and the missing space before the bracket.
    EXPECT_EQ(AccessibleText(u"Bit Rate\n(Kbps)"), Text(u"Bit Rate (Kbps)"));
    EXPECT_EQ(AccessibleText(u"Total Data/Hour(Mbyte):"), Text(u"Total Data/Hour(Mbyte):"));
}

// Only a channel's check box says more than its name: what checking it does.
TEST(AccessibleNames, AChannelCheckBoxDescribesWhatCheckingItDoes) {
    EXPECT_EQ(AccessibleDescription(ChannelCheck(4)), Text(u"When checked, CH05 takes part in the calculation"));
    EXPECT_EQ(AccessibleDescription(ChannelCheck(31)), Text(u"When checked, CH32 takes part in the calculation"));
    // Covers other kinds of control as well as kNoId and 4242, all of which must give an empty
    // description.
    for (const ControlId other : {BitRateBox(4), kCalculateButton, CountButton(16), kNoId, ControlId{4242}}) {
        EXPECT_TRUE(AccessibleDescription(other).empty()) << other;
    }
}

}  // namespace
}  // namespace mondrel
