#pragma once

#include <windows.h>
#include <oleacc.h>

#include "dialog/ControlIds.h"
#include "shell/framework/Window.h"

// A picker, the typing field of an editable picker or a result, bound to this
// object so that a screen reader reads it by the name the window gives it.
// The system's standard objects, which Microsoft Active Accessibility hands a
// reader, name a picker or a result by the value it shows ("32", "704.74");
// this control answers the reader's WM_GETOBJECT with a NamedAccessible that
// names it as the Linux window names it (AccessibleName). The object, and the
// system's accessibility and COM libraries, are made and loaded only when a
// reader first asks: a program that no reader reads never pays for them.
class CNamedControl : public CWnd {
public:
    // What the control is to a reader: ROLE_SYSTEM_COMBOBOX for a picker,
    // ROLE_SYSTEM_TEXT for a picker's typing field, ROLE_SYSTEM_STATICTEXT
    // for a result.
    explicit CNamedControl(long role) : m_role(role) {}

    const MessageMap& GetMessageMap() const override { return ThisMessageMap(); }
    static const MessageMap& ThisMessageMap();

private:
    bool OnGetObject(MessageArgs& message);
    mondrel::ControlId NamedAfter() const;

    long m_role;
};
