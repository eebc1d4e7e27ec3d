#include "shell/framework/Window.h"

const MessageMap& CCmdTarget::ThisMessageMap() {
    static const MessageMap map{nullptr, {}};
    return map;
}

CWnd::~CWnd() { Detach(); }

// A window's object is kept in its user data, which the standard controls
// leave to the program, and not in a window property: every message to a
// bound window looks its object up, and under Wine each read of a property
// asks the Wine server, where the user data is read in the process.
void CWnd::Attach(HWND window) {
    m_hWnd = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void CWnd::Detach() {
    if (m_hWnd == nullptr) return;
    SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, 0);
    if (m_originalProc != nullptr) {
        SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_originalProc));
        m_originalProc = nullptr;
    }
    m_hWnd = nullptr;
}

CWnd* CWnd::FromHandlePermanent(HWND window) {
    return window == nullptr ? nullptr : reinterpret_cast<CWnd*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

bool CWnd::SubclassWindow(HWND window) {
    // A second object would take the first one's place in the window's user
    // data while both procedures stayed in the chain, each calling itself.
    if (window == nullptr || FromHandlePermanent(window) != nullptr) return false;
    Attach(window);
    m_originalProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::SubclassProc)));
    return true;
}

bool CWnd::SubclassDlgItem(int id, CWnd& parent) { return SubclassWindow(GetDlgItem(parent.m_hWnd, id)); }

LRESULT CALLBACK CWnd::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* self = FromHandlePermanent(window);
    if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    WNDPROC original = self->m_originalProc;
    if (message == WM_NCDESTROY) {
        self->Detach();
        return CallWindowProcW(original, window, message, wParam, lParam);
    }
    MessageArgs args{message, wParam, lParam, 0};
    const MessageArgs* outer = self->m_current;
    self->m_current = &args;
    const bool handled = self->OnCmdMsg(args);
    self->m_current = outer;
    return handled ? args.result : CallWindowProcW(original, window, message, wParam, lParam);
}

LRESULT CWnd::Default() {
    return CallWindowProcW(m_originalProc, m_hWnd, m_current->message, m_current->wParam, m_current->lParam);
}

bool CWnd::ReflectNotification(const MessageArgs& command) {
    CWnd* control = FromHandlePermanent(reinterpret_cast<HWND>(command.lParam));
    if (control == nullptr) return false;
    MessageArgs reflected{kReflectedCommand, command.wParam, command.lParam, 0};
    return control->OnCmdMsg(reflected);
}

// Centres the window on the work area of its monitor.
void CWnd::CenterWindow() {
    RECT window{};
    GetWindowRect(m_hWnd, &window);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& area = monitor.rcWork;
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    const int x = area.left + (area.right - area.left - width) / 2;
    const int y = area.top + (area.bottom - area.top - height) / 2;
    SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::wstring WindowTextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}
