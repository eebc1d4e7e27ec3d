/*
 * Answers both questions through user32 functions found by name, and through older calls where the
 * pointer is null. The two pointers are tested separately, so using one does not depend on having
 * the other.
 */
#include "shell/WindowDpi.h"

#include "shell/SystemFunction.h"

namespace {

struct PerWindowDpiFunctions {
    UINT(WINAPI* dpiForWindow)(HWND) = nullptr;
    int(WINAPI* systemMetricsForDpi)(int, UINT) = nullptr;
};

// The lookup runs once, on the first call, and its result is kept for the program's life.
const PerWindowDpiFunctions& Functions() {
    static const PerWindowDpiFunctions functions = [] {
        PerWindowDpiFunctions found;
        HMODULE user = GetModuleHandleW(L"user32.dll");
        FindSystemFunction(user, "GetDpiForWindow", found.dpiForWindow);
        FindSystemFunction(user, "GetSystemMetricsForDpi", found.systemMetricsForDpi);
        return found;
    }();
    return functions;
}

}  // namespace

UINT DpiOfWindow(HWND window) {
    if (Functions().dpiForWindow != nullptr) return Functions().dpiForWindow(window);
    HDC dc = GetDC(window);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
    // A DC from GetDC has to be given back, or it leaks.
    ReleaseDC(window, dc);
    return static_cast<UINT>(dpi);
}

// Without the function, the one DPI there is is the system's, which
// GetSystemMetrics answers for.
int SystemMetricForDpi(int index, UINT dpi) {
    if (Functions().systemMetricsForDpi != nullptr) return Functions().systemMetricsForDpi(index, dpi);
    return GetSystemMetrics(index);
}
