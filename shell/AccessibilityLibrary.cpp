#include "shell/AccessibilityLibrary.h"

namespace {

template <typename Function>
bool Find(HMODULE library, const char* name, Function& function) {
    // Through void*: a library's exports come as one generic function type.
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
    return function != nullptr;
}

AccessibilityLibrary Load(bool& loaded) {
    AccessibilityLibrary functions{};
    HMODULE com = LoadLibraryW(L"ole32.dll");
    HMODULE automation = LoadLibraryW(L"oleaut32.dll");
    HMODULE accessibility = LoadLibraryW(L"oleacc.dll");
    loaded = com != nullptr && automation != nullptr && accessibility != nullptr &&
             Find(com, "CoInitializeEx", functions.initializeCom) &&
             Find(accessibility, "CreateStdAccessibleObject", functions.createStandardObject) &&
             Find(accessibility, "LresultFromObject", functions.resultFromObject) &&
             Find(accessibility, "AccessibleObjectFromWindow", functions.objectFromWindow) &&
             Find(automation, "SysAllocStringLen", functions.allocateString);
    // The objects go to the reader through COM, on the window's thread.
    loaded = loaded && SUCCEEDED(functions.initializeCom(nullptr, COINIT_APARTMENTTHREADED));
    return functions;
}

}  // namespace

const AccessibilityLibrary* LoadAccessibilityLibrary() {
    static bool loaded = false;
    static const AccessibilityLibrary functions = Load(loaded);
    return loaded ? &functions : nullptr;
}
