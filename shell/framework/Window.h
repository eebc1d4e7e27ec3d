#pragma once

// The window classes of the framework layer: a command target with a message
// map, and a window object bound to a platform window.

#include <windows.h>

#include <string>

#include "shell/framework/MessageMap.h"

// The text a window shows, whatever its length.
std::wstring WindowTextOf(HWND window);

class CCmdTarget {
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    // The message-map accessor: the class's own table, chained to its base's.
    virtual const MessageMap& GetMessageMap() const { return ThisMessageMap(); }
    static const MessageMap& ThisMessageMap();

    bool OnCmdMsg(MessageArgs& args) { return DispatchMessageMap(GetMessageMap(), *this, args); }
};

class CWnd : public CCmdTarget {
public:
    ~CWnd() override;

    HWND m_hWnd = nullptr;

    // Binds this object to an existing window: from then on the window's
    // messages reach this object's message map first. A window keeps the
    // first object bound to it: false for a window that has one.
    bool SubclassWindow(HWND window);
    // The same for the child window of parent with that ID.
    bool SubclassDlgItem(int id, CWnd& parent);

    // The object bound to a window, or nullptr.
    static CWnd* FromHandlePermanent(HWND window);

    // Hands a control's notification back to the control's own object;
    // true when that object dealt with it.
    static bool ReflectNotification(const MessageArgs& command);

    void CenterWindow();

protected:
    // The platform's own processing of the message being handled.
    LRESULT Default();

    void Attach(HWND window);
    void Detach();

private:
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    WNDPROC m_originalProc = nullptr;
    const MessageArgs* m_current = nullptr;
};
