#pragma once

#include "dialog/CalculatorDialog.h"
#include "tests/support/MemorySurface.h"

namespace mondrel::testing {

// The calculator over the in-memory window, with the user's actions as the
// platform turns them into events: the control changes first (a check mark
// toggles, a radio button takes the check from the others, a typed text
// replaces the selection), then the event goes through the dialog's routing.
// Like a real user, it cannot act on a disabled control or type into a
// list-only picker.
class SimulatedWindow {
public:
    SimulatedWindow() = default;
    SimulatedWindow(const SimulatedWindow&) = delete;
    SimulatedWindow& operator=(const SimulatedWindow&) = delete;

    // The window as the user first sees it.
    static void Open(SimulatedWindow& window) { window.dialog.InitControls(); }

    void Click(ControlId id);
    void Choose(ControlId picker, int index);
    // The user's edit leaves `text` in the box with the caret at `caret`
    // (at the end when not given).
    void Edit(ControlId box, TextView text, int caret = -1);
    // Tab or a click elsewhere: the control that had the focus loses it.
    void MoveFocus(ControlId to);

    Text TextOf(ControlId id) const { return surface.At(id).text; }
    std::vector<Text> ItemsOf(ControlId id) const { return surface.At(id).items; }

    MemorySurface surface;
    CalculatorDialog dialog{surface};
};

}  // namespace mondrel::testing
