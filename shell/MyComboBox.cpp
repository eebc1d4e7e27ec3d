#include "shell/MyComboBox.h"

#include <array>

using mondrel::UserEvent;

const MessageMap& CMyComboBox::ThisMessageMap() {
    static constexpr std::array entries = {
        OnReflectedCommand<&CMyComboBox::OnEditChange>(CBN_EDITCHANGE),
        OnMessage<&CMyComboBox::OnKillFocus>(WM_KILLFOCUS),
        OnReflectedCommand<&CMyComboBox::OnKillFocusNotify>(CBN_KILLFOCUS),
    };
    static const MessageMap map{&CNamedControl::ThisMessageMap(), entries};
    return map;
}

void CMyComboBox::OnEditChange() { m_sink->OnUserEvent(UserEvent::EditChanged, GetDlgCtrlID(m_hWnd)); }

// The box's message map has a WM_KILLFOCUS entry of its own, which hands the message on to the default processing.
void CMyComboBox::OnKillFocus() { Default(); }

void CMyComboBox::OnKillFocusNotify() { m_sink->OnUserEvent(UserEvent::FocusLost, GetDlgCtrlID(m_hWnd)); }
