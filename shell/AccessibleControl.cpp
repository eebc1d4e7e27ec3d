#include "shell/AccessibleControl.h"

#include "shell/framework/Window.h"

namespace {

bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The property is not there: S_FALSE with no text, as the standard objects answer.
HRESULT NoText(BSTR* out) {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    return S_FALSE;
}

HRESULT Number(long number, VARIANT* out) {
    if (out == nullptr) return E_POINTER;
    out->vt = VT_I4;
    out->lVal = number;
    return S_OK;
}

HRESULT Empty(VARIANT* out) {
    if (out == nullptr) return E_POINTER;
    out->vt = VT_EMPTY;
    return S_FALSE;
}

}  // namespace

AccessibleControl::AccessibleControl(const AccessibilityLibrary& library, HWND window, std::wstring name, long role,
                                     bool focusable, IAccessible* standard)
    : m_library(library),
      m_window(window),
      m_name(std::move(name)),
      m_role(role),
      m_focusable(focusable),
      m_standard(standard) {
    if (m_standard != nullptr) m_standard->AddRef();
}

HRESULT AccessibleControl::Text(const std::wstring& text, BSTR* out) const {
    if (out == nullptr) return E_POINTER;
    *out = m_library.allocateString(text.data(), static_cast<UINT>(text.size()));
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

AccessibleControl::~AccessibleControl() {
    if (m_standard != nullptr) m_standard->Release();
}

HRESULT AccessibleControl::QueryInterface(REFIID riid, void** object) {
    if (object == nullptr) return E_POINTER;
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

HRESULT AccessibleControl::get_accParent(IDispatch** parent) {
    if (m_standard != nullptr) return m_standard->get_accParent(parent);
    // The client area's parent is the control's own window object.
    return m_library.objectFromWindow(m_window, static_cast<DWORD>(OBJID_WINDOW), __uuidof(IDispatch),
                                      reinterpret_cast<void**>(parent));
}

HRESULT AccessibleControl::get_accChildCount(long* count) {
    if (m_standard != nullptr) return m_standard->get_accChildCount(count);
    if (count == nullptr) return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT AccessibleControl::get_accChild(VARIANT child, IDispatch** object) {
    if (m_standard != nullptr) return m_standard->get_accChild(child, object);
    if (object != nullptr) *object = nullptr;
    return E_INVALIDARG;
}

HRESULT AccessibleControl::get_accName(VARIANT child, BSTR* name) {
    if (IsSelf(child)) return Text(m_name, name);
    if (m_standard != nullptr) return m_standard->get_accName(child, name);
    return E_INVALIDARG;
}

HRESULT AccessibleControl::get_accValue(VARIANT child, BSTR* value) {
    if (IsSelf(child)) return Text(WindowTextOf(m_window), value);
    if (m_standard != nullptr) return m_standard->get_accValue(child, value);
    return E_INVALIDARG;
}

HRESULT AccessibleControl::get_accDescription(VARIANT child, BSTR* description) {
    if (m_standard != nullptr) return m_standard->get_accDescription(child, description);
    return IsSelf(child) ? NoText(description) : E_INVALIDARG;
}

HRESULT AccessibleControl::get_accRole(VARIANT child, VARIANT* role) {
    if (IsSelf(child)) return Number(m_role, role);
    if (m_standard != nullptr) return m_standard->get_accRole(child, role);
    return E_INVALIDARG;
}

bool AccessibleControl::HasFocus() const {
    HWND focus = GetFocus();
    return focus != nullptr && (focus == m_window || IsChild(m_window, focus));
}

HRESULT AccessibleControl::get_accState(VARIANT child, VARIANT* state) {
    if (!IsSelf(child)) return m_standard != nullptr ? m_standard->get_accState(child, state) : E_INVALIDARG;
    long flags = 0;
    if (!IsWindowVisible(m_window)) flags |= STATE_SYSTEM_INVISIBLE;
    if (!IsWindowEnabled(m_window)) {
        flags |= STATE_SYSTEM_UNAVAILABLE;
    } else if (m_focusable) {
        flags |= STATE_SYSTEM_FOCUSABLE;
        if (HasFocus()) flags |= STATE_SYSTEM_FOCUSED;
    }
    if (m_role == ROLE_SYSTEM_STATICTEXT) flags |= STATE_SYSTEM_READONLY;
    return Number(flags, state);
}

HRESULT AccessibleControl::get_accHelp(VARIANT child, BSTR* help) {
    if (m_standard != nullptr) return m_standard->get_accHelp(child, help);
    return IsSelf(child) ? NoText(help) : E_INVALIDARG;
}

HRESULT AccessibleControl::get_accHelpTopic(BSTR* file, VARIANT child, long* topic) {
    if (m_standard != nullptr) return m_standard->get_accHelpTopic(file, child, topic);
    if (topic != nullptr) *topic = 0;
    return IsSelf(child) ? NoText(file) : E_INVALIDARG;
}

HRESULT AccessibleControl::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    if (m_standard != nullptr) return m_standard->get_accKeyboardShortcut(child, shortcut);
    return IsSelf(child) ? NoText(shortcut) : E_INVALIDARG;
}

HRESULT AccessibleControl::get_accFocus(VARIANT* child) {
    if (m_standard != nullptr) return m_standard->get_accFocus(child);
    return HasFocus() ? Number(CHILDID_SELF, child) : Empty(child);
}

HRESULT AccessibleControl::get_accSelection(VARIANT* children) {
    if (m_standard != nullptr) return m_standard->get_accSelection(children);
    return Empty(children);
}

HRESULT AccessibleControl::get_accDefaultAction(VARIANT child, BSTR* action) {
    if (m_standard != nullptr) return m_standard->get_accDefaultAction(child, action);
    return IsSelf(child) ? NoText(action) : E_INVALIDARG;
}

HRESULT AccessibleControl::accSelect(long flags, VARIANT child) {
    if (m_standard != nullptr) return m_standard->accSelect(flags, child);
    if (!IsSelf(child)) return E_INVALIDARG;
    if ((flags & SELFLAG_TAKEFOCUS) != 0 && m_focusable) SetFocus(m_window);
    return S_OK;
}

// The control's place on the screen, from its window as it is now.
HRESULT AccessibleControl::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
    if (!IsSelf(child)) {
        return m_standard != nullptr ? m_standard->accLocation(left, top, width, height, child) : E_INVALIDARG;
    }
    if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) return E_POINTER;
    RECT rect{};
    if (!GetWindowRect(m_window, &rect)) return E_FAIL;
    *left = rect.left;
    *top = rect.top;
    *width = rect.right - rect.left;
    *height = rect.bottom - rect.top;
    return S_OK;
}

HRESULT AccessibleControl::accNavigate(long direction, VARIANT start, VARIANT* end) {
    if (m_standard != nullptr) return m_standard->accNavigate(direction, start, end);
    return IsSelf(start) ? Empty(end) : E_INVALIDARG;
}

HRESULT AccessibleControl::accHitTest(long x, long y, VARIANT* child) {
    if (m_standard != nullptr) return m_standard->accHitTest(x, y, child);
    RECT rect{};
    GetWindowRect(m_window, &rect);
    const POINT point{x, y};
    return PtInRect(&rect, point) ? Number(CHILDID_SELF, child) : Empty(child);
}

HRESULT AccessibleControl::accDoDefaultAction(VARIANT child) {
    if (m_standard != nullptr) return m_standard->accDoDefaultAction(child);
    return IsSelf(child) ? DISP_E_MEMBERNOTFOUND : E_INVALIDARG;
}

HRESULT AccessibleControl::put_accName(VARIANT, BSTR) { return E_NOTIMPL; }

HRESULT AccessibleControl::put_accValue(VARIANT child, BSTR value) {
    if (m_standard != nullptr) return m_standard->put_accValue(child, value);
    return E_NOTIMPL;
}
