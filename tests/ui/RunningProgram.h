#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// NewMondrel.exe started as its own process, and its window driven from
// outside with window messages and keys, as a user's input reaches it.
class RunningProgram {
public:
    explicit RunningProgram(const std::wstring& executable);
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    bool Started() const { return m_dialog != nullptr; }
    HWND Dialog() const { return m_dialog; }
    DWORD ThreadId() const { return m_threadId; }
    HWND Control(int id) const { return GetDlgItem(m_dialog, id); }
    // The edit control inside an editable picker.
    HWND TypingField(int id) const { return FindWindowExW(Control(id), nullptr, L"Edit", nullptr); }

    std::wstring Text(int id) const { return WindowText(Control(id)); }
    bool Checked(int id) const { return SendMessageW(Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    bool Enabled(int id) const { return IsWindowEnabled(Control(id)) != FALSE; }
    bool Visible(int id) const { return IsWindowVisible(Control(id)) != FALSE; }
    // Start and end of the selection in a picker's edit part.
    std::pair<int, int> EditSelection(int id) const;

    // The window that has the keyboard focus in the program, and the control
    // of the dialog it belongs to (a picker's edit part belongs to its picker).
    HWND FocusWindow() const;
    int FocusedControlId() const;

    void Click(int id) const { SendMessageW(Control(id), BM_CLICK, 0, 0); }
    // Types each character into the picker's edit part, as the keyboard would.
    void Type(int id, const std::wstring& text) const;
    // A key pressed and released in the focused window; waits until the
    // program has taken it.
    void PressKey(WORD key) const;
    void PressKeyIn(HWND window, WORD key) const;

    // The program's own windows other than the dialog: a message box, say.
    std::vector<HWND> OtherWindows() const;

    bool WaitForExit(DWORD milliseconds) const;
    bool Running() const { return WaitForExit(0) == false; }
    // The status the program ended with (STILL_ACTIVE while it runs).
    DWORD ExitCode() const;

    static std::wstring WindowText(HWND window);
    static std::wstring ClassName(HWND window);

private:
    PROCESS_INFORMATION m_process{};
    HWND m_dialog = nullptr;
    DWORD m_threadId = 0;
};

// Polls until the condition holds, for at most the given time: the program
// runs in another process, and this is how the tests wait for it.
// How long the tests wait for the program to do what they wait for: only a
// fault makes a wait last this long, a busy machine only a little longer.
inline constexpr DWORD kDeadline = 120000;

bool WaitUntil(const std::function<bool()>& condition, DWORD milliseconds = kDeadline);
