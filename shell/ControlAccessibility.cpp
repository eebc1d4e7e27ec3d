#include "shell/ControlAccessibility.h"

#include <optional>
#include <string>
#include <unordered_map>

#include "dialog/AccessibleNames.h"
#include "dialog/WindowLayout.h"
#include "shell/AccessibilityLibrary.h"
#include "shell/NamedAccessible.h"

namespace {

// Each named control's own window procedure, and what it is to a reader.
struct NamedControl {
    WNDPROC original;
    long role;
    mondrel::ControlId id;
};

// The control's accessible object, or nothing where the system has no
// accessibility or no standard object for it: the control then answers as it
// would without a name.
std::optional<LRESULT> Answer(HWND window, WPARAM wParam, const NamedControl& control) {
    const AccessibilityLibrary* library = LoadAccessibilityLibrary();
    if (library == nullptr) return std::nullopt;
    IAccessible* standard = nullptr;
    if (FAILED(library->createStandardObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                             reinterpret_cast<void**>(&standard)))) {
        return std::nullopt;
    }
    const mondrel::Text name = mondrel::AccessibleName(control.id);
    auto* object =
        new NamedAccessible(*library, window, std::wstring(name.begin(), name.end()), control.role, standard);
    const LRESULT result = library->resultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(object));
    object->Release();
    return result;
}

std::unordered_map<HWND, NamedControl>& NamedControls() {
    static std::unordered_map<HWND, NamedControl> controls;
    return controls;
}

LRESULT CALLBACK ValueControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto found = NamedControls().find(window);
    if (found == NamedControls().end()) return DefWindowProcW(window, message, wParam, lParam);
    const NamedControl control = found->second;
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
        if (const auto answer = Answer(window, wParam, control)) return *answer;
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(control.original));
        NamedControls().erase(found);
    }
    return CallWindowProcW(control.original, window, message, wParam, lParam);
}

void Name(HWND window, long role, mondrel::ControlId id) {
    const auto original = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ValueControlProc)));
    NamedControls()[window] = NamedControl{original, role, id};
}

// A picker, or a result; the other controls keep their own texts as names.
std::optional<long> RoleOf(mondrel::ControlId id) {
    const mondrel::ControlLayout* control = mondrel::FindControl(id);
    if (control == nullptr) return std::nullopt;
    if (mondrel::IsPicker(control->kind)) return ROLE_SYSTEM_COMBOBOX;
    if (control->kind == mondrel::ControlKind::Label) return ROLE_SYSTEM_STATICTEXT;
    return std::nullopt;
}

BOOL CALLBACK NameChild(HWND child, LPARAM) {
    const mondrel::ControlId id = GetDlgCtrlID(child);
    if (const auto role = RoleOf(id)) {
        Name(child, *role, id);
        return TRUE;
    }
    // The typing field of an editable picker comes after its picker.
    const auto picker = NamedControls().find(GetParent(child));
    if (picker != NamedControls().end() && picker->second.role == ROLE_SYSTEM_COMBOBOX) {
        Name(child, ROLE_SYSTEM_TEXT, picker->second.id);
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
