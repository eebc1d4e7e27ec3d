#pragma once

#include <windows.h>

#include <cwchar>
#include <iterator>

// The visible dialog captioned "Mondrel" among a thread's windows, or nullptr:
// how a program started by a test or a measurement is seen to be up.
namespace shown_dialog_detail {

inline BOOL CALLBACK RememberTheDialog(HWND window, LPARAM result) {
    wchar_t className[64] = {};
    wchar_t caption[64] = {};
    GetClassNameW(window, className, static_cast<int>(std::size(className)));
    GetWindowTextW(window, caption, static_cast<int>(std::size(caption)));
    if (std::wcscmp(className, L"#32770") != 0 || std::wcscmp(caption, L"Mondrel") != 0 || !IsWindowVisible(window)) {
        return TRUE;
    }
    *reinterpret_cast<HWND*>(result) = window;
    return FALSE;
}

}  // namespace shown_dialog_detail

inline HWND FindShownMondrelDialog(DWORD threadId) {
    HWND found = nullptr;
    EnumThreadWindows(threadId, &shown_dialog_detail::RememberTheDialog, reinterpret_cast<LPARAM>(&found));
    return found;
}
