/*
 * Pins down the table that describes the window: which controls exist, in which order, with which
 * IDs, kinds, places and texts. The order is tested as a property of its own, because the Tab
 * sequence follows from it. Most tests filter the table through one helper that keeps its order
 * and compare the result with a list written out by hand. Places are checked for a selection of
 * controls, mainly where the two blocks or single rows depart from the regular grid.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

#include "dialog/WindowLayout.h"

namespace mondrel {
namespace {

using enum ControlKind;

std::vector<ControlId> IdsOf(const std::vector<ControlLayout>& controls) {
    std::vector<ControlId> ids;
    for (const ControlLayout& control : controls) ids.push_back(control.id);
    return ids;
}

// Takes a plain function pointer, so the lambdas passed in cannot capture anything. The matches
// are copied in table order, which the tests of texts and Tab order depend on.
std::vector<ControlLayout> ControlsWhere(bool (*wanted)(const ControlLayout&)) {
    std::vector<ControlLayout> found;
    std::copy_if(kWindowLayout.begin(), kWindowLayout.end(), std::back_inserter(found), wanted);
    return found;
}

// Places in the table have to fit this frame: the rightmost labels start at 582 and are 31 wide,
// ending at 613 of 619. The font belongs to the layout as well, because Windows derives dialog
// units from it, and another face or size would rescale the window with the numbers unchanged.
TEST(WindowLayout, FrameIsTheFixedWindow) {
    EXPECT_EQ(kFrameLayout.caption, u"Mondrel");
    EXPECT_EQ(kFrameLayout.width, 619);
    EXPECT_EQ(kFrameLayout.height, 399);
    EXPECT_EQ(kFrameLayout.fontFace, u"MS Shell Dlg");
    EXPECT_EQ(kFrameLayout.fontPoints, 8);
}

// Consecutive controls of one kind; their IDs ascend from firstId, or they all
// have no ID.
struct ControlRun {
    std::size_t count;
    ControlKind kind;
    ControlId firstId;
};

// Walks the table and the runs side by side. Inserting, removing or moving a control shifts those
// behind it, so the first reported index is the place to look.
TEST(WindowLayout, ControlsStandInCreationOrder) {
    const ControlRun runs[] = {
        {7, RadioButton, kFirstCountButton},
        {32, CheckBox, kFirstChannelCheck},
        {32, EditablePicker, kFirstBitRateBox},
        {32, ListPicker, kFirstAudioPicker},
        {32, Label, kFirstHourLabel},
        {32, Label, kFirstDayLabel},
        {1, GroupBox, kNoId},  // "Channel"
        {1, ListPicker, kGroupAudioA},
        {1, ListPicker, kGroupAudioB},
        {10, Label, kNoId},  // "All" twice, the Bit Rate, Audio and Data headings of both blocks
        {5, Label, kNoId},  // the result captions
        {5, Label, kTotalHourLabel},
        {1, GroupBox, kNoId},  // "Total Report"
        {1, EditablePicker, kHddSizePicker},
        {1, GroupBox, kNoId},  // "HDD Size"
        {1, Label, kNoId},  // "GB"
        {1, PushButton, kCalculateButton},
        {32, EditablePicker, kFirstResolutionPicker},
        {32, EditablePicker, kFirstFpsPicker},
        {1, EditablePicker, kGroupFpsA},
        {1, Label, kNoId},
        {1, EditablePicker, kGroupResolutionA},
        {1, Label, kNoId},
        {1, EditablePicker, kGroupFpsB},
        {1, Label, kNoId},
        {1, EditablePicker, kGroupResolutionB},
        {1, Label, kNoId},
    };
    std::size_t index = 0;
    for (const ControlRun& run : runs) {
        for (std::size_t i = 0; i < run.count; ++i, ++index) {
            // Stops before reading past the end if the table is shorter than the runs.
            ASSERT_LT(index, kWindowLayout.size());
            const ControlLayout& control = kWindowLayout[index];
            // IDs count up within a run that has them, so the third check box must have the first
            // ID plus 2. In a run without IDs, each control must carry kNoId.
            const ControlId id = run.firstId == kNoId ? kNoId : run.firstId + static_cast<int>(i);
            EXPECT_EQ(control.kind, run.kind) << "control " << index;
            EXPECT_EQ(control.id, id) << "control " << index;
        }
    }
    // The runs add up to 267. Checking the table size as well catches extra controls at the end,
    // which the walk would not reach.
    EXPECT_EQ(index, 267u);
    EXPECT_EQ(kWindowLayout.size(), 267u);
}

// Goes from the IDs to the table, the opposite direction to the creation order test. Each ID in
// the blocks must occur exactly once and be found with the expected kind; a duplicate would make
// the lookup ambiguous.
TEST(WindowLayout, EveryAddressedControlIsThereOnceWithItsKind) {
    struct Block {
        ControlId first;
        ControlId last;
        ControlKind kind;
    };
    const Block blocks[] = {
        {kFirstCountButton, kLastCountButton, RadioButton},
        {kFirstChannelCheck, kLastChannelCheck, CheckBox},
        {kFirstBitRateBox, kLastBitRateBox, EditablePicker},
        {kFirstAudioPicker, kLastAudioPicker, ListPicker},
        {kFirstHourLabel, kLastHourLabel, Label},
        {kFirstDayLabel, kLastDayLabel, Label},
        {kFirstResolutionPicker, kLastResolutionPicker, EditablePicker},
        {kFirstFpsPicker, kLastFpsPicker, EditablePicker},
        {kGroupResolutionA, kGroupResolutionB, EditablePicker},
        {kGroupFpsA, kGroupFpsB, EditablePicker},
        {kGroupAudioA, kGroupAudioA, ListPicker},
        {kGroupAudioB, kGroupAudioB, ListPicker},
        {kTotalHourLabel, kFullDaysLabel, Label},
        {kHddSizePicker, kHddSizePicker, EditablePicker},
        {kCalculateButton, kCalculateButton, PushButton},
    };
    std::size_t named = 0;
    for (const Block& block : blocks) {
        // Both ends belong to the block, and the IDs between them must be without gaps. The
        // counter collects how many IDs the blocks name in total, 244.
        for (ControlId id = block.first; id <= block.last; ++id, ++named) {
            EXPECT_EQ(std::count_if(kWindowLayout.begin(), kWindowLayout.end(),
                                    [id](const ControlLayout& c) { return c.id == id; }),
                      1)
                << "control " << id;
            const ControlLayout* control = FindControl(id);
            ASSERT_NE(control, nullptr) << "control " << id;
            EXPECT_EQ(control->kind, block.kind) << "control " << id;
        }
    }
    // Each named ID was found once, so an equal total leaves no room for a control with some other
    // ID. This covers ID 2, which is not looked up below.
    const auto withId = ControlsWhere([](const ControlLayout& c) { return c.id != kNoId; });
    EXPECT_EQ(withId.size(), named) << "no other control has an ID, in particular no OK (1) or Cancel (2)";
    // Many controls carry kNoId, yet looking it up must give nothing rather than the first of
    // them.
    EXPECT_EQ(FindControl(kNoId), nullptr);
    EXPECT_EQ(FindControl(1), nullptr);
}

// A rectangle is left, top, width and height. Row n of a block regularly stands at 73 + 14 * (n -
// 1), which gives 87 for row 2, 101 for row 3, 143 for row 6 and 255 for row 14. Tops of 86, 100,
// 142 and 254 are therefore deliberate expectations one unit above the row, and evening them out
// would break this test.
TEST(WindowLayout, PlacesWhereTheRowsAndBlocksAreIrregular) {
    struct Place {
        ControlId id;
        DialogRect rect;
    };
    const Place places[] = {
        {ChannelCheck(0), {6, 73, 36, 11}},
        {ChannelCheck(16), {318, 73, 36, 11}},
        // row 2: resolution left 1 up, right 1 below it; right FPS 1 up
        {ResolutionPicker(1), {41, 86, 41, 109}},
        {ResolutionPicker(17), {355, 87, 41, 109}},
        {FpsPicker(1), {86, 87, 41, 109}},
        {FpsPicker(17), {401, 86, 41, 109}},
        // row 3: the right FPS picker stays on the row
        {ResolutionPicker(2), {41, 100, 41, 109}},
        {ResolutionPicker(18), {355, 101, 41, 109}},
        {FpsPicker(18), {401, 101, 41, 109}},
        // row 6
        {ResolutionPicker(5), {41, 142, 41, 109}},
        {ResolutionPicker(21), {355, 143, 41, 109}},
        {FpsPicker(21), {401, 142, 41, 109}},
        // row 14
        {ResolutionPicker(13), {41, 254, 41, 109}},
        {ResolutionPicker(29), {355, 255, 41, 109}},
        {FpsPicker(13), {86, 255, 41, 109}},
        {FpsPicker(29), {401, 254, 41, 109}},
        // the right block's own x values; labels 2 below the row
        {BitRateBox(31), {446, 283, 41, 109}},
        {AudioPicker(16), {496, 73, 33, 109}},
        {HourLabel(16), {537, 75, 35, 12}},
        {DayLabel(31), {582, 285, 31, 12}},
        {DayLabel(15), {269, 285, 31, 12}},
        // the group row
        {kGroupFpsA, {85, 54, 41, 67}},
        {kGroupResolutionB, {355, 55, 41, 67}},
        {kGroupAudioA, {180, 54, 33, 51}},
        {kGroupAudioB, {496, 54, 33, 38}},
        // the bottom boxes
        {kFullDaysLabel, {138, 374, 77, 8}},
        {kHddSizePicker, {331, 326, 115, 92}},
        {kCalculateButton, {354, 368, 96, 14}},
    };
    for (const Place& place : places) {
        const ControlLayout* control = FindControl(place.id);
        // A missing control ends the test here, because the next line dereferences the pointer.
        ASSERT_NE(control, nullptr) << "control " << place.id;
        EXPECT_EQ(control->rect, place.rect) << "control " << place.id;
    }
}

// The check boxes of the two blocks start at 6 and 318, so the labels stand 14 and 21 units to the
// right of them. The left label comes first because it is created first.
TEST(WindowLayout, TheRightAllLabelIsNarrowerAndFurtherFromItsCheckBoxes) {
    const auto all = ControlsWhere([](const ControlLayout& c) { return c.text == u"All"; });
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].rect, (DialogRect{20, 54, 16, 8}));
    EXPECT_EQ(all[1].rect, (DialogRect{339, 54, 8, 8}));
}

// Covers the 23 controls without an ID. They cannot be looked up, so their position in the table
// is what tells equal texts such as the two FPS labels apart.
TEST(WindowLayout, FixedTextsInCreationOrder) {
    const std::vector<std::u16string_view> expected = {
        u"Channel",
        u"All",
        u"All",
        u"Bit Rate\n(Kbps)",
        u"Audio",
        u"Data/Hour\n(Mbyte)",
        u"Data/Day\n(Gbyte)",
        u"Bit Rate\n(Kbps)",
        u"Audio",
        u"Data/Hour\n(Mbyte)",
        u"Data/Day\n(Gbyte)",
        u"Total Data/Hour(Mbyte):",
        u"Total Data/Day(Gbyte):",
        u"HDD Size:",
        u"HDD Full record time(Hour):",
        u"HDD Full record time(Day):",
        u"Total Report",
        u"HDD Size",
        u"GB",
        u"FPS",
        u"Resolution",
        u"FPS",
        u"Resolution",
    };
    std::vector<std::u16string_view> texts;
    for (const ControlLayout& control : ControlsWhere([](const ControlLayout& c) { return c.id == kNoId; })) {
        texts.push_back(control.text);
    }
    EXPECT_EQ(texts, expected);

    // Three headings in each of the two blocks are broken into two lines, which makes six; Audio
    // fits on one. The first nine characters are the eight of Bit Rate and the line feed.
    const auto twoLines = ControlsWhere([](const ControlLayout& c) { return c.text.find(u'\n') != c.text.npos; });
    ASSERT_EQ(twoLines.size(), 6u);
    EXPECT_EQ(twoLines[0].text.substr(0, 9), u"Bit Rate\n") << "a real line feed, not a backslash";
}

// These are the texts at creation, before any dialog code runs. The 1 and 2 in the channel labels
// are what the in-memory surface is expected to start with too.
TEST(WindowLayout, InitialTextsOfTheAddressedControls) {
    struct Initial {
        ControlId id;
        std::u16string_view text;
    };
    const Initial initials[] = {
        {kFirstCountButton, u"4CH"},
        {kLastCountButton, u"32CH"},
        {ChannelCheck(0), u"CH01"},
        {ChannelCheck(16), u"CH17"},
        {ChannelCheck(31), u"CH32"},
        {HourLabel(0), u"1"},
        {HourLabel(31), u"1"},
        {DayLabel(31), u"2"},
        {kTotalHourLabel, u"0"},
        {kFullDaysLabel, u"0"},
        {kCalculateButton, u"Calculate"},
    };
    for (const Initial& initial : initials) {
        const ControlLayout* control = FindControl(initial.id);
        ASSERT_NE(control, nullptr) << "control " << initial.id;
        EXPECT_EQ(control->text, initial.text) << "control " << initial.id;
    }
    for (const ControlLayout& control : kWindowLayout) {
        // A picker gets its text from a selection or from typing, so the table must not give it
        // one.
        if (IsPicker(control.kind)) {
            EXPECT_TRUE(control.text.empty()) << "picker " << control.id;
        }
        // Windows treats an ampersand in a control's text as the mark of a keyboard shortcut and
        // does not show it as a character.
        EXPECT_EQ(control.text.find(u'&'), control.text.npos) << "no mnemonic in control " << control.id;
    }
}

// Tab visits the controls in table order, so moving an entry in the table changes the keyboard
// path. It runs down all 32 check boxes before the first bit rate box instead of going along a
// row. The count buttons are not in the expected list, and the group FPS and resolution pickers
// come last although they stand above the rows.
TEST(WindowLayout, TabGoesColumnByColumn) {
    std::vector<ControlId> expected;
    // Appends the IDs from first to last, both included.
    auto addRange = [&expected](ControlId first, ControlId last) {
        for (ControlId id = first; id <= last; ++id) expected.push_back(id);
    };
    addRange(kFirstChannelCheck, kLastChannelCheck);
    addRange(kFirstBitRateBox, kLastBitRateBox);
    addRange(kFirstAudioPicker, kLastAudioPicker);
    expected.insert(expected.end(), {kGroupAudioA, kGroupAudioB, kHddSizePicker, kCalculateButton});
    addRange(kFirstResolutionPicker, kLastResolutionPicker);
    addRange(kFirstFpsPicker, kLastFpsPicker);
    expected.insert(expected.end(), {kGroupFpsA, kGroupResolutionA, kGroupFpsB, kGroupResolutionB});

    EXPECT_EQ(IdsOf(ControlsWhere([](const ControlLayout& c) { return IsTabStop(c.kind); })), expected);
}

}  // namespace
}  // namespace mondrel
