#pragma once

#include <windows.h>

#include "shell/framework/Window.h"

// Painting of a window for the span of one WM_PAINT.
class CPaintDC {
public:
    explicit CPaintDC(CWnd& window) : m_window(window.m_hWnd) { m_hDC = BeginPaint(m_window, &m_paint); }
    ~CPaintDC() { EndPaint(m_window, &m_paint); }
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;

    HDC m_hDC;

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
};
