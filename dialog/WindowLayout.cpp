/*
 * Builds at compile time the table of the window's controls, with kind, ID, text and rectangle,
 * and looks controls up in it by ID. Single controls are written out in lists, while the
 * per-channel ones are described by column, and LayoutBuilder expands each column into 32
 * controls, taking x from the column and y from kRowY. BuildWindowLayout joins lists and columns
 * in a fixed order, and FindControl scans the finished table.
 */
#include "dialog/WindowLayout.h"

#include <algorithm>
#include <span>

namespace mondrel {
namespace {

using enum ControlKind;

// The "Channel" group box's radio buttons, one line at y 14.
constexpr ControlLayout kCountButtons[] = {
    {RadioButton, CountButton(4), u"4CH", {20, 14, 27, 10}},
    {RadioButton, CountButton(8), u"8CH", {54, 14, 26, 10}},
    {RadioButton, CountButton(9), u"9CH", {87, 14, 25, 10}},
    {RadioButton, CountButton(12), u"12CH", {120, 14, 29, 10}},
    {RadioButton, CountButton(16), u"16CH", {154, 14, 29, 10}},
    {RadioButton, CountButton(24), u"24CH", {189, 14, 30, 10}},
    {RadioButton, CountButton(32), u"32CH", {224, 14, 30, 10}},
};

// The y values of one row of both channel blocks. Row r's base y is
// 73 + 14 (r - 1) and its labels stand 2 lower; the resolution pickers and the
// right block's FPS pickers stand a unit off the base in some rows.
struct RowY {
    int base;
    int labels;
    // The base or one less: row 1 has 73 for base 73, row 2 has 86 for base 87.
    int leftResolution;
    // One more than leftResolution in every row.
    int rightResolution;
    // One less than the base in rows 2, 6, 10 and 14, equal to it in the others.
    int rightFps;
};
constexpr RowY kRowY[kGroupSize] = {
    {73, 75, 73, 74, 73},      {87, 89, 86, 87, 86},      {101, 103, 100, 101, 101}, {115, 117, 115, 116, 115},
    {129, 131, 129, 130, 129}, {143, 145, 142, 143, 142}, {157, 159, 156, 157, 157}, {171, 173, 171, 172, 171},
    {185, 187, 185, 186, 185}, {199, 201, 198, 199, 198}, {213, 215, 212, 213, 213}, {227, 229, 227, 228, 227},
    {241, 243, 241, 242, 241}, {255, 257, 254, 255, 254}, {269, 271, 268, 269, 269}, {283, 285, 283, 284, 283},
};

// One column of the channel blocks: the left block holds channels 1 to 16,
// the right block channels 17 to 32, each column with its own x per block.
struct ChannelColumn {
    ControlKind kind;
    ControlId firstId;
    int leftX;
    int rightX;
    int width;
    int height;
    // These member pointers name which of a row's y values the column uses in each block, so one
    // loop can place every column. FPS, for example, takes base on the left and rightFps on the
    // right.
    int RowY::*leftY;
    int RowY::*rightY;
    std::u16string_view text;  // unused by the check boxes, which carry the channel's name
};
// clang-format off
constexpr ChannelColumn kCheckColumn{CheckBox, kFirstChannelCheck, 6, 318, 36, 11, &RowY::base, &RowY::base, u""};
constexpr ChannelColumn kResolutionColumn{
    EditablePicker, kFirstResolutionPicker, 41, 355, 41, 109, &RowY::leftResolution, &RowY::rightResolution, u""};
constexpr ChannelColumn kFpsColumn{
    EditablePicker, kFirstFpsPicker, 86, 401, 41, 109, &RowY::base, &RowY::rightFps, u""};
constexpr ChannelColumn kBitRateColumn{
    EditablePicker, kFirstBitRateBox, 132, 446, 41, 109, &RowY::base, &RowY::base, u""};
constexpr ChannelColumn kAudioColumn{ListPicker, kFirstAudioPicker, 180, 496, 33, 109, &RowY::base, &RowY::base, u""};
// The "1" here and the "2" below do not outlast InitControls, which ends in ApplyChannelCount and
// so in ClearResults, where these labels are emptied.
constexpr ChannelColumn kHourColumn{Label, kFirstHourLabel, 222, 537, 35, 12, &RowY::labels, &RowY::labels, u"1"};
constexpr ChannelColumn kDayColumn{Label, kFirstDayLabel, 269, 582, 31, 12, &RowY::labels, &RowY::labels, u"2"};
// clang-format on

// "CH01" to "CH32".
constexpr auto kChannelNames = [] {
    // Each name is four characters with no terminating null, so it must be used together with its
    // length, as in the view ChannelName returns.
    std::array<std::array<char16_t, 4>, kChannelSlots> names{};
    for (int k = 0; k < kChannelSlots; ++k) {
        const int number = k + 1;
        // k = 8 is channel 9 and gives '0' and '9'; k = 31 is channel 32 and gives '3' and '2'.
        names[static_cast<std::size_t>(k)] = {u'C', u'H', static_cast<char16_t>(u'0' + number / 10),
                                              static_cast<char16_t>(u'0' + number % 10)};
    }
    return names;
}();

// The view points into kChannelNames, which has static storage, so it stays valid for the whole
// run.
constexpr std::u16string_view ChannelName(int k) {
    const auto& name = kChannelNames[static_cast<std::size_t>(k)];
    return {name.data(), name.size()};
}

// From the "Channel" group box to the "Calculate" button, between the first
// five channel columns and the last two.
constexpr ControlLayout kMiddleControls[] = {
    {GroupBox, kNoId, u"Channel", {14, 4, 245, 23}},
    {ListPicker, kGroupAudioA, u"", {180, 54, 33, 51}},
    {ListPicker, kGroupAudioB, u"", {496, 54, 33, 38}},
    {Label, kNoId, u"All", {20, 54, 16, 8}},
    {Label, kNoId, u"All", {339, 54, 8, 8}},
    {Label, kNoId, u"Bit Rate\n(Kbps)", {132, 33, 33, 16}},
    {Label, kNoId, u"Audio", {179, 33, 33, 16}},
    {Label, kNoId, u"Data/Hour\n(Mbyte)", {220, 33, 33, 16}},
    {Label, kNoId, u"Data/Day\n(Gbyte)", {261, 33, 33, 16}},
    {Label, kNoId, u"Bit Rate\n(Kbps)", {445, 33, 33, 16}},
    {Label, kNoId, u"Audio", {495, 33, 33, 16}},
    {Label, kNoId, u"Data/Hour\n(Mbyte)", {532, 33, 33, 16}},
    {Label, kNoId, u"Data/Day\n(Gbyte)", {577, 33, 33, 16}},
    {Label, kNoId, u"Total Data/Hour(Mbyte):", {38, 310, 91, 8}},
    {Label, kNoId, u"Total Data/Day(Gbyte):", {38, 326, 91, 8}},
    {Label, kNoId, u"HDD Size:", {38, 342, 91, 8}},
    {Label, kNoId, u"HDD Full record time(Hour):", {38, 358, 91, 8}},
    {Label, kNoId, u"HDD Full record time(Day):", {38, 374, 91, 8}},
    {Label, kTotalHourLabel, u"0", {138, 310, 77, 8}},
    {Label, kTotalDayLabel, u"0", {138, 326, 77, 8}},
    {Label, kCapacityLabel, u"0", {138, 342, 77, 8}},
    {Label, kFullHoursLabel, u"0", {138, 358, 77, 8}},
    {Label, kFullDaysLabel, u"0", {138, 374, 77, 8}},
    {GroupBox, kNoId, u"Total Report", {17, 300, 215, 89}},
    {EditablePicker, kHddSizePicker, u"", {331, 326, 115, 92}},
    {GroupBox, kNoId, u"HDD Size", {315, 312, 165, 37}},
    {Label, kNoId, u"GB", {451, 328, 10, 8}},
    {PushButton, kCalculateButton, u"Calculate", {354, 368, 96, 14}},
};

// The group row's resolution and FPS pickers with the headings above them, last
// in the window.
// clang-format off
constexpr ControlLayout kLastControls[] = {
    {EditablePicker, kGroupFpsA, u"", {85, 54, 41, 67}},
    {Label, kNoId, u"FPS", {87, 34, 33, 15}},
    {EditablePicker, kGroupResolutionA, u"", {41, 54, 41, 67}},
    {Label, kNoId, u"Resolution", {41, 33, 33, 14}},
    {EditablePicker, kGroupFpsB, u"", {401, 55, 41, 67}},
    {Label, kNoId, u"FPS", {402, 34, 33, 13}},
    {EditablePicker, kGroupResolutionB, u"", {355, 55, 41, 67}},
    {Label, kNoId, u"Resolution", {355, 34, 33, 13}},
};
// clang-format on

constexpr ChannelColumn kColumnsBeforeMiddle[] = {kCheckColumn, kBitRateColumn, kAudioColumn, kHourColumn, kDayColumn};
constexpr ChannelColumn kColumnsAfterMiddle[] = {kResolutionColumn, kFpsColumn};

// An append-only list of fixed capacity. Controls keep the order of the Add calls, and count_ is
// both the number stored and the next free index.
class LayoutBuilder {
public:
    constexpr void Add(std::span<const ControlLayout> controls) {
        // During constant evaluation an index past kControlCount makes at() throw, which is a
        // compile error, so surplus controls cannot go unnoticed.
        for (const ControlLayout& control : controls) controls_.at(count_++) = control;
    }

