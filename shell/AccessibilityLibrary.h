#pragma once

#include <windows.h>
#include <oleacc.h>

// The system's accessibility and COM functions the window's accessible
// objects use. Their libraries are loaded when a screen reader first asks for
// an object, not when the program starts: a program that no reader reads
// never loads them.
struct AccessibilityLibrary {
    decltype(&CoInitializeEx) initializeCom;
    decltype(&CreateStdAccessibleObject) createStandardObject;
    decltype(&LresultFromObject) resultFromObject;
    decltype(&SysAllocStringLen) allocateString;
};

// The functions once their libraries are loaded and COM is ready on this
// thread; null where the system has them not.
const AccessibilityLibrary* LoadAccessibilityLibrary();
