#pragma once

#include "shell/NamedControl.h"
#include "shell/UserEventSink.h"

// A bit-rate box: a named picker that filters its own typed text and checks
// its range when the focus leaves it. The dialog hands the box's edit and
// focus notifications back to this object; the dialog itself never sees them.
class CMyComboBox : public CNamedControl {
public:
    CMyComboBox() : CNamedControl(ROLE_SYSTEM_COMBOBOX) {}
    void SetEventSink(UserEventSink& sink) { m_sink = &sink; }

    const MessageMap& GetMessageMap() const override { return ThisMessageMap(); }
    static const MessageMap& ThisMessageMap();

private:
    void OnEditChange();
    void OnKillFocus();
    void OnKillFocusNotify();

    UserEventSink* m_sink = nullptr;
};
