#pragma once

#include "dialog/ControlIds.h"
#include "dialog/EventRouting.h"

// Where the window's controls send what the user did.
class UserEventSink {
public:
    // True when a handler took the event.
    virtual bool OnUserEvent(mondrel::UserEvent event, mondrel::ControlId id) = 0;

protected:
    ~UserEventSink() = default;
};
