// A modal dialog from the first dialog template the executable carries, with
// nothing behind it: what showing that template costs on this platform. Built
// with a small template it is the floor of any dialog program; built with the
// calculator's own resources it is the cost of the calculator's window alone.
#include <windows.h>
#include <commctrl.h>

namespace {

BOOL CALLBACK TakeFirst(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) {
    *reinterpret_cast<LPCWSTR*>(found) = name;
    return FALSE;
}

INT_PTR CALLBACK BareProc(HWND window, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(window, LOWORD(wParam));
        return TRUE;
    default:
        return FALSE;
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    LPCWSTR dialogTemplate = nullptr;
    EnumResourceNamesW(instance, RT_DIALOG, &TakeFirst, reinterpret_cast<LONG_PTR>(&dialogTemplate));
    if (dialogTemplate == nullptr) return -1;
    return static_cast<int>(DialogBoxParamW(instance, dialogTemplate, nullptr, &BareProc, 0));
}
