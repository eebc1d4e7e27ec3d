/*
 * Loads an icon pair for a DPI, hands it to the window and keeps the handles, because WM_SETICON
 * does not take ownership. ShowAt can be called again when the DPI changes.
 */
#include "shell/WindowIcons.h"

#include "shell/WindowDpi.h"

WindowIcons::~WindowIcons() {
    if (m_big != nullptr) DestroyIcon(m_big);
    if (m_small != nullptr) DestroyIcon(m_small);
}

HICON WindowIcons::Load(SIZE size) const {
    // Without LR_SHARED the icon belongs to this object, which has to destroy it.
    return static_cast<HICON>(
        LoadImageW(m_module, MAKEINTRESOURCEW(m_iconId), IMAGE_ICON, size.cx, size.cy, LR_DEFAULTCOLOR));
}

void WindowIcons::ShowAt(HWND window, UINT dpi) {
    m_bigSize = {SystemMetricForDpi(SM_CXICON, dpi), SystemMetricForDpi(SM_CYICON, dpi)};
    HICON bigIcon = Load(m_bigSize);
    HICON smallIcon = Load({SystemMetricForDpi(SM_CXSMICON, dpi), SystemMetricForDpi(SM_CYSMICON, dpi)});
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon));
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
    // The old icons go only after the window has been given the new ones, so that it is not left
    // drawing with a destroyed handle.
    if (m_big != nullptr) DestroyIcon(m_big);
    if (m_small != nullptr) DestroyIcon(m_small);
    m_big = bigIcon;
    m_small = smallIcon;
}
