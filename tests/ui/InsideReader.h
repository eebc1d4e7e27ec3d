#pragma once

#include <windows.h>

#include <optional>
#include <utility>

#include "tests/ui/InsideQuestion.h"
#include "tests/ui/RunningProgram.h"

// Reads inside the running NewMondrel.exe what Wine hands no other process:
// a window's icons, a control's font and the dialog's units; and delivers
// WM_DPICHANGED, whose rectangle Wine does not carry to another process. A
// hook on the program's thread loads this test's own library
// (InsideReaderHook.cpp) into the program, which answers there, as a spy tool
// reads another program's windows. The hook goes with this object.
class InsideReader {
public:
    explicit InsideReader(const RunningProgram& program);
    ~InsideReader();
    InsideReader(const InsideReader&) = delete;
    InsideReader& operator=(const InsideReader&) = delete;

    bool Ready() const { return m_hook != nullptr; }

    // Each answer is empty where the program gave none.

    // The pixels of 4 dialog units across and 8 down, as the dialog maps them.
    std::optional<SIZE> DialogBaseUnits() const;
    // The window's big and small icons; zero sizes for an icon it has not.
    struct Icons {
        SIZE bigIcon;
        SIZE smallIcon;
    };
    std::optional<Icons> IconSizes() const;
    // A control's text measured in its own font: on one line, or broken into
    // lines at the control's width as a label breaks it.
    std::optional<SIZE> TextExtent(HWND control) const;
    std::optional<SIZE> WrappedTextExtent(HWND control) const;
    // The message a move to a screen of that DPI brings, with the place the
    // system suggests for the window there.
    bool SendDpiChanged(UINT dpi, const RECT& suggested) const;

private:
    // The two numbers of the answer.
    using Answer = std::optional<std::pair<WPARAM, LPARAM>>;
    Answer Ask(HWND window, InsideQuestionKind kind, UINT dpi = 0, RECT rect = {}) const;
    std::optional<SIZE> AskSize(HWND window, InsideQuestionKind kind) const;

    HWND m_dialog;
    HHOOK m_hook = nullptr;
    UINT m_questionMessage;
    UINT m_answerMessage;
    mutable bool m_unanswered = false;
};