    // Each column in turn, channels 1 to 32.
    constexpr void Add(std::span<const ChannelColumn> columns) {
        for (const ChannelColumn& column : columns) {
            for (int k = 0; k < kChannelSlots; ++k) {
                const bool left = k < kGroupSize;
                // Channels k and k + 16 share a row: k = 4 and k = 20 both use kRowY[4], with base
                // y 129.
                const RowY& row = kRowY[static_cast<std::size_t>(k % kGroupSize)];
                const std::u16string_view text = column.kind == CheckBox ? ChannelName(k) : column.text;
                // For k = 20 the resolution column gives x 355 and, through rightResolution, y
                // 130.
                const DialogRect rect{left ? column.leftX : column.rightX, row.*(left ? column.leftY : column.rightY),
                                      column.width, column.height};
                // The ID must agree with the functions in ControlIds.h: k = 20 in the resolution
                // column gives 1431, the same as ResolutionPicker(20).
                controls_.at(count_++) = {column.kind, column.firstId + k, text, rect};
            }
        }
    }

    constexpr std::size_t Count() const { return count_; }
    constexpr const std::array<ControlLayout, kControlCount>& Controls() const { return controls_; }

private:
    std::array<ControlLayout, kControlCount> controls_{};
    std::size_t count_ = 0;
};

constexpr LayoutBuilder BuildWindowLayout() {
    LayoutBuilder builder;
    // The element type of the array picks the Add overload: ControlLayout entries are copied as
    // they stand, ChannelColumn entries are expanded.
    builder.Add(kCountButtons);
    builder.Add(kColumnsBeforeMiddle);
    builder.Add(kMiddleControls);
    builder.Add(kColumnsAfterMiddle);
    builder.Add(kLastControls);
    return builder;
}

constexpr LayoutBuilder kBuiltLayout = BuildWindowLayout();
// Catches the opposite case to at() in Add: too few controls would leave empty entries at the end
// of the table.
static_assert(kBuiltLayout.Count() == kControlCount);

}  // namespace

constexpr std::array<ControlLayout, kControlCount> kWindowLayout = kBuiltLayout.Controls();

const ControlLayout* FindControl(ControlId id) {
    // Captions and group boxes share kNoId, so a search for it would just return the first of
    // them, the "Channel" box.
    if (id == kNoId) return nullptr;
    const auto found =
        std::find_if(kWindowLayout.begin(), kWindowLayout.end(), [id](const ControlLayout& c) { return c.id == id; });
    // The pointer leads into the static table and never dangles; an ID that is not listed gives
    // null, which callers must expect.
    return found == kWindowLayout.end() ? nullptr : &*found;
}

}  // namespace mondrel
