/*
 * Tells the tests which window class and style bits a control kind should have, so that the dialog
 * template in the executable and the controls of the running window are compared with the same
 * expectations.
 */
#pragma once

#include <windows.h>

#include "dialog/WindowLayout.h"

// The window class and style bits each kind of control is created with.
struct KindStyle {
    const wchar_t* windowClass;
    DWORD style;
};

inline KindStyle StyleOf(mondrel::ControlKind kind) {
    using mondrel::ControlKind;
    constexpr DWORD child = WS_CHILD | WS_VISIBLE;
    switch (kind) {
    case ControlKind::RadioButton:
        return {L"Button", child | BS_AUTORADIOBUTTON};
    case ControlKind::CheckBox:
        return {L"Button", child | WS_TABSTOP | BS_AUTOCHECKBOX};
    case ControlKind::PushButton:
        return {L"Button", child | WS_TABSTOP | BS_PUSHBUTTON};
    case ControlKind::GroupBox:
        return {L"Button", child | BS_GROUPBOX};
    case ControlKind::EditablePicker:
        return {L"ComboBox", child | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWN};
    case ControlKind::ListPicker:
        return {L"ComboBox", child | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST};
    case ControlKind::Label:
        return {L"Static", child | WS_GROUP | SS_LEFT};
    }
    // A kind outside the cases gets an empty class and style 0, which equal none of the pairs
    // above.
    return {L"", 0};
}
