/*
 * Answers accessibility clients about one control by wrapping the system's standard accessible
 * object. Questions about the control's own name, value, role, state and location are answered
 * here, from the stored name and role and from the window as it is at the call. The remaining
 * queries, and those five when asked about a child element, are passed to the standard object. The
 * object counts its own references, and its last Release deletes it and lets go of the standard
 * object too.
 */
#include "shell/AccessibleControl.h"

#include "shell/framework/Window.h"

namespace {

// Only a VT_I4 holding CHILDID_SELF means the control itself; a VARIANT of another type, even an
// empty one, is left to the standard object to judge.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

HRESULT Number(long number, VARIANT* out) {
    if (out == nullptr) return E_POINTER;
    out->vt = VT_I4;
    out->lVal = number;
    return S_OK;
}

}  // namespace

// Takes over the caller's reference to the standard object: there is no AddRef here, yet the
// destructor releases it.
AccessibleControl::AccessibleControl(const AccessibilityLibrary& library, HWND window, std::wstring name, long role,
                                     IAccessible* standard)
    : m_library(library), m_window(window), m_name(std::move(name)), m_role(role), m_standard(standard) {}

// The new string belongs to the client, which frees it. The length is passed along, so an empty
// text still gives a valid empty string, and null means that memory ran out.
HRESULT AccessibleControl::Text(const std::wstring& text, BSTR* out) const {
    if (out == nullptr) return E_POINTER;
    *out = m_library.allocateString(text.data(), static_cast<UINT>(text.size()));
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

AccessibleControl::~AccessibleControl() { m_standard->Release(); }

HRESULT AccessibleControl::QueryInterface(REFIID riid, void** object) {
    if (object == nullptr) return E_POINTER;
    // One pointer serves all three, as IAccessible derives from IDispatch and that from IUnknown.
    if (riid == __uuidof(IUnknown) || riid == __uuidof(IDispatch) || riid == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG AccessibleControl::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&m_references)); }

ULONG AccessibleControl::Release() {
    // The count is kept in a local because no member may be read after the delete.
    const LONG left = InterlockedDecrement(&m_references);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
}

// Clients reach the object through IAccessible itself. Late binding is not
// offered: passed on to the standard object, it would answer with that
// object's name and value instead of these.
HRESULT AccessibleControl::GetTypeInfoCount(UINT* count) {
    if (count == nullptr) return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT AccessibleControl::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }

HRESULT AccessibleControl::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }

HRESULT AccessibleControl::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
    return E_NOTIMPL;
}

HRESULT AccessibleControl::get_accParent(IDispatch** parent) { return m_standard->get_accParent(parent); }

HRESULT AccessibleControl::get_accChildCount(long* count) { return m_standard->get_accChildCount(count); }

HRESULT AccessibleControl::get_accChild(VARIANT child, IDispatch** object) {
    return m_standard->get_accChild(child, object);
}

HRESULT AccessibleControl::get_accName(VARIANT child, BSTR* name) {
    if (IsSelf(child)) return Text(m_name, name);
    return m_standard->get_accName(child, name);
}

HRESULT AccessibleControl::get_accValue(VARIANT child, BSTR* value) {
    // Read anew at each call, so the value follows the control's text.
    if (IsSelf(child)) return Text(WindowTextOf(m_window), value);
    return m_standard->get_accValue(child, value);
}

HRESULT AccessibleControl::get_accDescription(VARIANT child, BSTR* description) {
    return m_standard->get_accDescription(child, description);
}

HRESULT AccessibleControl::get_accRole(VARIANT child, VARIANT* role) {
    if (IsSelf(child)) return Number(m_role, role);
    return m_standard->get_accRole(child, role);
}

bool AccessibleControl::HasFocus() const {
    HWND focus = GetFocus();
    // The typing field of a picker is a child window of it, so focus there counts as the picker's.
    // GetFocus knows only the calling thread's windows, so this must run on the window's thread.
    return focus != nullptr && (focus == m_window || IsChild(m_window, focus));
}

// A result is read-only text; a picker and its typing field take the focus.
HRESULT AccessibleControl::get_accState(VARIANT child, VARIANT* state) {
    if (!IsSelf(child)) return m_standard->get_accState(child, state);
    const bool result = m_role == ROLE_SYSTEM_STATICTEXT;
    long flags = 0;
    if (!IsWindowVisible(m_window)) flags |= STATE_SYSTEM_INVISIBLE;
    // A disabled control is reported as neither focusable nor focused. An enabled, visible picker
    // with the focus gives FOCUSABLE | FOCUSED, 0x100004; a disabled, visible result gives
    // UNAVAILABLE | READONLY, 0x41.
    if (!IsWindowEnabled(m_window)) {
        flags |= STATE_SYSTEM_UNAVAILABLE;
    } else if (!result) {
        flags |= STATE_SYSTEM_FOCUSABLE;
        if (HasFocus()) flags |= STATE_SYSTEM_FOCUSED;
    }
    if (result) flags |= STATE_SYSTEM_READONLY;
    return Number(flags, state);
}

HRESULT AccessibleControl::get_accHelp(VARIANT child, BSTR* help) { return m_standard->get_accHelp(child, help); }

HRESULT AccessibleControl::get_accHelpTopic(BSTR* file, VARIANT child, long* topic) {
    return m_standard->get_accHelpTopic(file, child, topic);
}

HRESULT AccessibleControl::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    return m_standard->get_accKeyboardShortcut(child, shortcut);
}

HRESULT AccessibleControl::get_accFocus(VARIANT* child) { return m_standard->get_accFocus(child); }

HRESULT AccessibleControl::get_accSelection(VARIANT* children) { return m_standard->get_accSelection(children); }

HRESULT AccessibleControl::get_accDefaultAction(VARIANT child, BSTR* action) {
    return m_standard->get_accDefaultAction(child, action);
}

HRESULT AccessibleControl::accSelect(long flags, VARIANT child) { return m_standard->accSelect(flags, child); }

// The control's place on the screen, from its window as it is now.
HRESULT AccessibleControl::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
    if (!IsSelf(child)) return m_standard->accLocation(left, top, width, height, child);
    if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) return E_POINTER;
    RECT rect{};
    // The window gives screen edges, the client wants sizes: left 100 and right 180 become left
    // 100, width 80.
    if (!GetWindowRect(m_window, &rect)) return E_FAIL;
    *left = rect.left;
    *top = rect.top;
    *width = rect.right - rect.left;
    *height = rect.bottom - rect.top;
    return S_OK;
}

HRESULT AccessibleControl::accNavigate(long direction, VARIANT start, VARIANT* end) {
    return m_standard->accNavigate(direction, start, end);
}

HRESULT AccessibleControl::accHitTest(long x, long y, VARIANT* child) { return m_standard->accHitTest(x, y, child); }

HRESULT AccessibleControl::accDoDefaultAction(VARIANT child) { return m_standard->accDoDefaultAction(child); }

HRESULT AccessibleControl::put_accName(VARIANT, BSTR) { return E_NOTIMPL; }

// Goes to the standard object even for the control itself, unlike reading the value.
HRESULT AccessibleControl::put_accValue(VARIANT child, BSTR value) { return m_standard->put_accValue(child, value); }
