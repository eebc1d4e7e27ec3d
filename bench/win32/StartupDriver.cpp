// Start-up and memory of dialog programs, side by side.
//
//   MondrelStartupDriver <rounds> <program A> [<program B>]
//
// Each round starts A and B once each, in alternating order so that neither
// always runs on a warmer machine. A run lasts from CreateProcess until the
// program's visible dialog captioned "Mondrel" exists and its thread waits
// for input (the dialog is shown and initialised), then the dialog is sent
// WM_CLOSE and the run ends when the process has exited. The peak working
// set is read from the process just before it is closed. The medians of both
// and their ratios A/B are printed last.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "bench/win32/Timing.h"
#include "tests/ui/ShownDialog.h"

namespace {

constexpr DWORD kStartTimeoutMs = 30000;

struct Run {
    double milliseconds = 0;
    double shownMilliseconds = 0;  // until the dialog was found shown and idle
    double peakWorkingSetKiB = 0;
};

struct Samples {
    std::vector<double> milliseconds;
    std::vector<double> peakWorkingSetKiB;
};

bool StartShowAndClose(const std::wstring& program, Run& run) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring commandLine = L"\"" + program + L"\"";

    const LONGLONG start = Now();
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        return false;
    }
    HWND dialog = nullptr;
    const ULONGLONG deadline = GetTickCount64() + kStartTimeoutMs;
    while ((dialog = FindShownMondrelDialog(process.dwThreadId)) == nullptr && GetTickCount64() < deadline) {
        Sleep(1);
    }
    bool ok = dialog != nullptr && WaitForInputIdle(process.hProcess, kStartTimeoutMs) == 0;
    run.shownMilliseconds = Seconds(Now() - start) * 1000.0;
    if (ok) {
        PROCESS_MEMORY_COUNTERS memory{};
        memory.cb = sizeof memory;
        GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory);
        run.peakWorkingSetKiB = static_cast<double>(memory.PeakWorkingSetSize) / 1024.0;
        PostMessageW(dialog, WM_CLOSE, 0, 0);
        ok = WaitForSingleObject(process.hProcess, kStartTimeoutMs) == WAIT_OBJECT_0;
    }
    run.milliseconds = Seconds(Now() - start) * 1000.0;
    if (!ok) TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return ok;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3 && argc != 4) {
        std::fwprintf(stderr, L"usage: %ls <rounds> <program A> [<program B>]\n", argv[0]);
        return 2;
    }
    const int rounds = std::max(1, _wtoi(argv[1]));
    const std::vector<std::wstring> programs(argv + 2, argv + argc);
    const int count = static_cast<int>(programs.size());
    Samples samples[2];

    for (int round = 0; round < rounds; ++round) {
        for (int turn = 0; turn < count; ++turn) {
            const int which = round % 2 == 0 ? turn : count - 1 - turn;
            Run run;
            if (!StartShowAndClose(programs[which], run)) {
                std::fwprintf(stderr, L"run failed: %ls\n", programs[which].c_str());
                return 1;
            }
            std::wprintf(L"round %2d  %c  %8.1f ms (shown after %8.1f ms)  peak working set %8.0f KiB\n", round + 1,
                         L"AB"[which], run.milliseconds, run.shownMilliseconds, run.peakWorkingSetKiB);
            samples[which].milliseconds.push_back(run.milliseconds);
            samples[which].peakWorkingSetKiB.push_back(run.peakWorkingSetKiB);
        }
    }

    if (count == 1) return 0;
    const double timeA = Median(samples[0].milliseconds);
    const double timeB = Median(samples[1].milliseconds);
    const double memoryA = Median(samples[0].peakWorkingSetKiB);
    const double memoryB = Median(samples[1].peakWorkingSetKiB);
    std::wprintf(L"A = %ls\nB = %ls\n", programs[0].c_str(), programs[1].c_str());
    std::wprintf(L"median start-to-exit      A %8.1f ms   B %8.1f ms   ratio A/B %.3f\n", timeA, timeB, timeA / timeB);
    std::wprintf(L"median peak working set   A %8.0f KiB  B %8.0f KiB  ratio A/B %.3f\n", memoryA, memoryB,
                 memoryA / memoryB);
    std::fflush(stdout);
    return 0;
}
