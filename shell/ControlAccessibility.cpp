#include "shell/ControlAccessibility.h"

#include <optional>
#include <string>
#include <unordered_map>

#include "dialog/AccessibleNames.h"
#include "dialog/WindowLayout.h"
#include "shell/AccessibilityLibrary.h"
#include "shell/AccessibleControl.h"

namespace {

// What a control is to a screen reader.
enum class ValueControl { Picker, TypingField, Result };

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

// Each named control's own window procedure, and what it is to a reader.
struct NamedControl {
    WNDPROC original;
    ValueControl kind;
    mondrel::ControlId id;
};

std::unordered_map<HWND, NamedControl>& NamedControls() {
    static std::unordered_map<HWND, NamedControl> controls;
    return controls;
}

LRESULT CALLBACK ValueControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto found = NamedControls().find(window);
    if (found == NamedControls().end()) return DefWindowProcW(window, message, wParam, lParam);
    const NamedControl control = found->second;
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
        if (const AccessibilityLibrary* library = LoadAccessibilityLibrary()) {
            return Answer(*library, window, wParam, control.kind, control.id);
        }
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(control.original));
        NamedControls().erase(found);
    }
    return CallWindowProcW(control.original, window, message, wParam, lParam);
}

void Name(HWND window, ValueControl kind, mondrel::ControlId id) {
    const auto original = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ValueControlProc)));
    NamedControls()[window] = NamedControl{original, kind, id};
}

std::optional<ValueControl> KindOf(mondrel::ControlId id) {
    const mondrel::ControlLayout* control = mondrel::FindControl(id);
    if (control == nullptr) return std::nullopt;
    if (mondrel::IsPicker(control->kind)) return ValueControl::Picker;
    if (control->kind == mondrel::ControlKind::Label) return ValueControl::Result;
    return std::nullopt;
}

BOOL CALLBACK NameChild(HWND child, LPARAM) {
    const mondrel::ControlId id = GetDlgCtrlID(child);
    if (const auto kind = KindOf(id)) {
        Name(child, *kind, id);
        return TRUE;
    }
    // The typing field of an editable picker comes after its picker.
    const auto picker = NamedControls().find(GetParent(child));
    if (picker != NamedControls().end() && picker->second.kind == ValueControl::Picker) {
        Name(child, ValueControl::TypingField, picker->second.id);
    }
    return TRUE;
}

}  // namespace

// The dialog's children, typing fields included, are listed at once: under
// Wine each look-up of a control by its ID walks that list anew.
void NameValueControls(HWND dialog) { EnumChildWindows(dialog, &NameChild, 0); }

void AnnounceValueChange(HWND control) {
    // A control not on the screen, as every control is while the window is
    // made, has no reader to tell.
    if (IsWindowVisible(control)) NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}
