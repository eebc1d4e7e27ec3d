#pragma once

// The calculator window as data: the frame and every control with its kind,
// ID, initial text and place, free of any toolkit. A toolkit builds the window
// from this table, and tools/make-dialog-template writes the Windows program's
// dialog template from it.

#include <array>
#include <cstddef>
#include <string_view>

#include "dialog/ControlIds.h"

namespace mondrel {

enum class ControlKind { RadioButton, CheckBox, PushButton, GroupBox, EditablePicker, ListPicker, Label };

// Whether the control has a list: an editable or a list-only picker. Its
// height in the table is that of the box with the list dropped down.
constexpr bool IsPicker(ControlKind kind) {
    return kind == ControlKind::EditablePicker || kind == ControlKind::ListPicker;
}

// Whether a control of this kind is a tab stop of its own. Group boxes and
// labels never are; a radio button becomes one only while it is the checked
// button of its set.
constexpr bool IsTabStop(ControlKind kind) {
    return kind == ControlKind::CheckBox || kind == ControlKind::PushButton || kind == ControlKind::EditablePicker ||
           kind == ControlKind::ListPicker;
}

// A place in dialog units: a horizontal unit is a quarter of the dialog font's
// average character width, a vertical unit an eighth of its height; x and y
// count from the top-left corner of the client area. For a picker the height
// is that of the box with its list dropped down.
struct DialogRect {
    int x;
    int y;
    int width;
    int height;
    friend constexpr bool operator==(const DialogRect&, const DialogRect&) = default;
};

// The ID of the group boxes and fixed texts, which the logic never addresses.
inline constexpr ControlId kNoId = -1;

struct ControlLayout {
    ControlKind kind;
    ControlId id;
    std::u16string_view text;  // the initial text; "\n" breaks a label's line
    DialogRect rect;
};

// The fixed-size window: no control moves or changes size at run time.
struct FrameLayout {
    std::u16string_view caption;
    int width;
    int height;
    std::u16string_view fontFace;
    int fontPoints;
};
inline constexpr FrameLayout kFrameLayout{
    .caption = u"Mondrel", .width = 619, .height = 399, .fontFace = u"MS Shell Dlg", .fontPoints = 8};

// Every control of the window in creation order, which is also the order in
// which the Tab key visits the tab stops.
inline constexpr std::size_t kControlCount = 267;
extern const std::array<ControlLayout, kControlCount> kWindowLayout;

// The control with this ID, or nullptr when the window has none (kNoId included).
const ControlLayout* FindControl(ControlId id);

}  // namespace mondrel
