#pragma once

#include <windows.h>

// The DPI a window is shown at, and the system's metrics at a DPI. The
// functions that answer for one window came with Windows 10 version 1607; the
// program looks them up when it runs, so that it still starts on Windows 7
// and 8, where every window is at the system's DPI.
UINT DpiOfWindow(HWND window);
int SystemMetricForDpi(int index, UINT dpi);
