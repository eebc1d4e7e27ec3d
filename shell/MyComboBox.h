#pragma once

#include "shell/UserEventSink.h"
#include "shell/framework/Window.h"

// A bit-rate box: it filters its own typed text and checks its range when the
// focus leaves it. The dialog hands the box's edit and focus notifications
// back to this object; the dialog itself never sees them.
class CMyComboBox : public CComboBox {
public:
    void SetEventSink(UserEventSink& sink) { m_sink = &sink; }

    const MessageMap& GetMessageMap() const override { return ThisMessageMap(); }
    static const MessageMap& ThisMessageMap();

private:
    void OnEditChange();
    void OnKillFocus();
    void OnKillFocusNotify();

    UserEventSink* m_sink = nullptr;
};
