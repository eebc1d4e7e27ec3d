// Starts an installed NewMondrel.exe, waits until it shows its "Mondrel"
// dialog, closes the dialog as its close button does, and requires the program
// to end with status 0: how the installer test sees the installed program work.
//
//   MondrelShowsDialog <program>

#include <windows.h>

#include <cstdio>

#include "tests/ui/RunningProgram.h"

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fwprintf(stderr, L"usage: %ls <program>\n", argv[0]);
        return 2;
    }
    const RunningProgram program(argv[1]);
    if (!program.Started()) {
        std::fwprintf(stderr, L"%ls showed no dialog captioned \"Mondrel\"\n", argv[1]);
        return 1;
    }
    PostMessageW(program.Dialog(), WM_CLOSE, 0, 0);
    if (!program.WaitForExit(kDeadline) || program.ExitCode() != 0) {
        std::fwprintf(stderr, L"%ls did not end with status 0 when its dialog was closed\n", argv[1]);
        return 1;
    }
    std::wprintf(L"%ls showed its dialog and ended with status 0 when it was closed\n", argv[1]);
    return 0;
}
