/*
 * Starts the program as a child process, finds its dialog and works on it through window handles.
 * The constructor must have found the dialog before the controls can be reached; if it did not,
 * m_dialog stays null. Text and selections are read with sent messages, which return when handled,
 * while keys are posted to the program's queue and then waited for. The destructor ends a process
 * still running.
 */
#include "tests/ui/RunningProgram.h"

#include "tests/ui/ShownDialog.h"

// The condition is tried before the clock is read, so it is tested at least once even with 0
// milliseconds.
bool WaitUntil(const std::function<bool()>& condition, DWORD milliseconds) {
    const ULONGLONG end = GetTickCount64() + milliseconds;
    for (;;) {
        if (condition()) return true;
        if (GetTickCount64() >= end) return false;
        Sleep(10);
    }
}

namespace {

struct OtherWindowSearch {
    HWND dialog;
    std::vector<HWND>* found;
};

BOOL CALLBACK CollectOtherWindow(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<OtherWindowSearch*>(data);
    if (window != search->dialog && IsWindowVisible(window)) search->found->push_back(window);
    return TRUE;
}

}  // namespace

RunningProgram::RunningProgram(const std::wstring& executable) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // CreateProcessW may write into the command line, so it gets a buffer of its own; the quotes
    // keep a path with spaces in one piece.
    std::wstring commandLine = L"\"" + executable + L"\"";
    if (!CreateProcessW(executable.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &m_process)) {
        return;
    }
    m_threadId = m_process.dwThreadId;
    WaitForInputIdle(m_process.hProcess, kDeadline);
    // An idle program need not show its dialog yet, so the search repeats, storing its latest
    // result in m_dialog.
    WaitUntil([this] { return (m_dialog = FindShownMondrelDialog(m_threadId)) != nullptr; });
}

RunningProgram::~RunningProgram() {
    if (m_process.hProcess == nullptr) return;
    if (Running()) {
        TerminateProcess(m_process.hProcess, 1);
        WaitForExit(kDeadline);
    }
    CloseHandle(m_process.hThread);
    CloseHandle(m_process.hProcess);
}

bool RunningProgram::WaitForExit(DWORD milliseconds) const {
    return WaitForSingleObject(m_process.hProcess, milliseconds) == WAIT_OBJECT_0;
}

DWORD RunningProgram::ExitCode() const {
    DWORD status = STILL_ACTIVE;
    GetExitCodeProcess(m_process.hProcess, &status);
    return status;
}

std::wstring RunningProgram::WindowText(HWND window) {
    wchar_t buffer[512] = {};
    // WM_GETTEXT is sent because GetWindowTextW does not fetch a control's text from another
    // process. Text beyond 511 characters is cut.
    const auto length = SendMessageW(window, WM_GETTEXT, std::size(buffer), reinterpret_cast<LPARAM>(buffer));
    return std::wstring(buffer, static_cast<std::size_t>(length));
}

std::wstring RunningProgram::ClassName(HWND window) {
    wchar_t buffer[256] = {};
    const int length = GetClassNameW(window, buffer, static_cast<int>(std::size(buffer)));
    return std::wstring(buffer, static_cast<std::size_t>(length));
}

std::pair<int, int> RunningProgram::EditSelection(int id) const {
    const auto selection = static_cast<DWORD>(SendMessageW(Control(id), CB_GETEDITSEL, 0, 0));
    return {LOWORD(selection), HIWORD(selection)};
}

HWND RunningProgram::FocusWindow() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(m_threadId, &info) ? info.hwndFocus : nullptr;
}

int RunningProgram::FocusedControlId() const {
    // The focus may lie in the edit part of a picker, so this climbs to the window directly under
    // the dialog. Without one the ID is 0.
    for (HWND window = FocusWindow(); window != nullptr; window = GetParent(window)) {
        if (GetParent(window) == m_dialog) return GetDlgCtrlID(window);
    }
    return 0;
}

void RunningProgram::Type(int id, const std::wstring& text) const {
    HWND edit = TypingField(id);
    for (const wchar_t c : text) SendMessageW(edit, WM_CHAR, c, 1);
}

void RunningProgram::PressKey(WORD key) const { PressKeyIn(FocusWindow(), key); }

void RunningProgram::PressKeyIn(HWND window, WORD key) const {
    const UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
    // The low word is the repeat count, the scan code starts at bit 16, and bits 30 and 31 mark a
    // release. Tab, scan code 0x0F, gives 0x000F0001 down and 0xC00F0001 up.
    PostMessageW(window, WM_KEYDOWN, key, static_cast<LPARAM>(1 | (scan << 16)));
    PostMessageW(window, WM_KEYUP, key, static_cast<LPARAM>(1 | (scan << 16) | (1u << 30) | (1u << 31)));
    // The program takes a message sent to it only between two posted ones,
    // so three sent messages come back once both keys were handled.
    for (int i = 0; i < 3; ++i) SendMessageTimeoutW(m_dialog, WM_NULL, 0, 0, SMTO_NORMAL, kDeadline, nullptr);
}

std::vector<HWND> RunningProgram::OtherWindows() const {
    std::vector<HWND> windows;
    OtherWindowSearch search{m_dialog, &windows};
    EnumThreadWindows(m_threadId, &CollectOtherWindow, reinterpret_cast<LPARAM>(&search));
    return windows;
}
