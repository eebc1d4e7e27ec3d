/*
 * Answers a screen reader's questions about one control. For the control itself, the name and role
 * come from what the constructor stored, while value, state and place are read from the window at
 * each call. Questions about a child element, and those this object has no answer of its own for,
 * go to the standard object. The reference count starts at one for the creator, and the Release
 * that brings it to zero deletes the object, whose destructor lets the standard one go.
 */
#include "shell/NamedAccessible.h"

#include "shell/framework/Window.h"

namespace {

// A VT_I4 of 0 means the control itself; a child such as 3, or a VARIANT of another type, fails
// the test and is left to the standard object.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

HRESULT Number(long number, VARIANT* out) {
    if (out == nullptr) return E_POINTER;
    out->vt = VT_I4;
    out->lVal = number;
    return S_OK;
}

}  // namespace

// Adds no reference to `standard`, as the caller's passes to this object, and keeps `library` by
// reference, so the library must outlive it.
NamedAccessible::NamedAccessible(const AccessibilityLibrary& library, HWND window, std::wstring name, long role,
                                 IAccessible* standard)
    : m_library(library), m_window(window), m_name(std::move(name)), m_role(role), m_standard(standard) {}

// Hands the caller a new string to free, by COM's rule for out parameters; a null from the
// allocation is reported as lack of memory.
HRESULT NamedAccessible::Text(const std::wstring& text, BSTR* out) const {
    if (out == nullptr) return E_POINTER;
    *out = m_library.allocateString(text.data(), static_cast<UINT>(text.size()));
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

NamedAccessible::~NamedAccessible() { m_standard->Release(); }

HRESULT NamedAccessible::QueryInterface(REFIID riid, void** object) {
    if (object == nullptr) return E_POINTER;
    // All three interfaces share one pointer, which keeps the object's COM identity the same
    // whichever is asked for.
    if (riid == __uuidof(IUnknown) || riid == __uuidof(IDispatch) || riid == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG NamedAccessible::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&m_references)); }

ULONG NamedAccessible::Release() {
    // The count is kept in a local, since after the delete the member is gone.
    const LONG left = InterlockedDecrement(&m_references);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
}

// Clients reach the object through IAccessible itself. Late binding is not
// offered: passed on to the standard object, it would answer with that
// object's name and value instead of these.
HRESULT NamedAccessible::GetTypeInfoCount(UINT* count) {
    if (count == nullptr) return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT NamedAccessible::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }

HRESULT NamedAccessible::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }

HRESULT NamedAccessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
    return E_NOTIMPL;
}

HRESULT NamedAccessible::get_accParent(IDispatch** parent) { return m_standard->get_accParent(parent); }

HRESULT NamedAccessible::get_accChildCount(long* count) { return m_standard->get_accChildCount(count); }

HRESULT NamedAccessible::get_accChild(VARIANT child, IDispatch** object) {
    return m_standard->get_accChild(child, object);
}

HRESULT NamedAccessible::get_accName(VARIANT child, BSTR* name) {
    if (IsSelf(child)) return Text(m_name, name);
    return m_standard->get_accName(child, name);
}

HRESULT NamedAccessible::get_accValue(VARIANT child, BSTR* value) {
    if (IsSelf(child)) return Text(WindowTextOf(m_window), value);
    return m_standard->get_accValue(child, value);
}

HRESULT NamedAccessible::get_accDescription(VARIANT child, BSTR* description) {
    return m_standard->get_accDescription(child, description);
}

HRESULT NamedAccessible::get_accRole(VARIANT child, VARIANT* role) {
    if (IsSelf(child)) return Number(m_role, role);
    return m_standard->get_accRole(child, role);
}

// The focus of an editable picker sits in its typing field, a child window, so a focused child
// counts too.
bool NamedAccessible::HasFocus() const {
    HWND focus = GetFocus();
    return focus != nullptr && (focus == m_window || IsChild(m_window, focus));
}

// A result is read-only text; a picker and its typing field take the focus.
HRESULT NamedAccessible::get_accState(VARIANT child, VARIANT* state) {
    if (!IsSelf(child)) return m_standard->get_accState(child, state);
    const bool result = m_role == ROLE_SYSTEM_STATICTEXT;
    // A visible, enabled picker with the focus gives FOCUSABLE and FOCUSED, 0x100004; a hidden,
    // disabled result gives INVISIBLE, UNAVAILABLE and READONLY, 0x8041.
    long flags = 0;
    if (!IsWindowVisible(m_window)) flags |= STATE_SYSTEM_INVISIBLE;
    if (!IsWindowEnabled(m_window)) {
        flags |= STATE_SYSTEM_UNAVAILABLE;
    } else if (!result) {
        flags |= STATE_SYSTEM_FOCUSABLE;
        if (HasFocus()) flags |= STATE_SYSTEM_FOCUSED;
    }
    if (result) flags |= STATE_SYSTEM_READONLY;
    return Number(flags, state);
}

HRESULT NamedAccessible::get_accHelp(VARIANT child, BSTR* help) { return m_standard->get_accHelp(child, help); }

HRESULT NamedAccessible::get_accHelpTopic(BSTR* file, VARIANT child, long* topic) {
    return m_standard->get_accHelpTopic(file, child, topic);
}

HRESULT NamedAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    return m_standard->get_accKeyboardShortcut(child, shortcut);
}

HRESULT NamedAccessible::get_accFocus(VARIANT* child) { return m_standard->get_accFocus(child); }

HRESULT NamedAccessible::get_accSelection(VARIANT* children) { return m_standard->get_accSelection(children); }

HRESULT NamedAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
    return m_standard->get_accDefaultAction(child, action);
}

HRESULT NamedAccessible::accSelect(long flags, VARIANT child) { return m_standard->accSelect(flags, child); }

// The control's place on the screen, from its window as it is now.
HRESULT NamedAccessible::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
    if (!IsSelf(child)) return m_standard->accLocation(left, top, width, height, child);
    // All four are checked before any is written, so a null among them leaves no half-filled
    // answer.
    if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) return E_POINTER;
    RECT rect{};
    // Fails once the window is gone, which a reader still holding the object can outlast.
    if (!GetWindowRect(m_window, &rect)) return E_FAIL;
    *left = rect.left;
    *top = rect.top;
    *width = rect.right - rect.left;
    *height = rect.bottom - rect.top;
    return S_OK;
}

HRESULT NamedAccessible::accNavigate(long direction, VARIANT start, VARIANT* end) {
    return m_standard->accNavigate(direction, start, end);
}

HRESULT NamedAccessible::accHitTest(long x, long y, VARIANT* child) { return m_standard->accHitTest(x, y, child); }

HRESULT NamedAccessible::accDoDefaultAction(VARIANT child) { return m_standard->accDoDefaultAction(child); }

// The name is fixed at construction, so setting it is refused, while a new value goes on to the
// standard object.
HRESULT NamedAccessible::put_accName(VARIANT, BSTR) { return E_NOTIMPL; }

HRESULT NamedAccessible::put_accValue(VARIANT child, BSTR value) { return m_standard->put_accValue(child, value); }
