#pragma once

#include <array>

#include "dialog/CalculatorDialog.h"
#include "shell/MyComboBox.h"
#include "shell/NamedControls.h"
#include "shell/UserEventSink.h"
#include "shell/Win32Surface.h"
#include "shell/framework/Dialog.h"
#include "shell/resource.h"

// The calculator window: the one modal dialog that is the whole program.
// Its behaviour is CalculatorDialog's; this class binds it to the platform.
class CNewMondrelDlg : public CDialog, private UserEventSink {
public:
    static constexpr UINT IDD = IDD_NEWMONDREL_DIALOG;

    CNewMondrelDlg();

    const MessageMap& GetMessageMap() const override { return ThisMessageMap(); }
    static const MessageMap& ThisMessageMap();

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;

private:
    bool OnPaint();
    HICON OnQueryDragIcon() { return m_hIcon; }
    bool OnClicked(UINT id) { return OnUserEvent(mondrel::UserEvent::Clicked, static_cast<int>(id)); }
    bool OnSelectionChanged(UINT id) { return OnUserEvent(mondrel::UserEvent::SelectionChanged, static_cast<int>(id)); }
    bool OnEditChanged(UINT id) { return OnUserEvent(mondrel::UserEvent::EditChanged, static_cast<int>(id)); }
    bool OnUserEvent(mondrel::UserEvent event, mondrel::ControlId id) override;

    HICON m_hIcon;
    std::array<CMyComboBox, mondrel::kChannelSlots> m_bitRateBoxes;
    NamedControls m_namedControls;
    Win32Surface m_surface{*this};
    mondrel::CalculatorDialog m_logic{m_surface};
    // Set while the logic runs: a notification then comes from the logic's
    // own change of a control, never from the user.
    bool m_logicRunning = false;
};
