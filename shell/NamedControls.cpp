/*
 * Finds the dialog's windows for the entries of the layout table and subclasses the pickers,
 * typing fields and results among them, so that each answers readers by name.
 */
#include "shell/NamedControls.h"

#include <unordered_map>

#include "dialog/WindowLayout.h"

using mondrel::ControlId;
using mondrel::ControlKind;

namespace {

// The dialog's controls by ID, listed at once: under Wine each look-up of a
// control by its ID lists the dialog's children anew.
std::unordered_map<ControlId, HWND> ControlsById(HWND dialog) {
    std::unordered_map<ControlId, HWND> controls;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        // emplace keeps the first child listed when several share an ID.
        controls.emplace(GetDlgCtrlID(child), child);
    }
    return controls;
}

HWND TypingFieldOf(HWND picker) {
    COMBOBOXINFO info{};
    // GetComboBoxInfo fails unless the size is set first.
    info.cbSize = sizeof info;
    return GetComboBoxInfo(picker, &info) ? info.hwndItem : nullptr;
}

}  // namespace

void NamedControls::Bind(HWND dialog) {
    const std::unordered_map<ControlId, HWND> controls = ControlsById(dialog);
    for (const mondrel::ControlLayout& layout : mondrel::kWindowLayout) {
        const auto found = controls.find(layout.id);
        if (layout.id == mondrel::kNoId || found == controls.end()) continue;
        const HWND control = found->second;
        if (layout.kind == ControlKind::Label) Bind(control, ROLE_SYSTEM_STATICTEXT);
        if (mondrel::IsPicker(layout.kind)) Bind(control, ROLE_SYSTEM_COMBOBOX);
        if (layout.kind == ControlKind::EditablePicker) Bind(TypingFieldOf(control), ROLE_SYSTEM_TEXT);
    }
}

void NamedControls::Bind(HWND control, long role) {
    // A deque leaves its elements in place as it grows, so windows stay bound to valid objects; a
    // refused one is the last and is dropped.
    if (!m_controls.emplace_back(role).SubclassWindow(control)) m_controls.pop_back();
}
