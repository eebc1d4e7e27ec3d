#include "shell/NamedControl.h"

#include <array>
#include <string>

#include "dialog/AccessibleNames.h"
#include "shell/AccessibilityLibrary.h"
#include "shell/NamedAccessible.h"

const MessageMap& CNamedControl::ThisMessageMap() {
    static constexpr std::array entries = {
        OnMessage<&CNamedControl::OnGetObject>(WM_GETOBJECT),
    };
    static const MessageMap map{&CWnd::ThisMessageMap(), entries};
    return map;
}

// The control whose name it carries: its own, or for a typing field its
// picker's, as every picker gives its typing field the same ID.
mondrel::ControlId CNamedControl::NamedAfter() const {
    return GetDlgCtrlID(m_role == ROLE_SYSTEM_TEXT ? GetParent(m_hWnd) : m_hWnd);
}

// Where the system has no accessibility, or no standard object for the
// control, the control answers as it would without a name.
bool CNamedControl::OnGetObject(MessageArgs& message) {
    if (static_cast<LONG>(message.lParam) != OBJID_CLIENT) return false;
    const AccessibilityLibrary* library = LoadAccessibilityLibrary();
    if (library == nullptr) return false;
    IAccessible* standard = nullptr;
    if (FAILED(library->createStandardObject(m_hWnd, OBJID_CLIENT, __uuidof(IAccessible),
                                             reinterpret_cast<void**>(&standard)))) {
        return false;
    }
    const mondrel::Text name = mondrel::AccessibleName(NamedAfter());
    auto* object = new NamedAccessible(*library, m_hWnd, std::wstring(name.begin(), name.end()), m_role, standard);
    message.result = library->resultFromObject(__uuidof(IAccessible), message.wParam, object);
    object->Release();
    return true;
}
