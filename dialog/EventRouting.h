#pragma once

#include "dialog/CalculatorDialog.h"
#include "dialog/ControlIds.h"

namespace mondrel {

// What a user did to a control, as the window reports it.
enum class UserEvent {
    Clicked,  // a button, check box or radio button
    SelectionChanged,  // an item chosen from a picker's list
    EditChanged,  // the text of a picker's edit part changed by the user
    FocusLost,  // the keyboard focus left the control
};

// Hands the event to the one handler that serves it. Returns false for events
// that have no handler (typing into a resolution picker, a new HDD size
// chosen from the list, ...): their effect is read from the controls later.
bool RouteEvent(CalculatorDialog& dialog, UserEvent event, ControlId id);

}  // namespace mondrel
