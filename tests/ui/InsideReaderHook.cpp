// The library the UI tests load into NewMondrel.exe's process through a hook
// on its thread (InsideReader.h). It answers what Wine hands no other process
// (a window's icons and font, the dialog's units) and sends the one message
// whose pointer Wine does not carry to another process, from inside.

#include <windows.h>

#include <string>

#include "tests/ui/InsideQuestion.h"

namespace {

LPARAM SizeOfIcon(HICON icon) {
    ICONINFO info{};
    if (icon == nullptr || !GetIconInfo(icon, &info)) return 0;
    BITMAP bitmap{};
    GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
    // A monochrome icon's mask holds the picture and its mask one above the other.
    const LONG height = info.hbmColor != nullptr ? bitmap.bmHeight : bitmap.bmHeight / 2;
    if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
    if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
    return MAKELONG(bitmap.bmWidth, height);
}

std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The window's text measured as the window draws it, in its own font.
SIZE MeasuredText(HWND window, bool wrapped) {
    const std::wstring text = TextOf(window);
    HDC dc = GetDC(window);
    HGDIOBJ font = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
    SIZE extent{};
    if (wrapped) {
        RECT client{};
        GetClientRect(window, &client);
        RECT needed{0, 0, client.right, 0};
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
        extent = {needed.right - needed.left, needed.bottom - needed.top};
    } else {
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    }
    SelectObject(dc, font);
    ReleaseDC(window, dc);
    return extent;
}

// The question, from the memory of the process of the thread that asks.
bool ReadQuestion(DWORD askingThread, LPARAM address, InsideQuestion& question) {
    HANDLE thread = OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, askingThread);
    if (thread == nullptr) return false;
    HANDLE process = OpenProcess(PROCESS_VM_READ, FALSE, GetProcessIdOfThread(thread));
    CloseHandle(thread);
    if (process == nullptr) return false;
    SIZE_T read = 0;
    const bool whole =
        ReadProcessMemory(process, reinterpret_cast<LPCVOID>(address), &question, sizeof question, &read) &&
        read == sizeof question;
    CloseHandle(process);
    return whole;
}

void Answer(HWND window, DWORD askingThread, const InsideQuestion& question) {
    WPARAM first = 0;
    LPARAM second = 0;
    switch (question.kind) {
    case InsideQuestionKind::DialogBaseUnits: {
        RECT base{0, 0, 4, 8};
        if (MapDialogRect(window, &base)) {
            first = static_cast<WPARAM>(base.right);
            second = base.bottom;
        }
        break;
    }
    case InsideQuestionKind::IconSizes:
        first = static_cast<WPARAM>(SizeOfIcon(reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_BIG, 0))));
        second = SizeOfIcon(reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_SMALL, 0)));
        break;
    case InsideQuestionKind::TextExtent:
    case InsideQuestionKind::WrappedTextExtent: {
        const SIZE extent = MeasuredText(window, question.kind == InsideQuestionKind::WrappedTextExtent);
        first = static_cast<WPARAM>(extent.cx);
        second = extent.cy;
        break;
    }
    case InsideQuestionKind::DpiChanged: {
        RECT suggested = question.rect;
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(question.dpi, question.dpi),
                     reinterpret_cast<LPARAM>(&suggested));
        first = 1;
        break;
    }
    }
    static const UINT answer = RegisterWindowMessageW(kInsideAnswerName);
    PostThreadMessageW(askingThread, answer, first, second);
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK AnswerInsideQuestion(int code, WPARAM wParam, LPARAM lParam) {
    static const UINT asked = RegisterWindowMessageW(kInsideQuestionName);
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    InsideQuestion question{};
    if (code == HC_ACTION && sent->message == asked) {
        const auto askingThread = static_cast<DWORD>(sent->wParam);
        if (ReadQuestion(askingThread, sent->lParam, question)) Answer(sent->hwnd, askingThread, question);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
