#pragma once

#include <windows.h>

// Looks a function of a system library up by name, for one that not every
// supported Windows has; false, and a null function, where it is missing.
template <typename Function>
bool FindSystemFunction(HMODULE library, const char* name, Function& function) {
    // Through void*: a library's exports come as one generic function type.
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
    return function != nullptr;
}
