#pragma once

#include <windows.h>

// A window's big and small icons, each loaded at the size the window's DPI
// asks for from the icon resource, which holds a picture for every size from
// 16 to 256 pixels: a picture drawn for the size, never one scaled by the
// system.
class WindowIcons {
public:
    WindowIcons(HINSTANCE module, UINT iconId) : m_module(module), m_iconId(iconId) {}
    ~WindowIcons();
    WindowIcons(const WindowIcons&) = delete;
    WindowIcons& operator=(const WindowIcons&) = delete;

    // Gives the window its icons at the sizes for the DPI, and lets the ones
    // it had go.
    void ShowAt(HWND window, UINT dpi);

    HICON Big() const { return m_big; }
    SIZE BigSize() const { return m_bigSize; }

private:
    HICON Load(SIZE size) const;

    HINSTANCE m_module;
    UINT m_iconId;
    HICON m_big = nullptr;
    HICON m_small = nullptr;
    SIZE m_bigSize{};
};
