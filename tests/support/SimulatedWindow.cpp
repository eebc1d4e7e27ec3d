/*
 * Plays a user's action in a fixed order: refuse it if the control is disabled, move the focus,
 * change the control's state, then route the event, so that handlers read the new state.
 */
#include "tests/support/SimulatedWindow.h"

#include "dialog/EventRouting.h"

namespace mondrel::testing {

void SimulatedWindow::MoveFocus(ControlId to) {
    const ControlId from = surface.FocusedControl();
    if (from == to) return;
    // The new focus is stored before FocusLost is routed, so a handler may move it again and its
    // choice stands. ID 0 means nothing had the focus, and then no event is sent.
    surface.SetFocusedControl(to);
    if (from != 0) RouteEvent(dialog, UserEvent::FocusLost, from);
}

void SimulatedWindow::Click(ControlId id) {
    if (!surface.At(id).enabled) return;
    MoveFocus(id);
    ControlState& control = surface.At(id);
    if (control.kind == ControlKind::CheckBox) control.checked = !control.checked;
    if (control.kind == ControlKind::RadioButton) {
        for (ControlId button = kFirstCountButton; button <= kLastCountButton; ++button) {
            surface.At(button).checked = button == id;
        }
    }
    RouteEvent(dialog, UserEvent::Clicked, id);
}

void SimulatedWindow::Choose(ControlId picker, int index) {
    ControlState& control = surface.At(picker);
    if (!control.enabled || index < 0 || static_cast<std::size_t>(index) >= control.items.size()) return;
    MoveFocus(picker);
    control.selected = index;
    control.text = control.items[static_cast<std::size_t>(index)];
    RouteEvent(dialog, UserEvent::SelectionChanged, picker);
}

void SimulatedWindow::Edit(ControlId box, TextView text, int caret) {
    if (!surface.At(box).enabled || surface.At(box).kind != ControlKind::EditablePicker) return;
    MoveFocus(box);
    // The FocusLost handler run by MoveFocus can take the focus back, and the typed text then
    // reaches no box.
    if (surface.FocusedControl() != box) return;  // the focus was held elsewhere
    ControlState& control = surface.At(box);
    control.text = Text(text);
    control.selected = -1;
    // A negative caret means the end: 3 for "250".
    control.caret = caret < 0 ? static_cast<int>(text.size()) : caret;
    RouteEvent(dialog, UserEvent::EditChanged, box);
}

}  // namespace mondrel::testing
