/*
 * Passes the instance to RunApplication and returns its result as the exit code.
 */
#include <windows.h>

#include "shell/framework/Application.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) { return RunApplication(instance); }
