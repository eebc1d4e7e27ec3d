// How long each dialog handler takes over the real Win32 window.
//
//   MondrelHandlerTimings [windows]
//
// Creates the program's own dialog template in this process (as many times as
// asked, 15 by default), binds the program's Win32 surface and the dialog
// logic to it, and times each handler with QueryPerformanceCounter. Each
// handler is timed twice: the handler alone, and the handler followed by the
// repaint it causes (what the user waits for before the window shows the
// change). Prints the median, lowest and highest time of each in microseconds.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench/win32/Timing.h"
#include "dialog/CalculatorDialog.h"
#include "shell/Win32Surface.h"
#include "shell/resource.h"

using namespace mondrel;

namespace {

constexpr int kDefaultWindows = 15;
constexpr int kRunsPerWindow = 20;
constexpr int kResolutionCount = 6;

double Microseconds(LONGLONG ticks) { return Seconds(ticks) * 1e6; }

// The logic's own changes raise notifications; nothing here acts on them.
INT_PTR CALLBACK IgnoreNotifications(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

void HandlePendingMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

struct Timing {
    const char* name;
    std::vector<double> alone;
    std::vector<double> withRepaint;
};

// The real window with its surface and logic, as the program has them.
class OpenWindow {
public:
    OpenWindow()
        : m_dialog(CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_NEWMONDREL_DIALOG), nullptr,
                                      &IgnoreNotifications, 0)) {
        m_window.m_hWnd = m_dialog;
        HandlePendingMessages();
    }
    ~OpenWindow() {
        m_window.m_hWnd = nullptr;
        DestroyWindow(m_dialog);
        HandlePendingMessages();
    }
    OpenWindow(const OpenWindow&) = delete;
    OpenWindow& operator=(const OpenWindow&) = delete;

    bool Created() const { return m_dialog != nullptr; }

    // The step with the dialog's painting held back until it ends, then the
    // whole dialog invalidated: what batching the repaints would save.
    void WithPaintingDeferred(const std::function<void()>& step) {
        SendMessageW(m_dialog, WM_SETREDRAW, FALSE, 0);
        step();
        SendMessageW(m_dialog, WM_SETREDRAW, TRUE, 0);
        RedrawWindow(m_dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }

    // Runs the step once, timed alone and then with its repaint.
    void Time(Timing& timing, const std::function<void()>& step) {
        HandlePendingMessages();
        const LONGLONG start = Now();
        step();
        const LONGLONG handled = Now();
        RedrawWindow(m_dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        const LONGLONG repainted = Now();
        timing.alone.push_back(Microseconds(handled - start));
        timing.withRepaint.push_back(Microseconds(repainted - start));
    }

    void SwitchToThirtyTwoChannels() {
        for (ControlId button = kFirstCountButton; button <= kLastCountButton; ++button) {
            surface.SetChecked(button, button == kLastCountButton);
        }
        logic.OnChannelCountClicked(kLastCountButton);
    }

private:
    HWND m_dialog;
    CWnd m_window;

public:
    Win32Surface surface{m_window};
    CalculatorDialog logic{surface};
};

void Print(const Timing& timing) {
    const auto [lowest, highest] = std::minmax_element(timing.alone.begin(), timing.alone.end());
    std::printf("%-32s %6zu runs  median %9.1f us  (min %9.1f, max %9.1f)  with repaint median %9.1f us\n", timing.name,
                timing.alone.size(), Median(timing.alone), *lowest, *highest, Median(timing.withRepaint));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const int windows = argc > 1 ? std::max(1, _wtoi(argv[1])) : kDefaultWindows;
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);

    Timing init{"InitControls", {}, {}};
    Timing calculate{"OnCalculate, 32 channels", {}, {}};
    Timing group{"group resolution change", {}, {}};
    Timing bitRateKey{"bit-rate keystroke (filter)", {}, {}};
    Timing hddKey{"HDD size keystroke (filter)", {}, {}};
    Timing deferredCalculate{"OnCalculate, painting deferred", {}, {}};
    Timing deferredGroup{"group change, painting deferred", {}, {}};

    for (int w = 0; w < windows; ++w) {
        OpenWindow window;
        if (!window.Created()) {
            std::fprintf(stderr, "the dialog template could not be created\n");
            return 1;
        }
        window.Time(init, [&] { window.logic.InitControls(); });
        window.SwitchToThirtyTwoChannels();
        for (int run = 0; run < kRunsPerWindow; ++run) {
            window.Time(calculate, [&] { window.logic.OnCalculate(); });

            window.surface.SelectItem(kGroupResolutionA, (run + 1) % kResolutionCount);
            window.Time(group, [&] { window.logic.OnGroupResolutionChanged(kGroupResolutionA); });

            window.Time(deferredCalculate, [&] { window.WithPaintingDeferred([&] { window.logic.OnCalculate(); }); });
            window.surface.SelectItem(kGroupResolutionA, run % kResolutionCount);
            window.Time(deferredGroup, [&] {
                window.WithPaintingDeferred([&] { window.logic.OnGroupResolutionChanged(kGroupResolutionA); });
            });

            window.surface.SetText(BitRateBox(0), u"12a");
            window.Time(bitRateKey, [&] { window.logic.OnBitRateEdited(BitRateBox(0)); });

            window.surface.SetText(kHddSizePicker, u"0250");
            window.Time(hddKey, [&] { window.logic.OnHddSizeEdited(); });
        }
    }

    // The platform's floor: single surface operations on the same window.
    Timing setLabel{"one SetText on a label", {}, {}};
    Timing readBox{"one GetText of a bit-rate box", {}, {}};
    Timing addItem{"one AddItem to a picker", {}, {}};
    {
        OpenWindow window;
        for (int run = 0; run < kRunsPerWindow * 10; ++run) {
            window.Time(setLabel, [&] { window.surface.SetText(HourLabel(0), run % 2 == 0 ? u"1.00" : u""); });
            window.Time(readBox, [&] { window.surface.GetText(BitRateBox(0)); });
            window.Time(addItem, [&] { window.surface.AddItem(kGroupFpsA, u"99"); });
        }
    }

    for (const Timing* timing : {&init, &calculate, &group, &bitRateKey, &hddKey, &deferredCalculate, &deferredGroup,
                                 &setLabel, &readBox, &addItem}) {
        Print(*timing);
    }
    std::fflush(stdout);
    return 0;
}
