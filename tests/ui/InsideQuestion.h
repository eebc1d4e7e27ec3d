#pragma once

#include <windows.h>

// What the UI tests ask inside NewMondrel.exe's process (InsideReader.h), and
// how: a kInsideQuestionName message sent to the window the question is
// about, with the asking thread's ID and the address of an InsideQuestion in
// the asking process, which the program's side reads from there. The answer,
// two numbers, comes back to the asking thread as a posted kInsideAnswerName
// message.

enum class InsideQuestionKind : int {
    DialogBaseUnits,  // MapDialogRect of {0, 0, 4, 8}: right and bottom
    IconSizes,  // the big and the small icon, each as MAKELONG(width, height)
    TextExtent,  // GetTextExtentPoint32 of the window's text in its font
    WrappedTextExtent,  // DrawText's rectangle for the text broken at the window's width
    DpiChanged,  // WM_DPICHANGED with dpi and rect, as a move to another screen sends it
};

struct InsideQuestion {
    InsideQuestionKind kind;
    UINT dpi;
    RECT rect;
};

inline constexpr wchar_t kInsideQuestionName[] = L"Mondrel.UiTests.InsideQuestion";
inline constexpr wchar_t kInsideAnswerName[] = L"Mondrel.UiTests.InsideAnswer";
