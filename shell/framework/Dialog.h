#pragma once

// A modal dialog built on a dialog template, with data exchange that binds
// control objects to the template's controls.

#include "shell/framework/Window.h"

class CDialog;

// What DoDataExchange works on. The program's only exchange binds control
// objects, which is the same in both directions, so no direction is kept.
struct CDataExchange {
    CDialog* m_pDlgWnd;
};

// Binds the object to the control with that ID, the first time only.
void DDX_Control(CDataExchange* exchange, int id, CWnd& control);

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);

    // Creates the window from the template, runs it until it ends, destroys
    // it and returns the end code (-1 when it could not be created).
    INT_PTR DoModal();

    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange* exchange);
    virtual void OnOK();
    virtual void OnCancel();

    // Runs DoDataExchange; true when the dialog's data is taken from the controls, false when it goes into them.
    bool UpdateData(bool saveAndValidate);
    void EndDialog(INT_PTR result);

    const MessageMap& GetMessageMap() const override { return ThisMessageMap(); }
    static const MessageMap& ThisMessageMap();

protected:
    // Leaves the painting to the platform's dialog painting.
    bool OnPaint() { return false; }
    // Moved to a screen of another DPI, the window takes the place and size
    // the system suggests, and leaves the rest to the dialog manager, which
    // gives the controls their places and fonts at the new DPI.
    bool OnDpiChanged(MessageArgs& args);

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool HandleMessage(MessageArgs& args);
    void OnHelpInfo();

    UINT m_templateId;
    CWnd* m_parent;
};
