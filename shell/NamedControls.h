#pragma once

#include <windows.h>

#include <deque>

#include "shell/NamedControl.h"

// The window's pickers, the typing field of each editable picker and its
// results, each bound to a named control (NamedControl.h) for as long as the
// window lives.
class NamedControls {
public:
    // Binds the dialog's value controls in the order of the layout table,
    // each typing field right after its picker: the field is the picker's
    // child window, not the dialog's, so it is found through its picker and
    // named after it. A control that already has an object of its own (a
    // bit-rate box) keeps it, and that object names it.
    void Bind(HWND dialog);

private:
    void Bind(HWND control, long role);

    std::deque<CNamedControl> m_controls;
};
