#include "ControlAccessibility.h"

#include <commctrl.h>

#include <string>

#include "AccessibilityLibrary.h"
#include "AccessibleControl.h"
#include "AccessibleNames.h"
#include "WindowLayout.h"

namespace {

// What a control is to a screen reader: the subclass ID of its window.
enum class ValueControl : UINT_PTR { Picker = 1, TypingField, Result };

struct ReaderView {
    long role;
    bool focusable;
};

ReaderView ViewOf(ValueControl kind) {
    switch (kind) {
    case ValueControl::Picker:
        return {ROLE_SYSTEM_COMBOBOX, true};
    case ValueControl::TypingField:
        return {ROLE_SYSTEM_TEXT, true};
    case ValueControl::Result:
        break;
    }
    return {ROLE_SYSTEM_STATICTEXT, false};
}

LRESULT Answer(const AccessibilityLibrary& library, HWND window, WPARAM wParam, ValueControl kind,
               mondrel::ControlId id) {
    IAccessible* standard = nullptr;
    if (FAILED(library.createStandardObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                            reinterpret_cast<void**>(&standard)))) {
        standard = nullptr;  // answered as a childless control would be
    }
    const mondrel::Text name = mondrel::AccessibleName(id);
    const ReaderView view = ViewOf(kind);
    auto* object = new AccessibleControl(library, window, std::wstring(name.begin(), name.end()), view.role,
                                         view.focusable, standard);
    if (standard != nullptr) standard->Release();
    const LRESULT result = library.resultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(object));
    object->Release();
    return result;
}

LRESULT CALLBACK ValueControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR subclass,
                                  DWORD_PTR id) {
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
        if (const AccessibilityLibrary* library = LoadAccessibilityLibrary()) {
            return Answer(*library, window, wParam, static_cast<ValueControl>(subclass),
                          static_cast<mondrel::ControlId>(id));
        }
    }
    if (message == WM_NCDESTROY) RemoveWindowSubclass(window, &ValueControlProc, subclass);
    return DefSubclassProc(window, message, wParam, lParam);
}

void Name(HWND window, ValueControl kind, mondrel::ControlId id) {
    if (window != nullptr) {
        SetWindowSubclass(window, &ValueControlProc, static_cast<UINT_PTR>(kind), static_cast<DWORD_PTR>(id));
    }
}

}  // namespace

void NameValueControls(HWND dialog) {
    for (const mondrel::ControlLayout& control : mondrel::kWindowLayout) {
        if (control.id == mondrel::kNoId) continue;
        HWND window = GetDlgItem(dialog, control.id);
        if (mondrel::IsPicker(control.kind)) {
            Name(window, ValueControl::Picker, control.id);
        } else if (control.kind == mondrel::ControlKind::Label) {
            Name(window, ValueControl::Result, control.id);
        }
        if (control.kind == mondrel::ControlKind::EditablePicker) {
            COMBOBOXINFO parts{};
            parts.cbSize = sizeof parts;
            if (GetComboBoxInfo(window, &parts)) Name(parts.hwndItem, ValueControl::TypingField, control.id);
        }
    }
}

void AnnounceValueChange(HWND control) {
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}
