#include "shell/AccessibilityLibrary.h"

#include "shell/SystemFunction.h"

namespace {

// From the system's own folder only: a library of the same name beside the
// program, such as in a downloads folder, is never loaded in its place.
HMODULE SystemLibrary(const wchar_t* name) { return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32); }

const AccessibilityLibrary* Load() {
    static AccessibilityLibrary functions{};
    HMODULE com = SystemLibrary(L"ole32.dll");
    HMODULE automation = SystemLibrary(L"oleaut32.dll");
    HMODULE accessibility = SystemLibrary(L"oleacc.dll");
    const bool found = com != nullptr && automation != nullptr && accessibility != nullptr &&
                       FindSystemFunction(com, "CoInitializeEx", functions.initializeCom) &&
                       FindSystemFunction(accessibility, "CreateStdAccessibleObject", functions.createStandardObject) &&
                       FindSystemFunction(accessibility, "LresultFromObject", functions.resultFromObject) &&
                       FindSystemFunction(automation, "SysAllocStringLen", functions.allocateString);
    // The objects go to the reader through COM, on the window's thread.
    if (!found || FAILED(functions.initializeCom(nullptr, COINIT_APARTMENTTHREADED))) return nullptr;
    return &functions;
}

}  // namespace

const AccessibilityLibrary* LoadAccessibilityLibrary() {
    static const AccessibilityLibrary* const library = Load();
    return library;
}
