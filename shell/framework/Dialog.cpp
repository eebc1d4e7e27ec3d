/*
 * Runs a modal dialog whose messages go to a C++ object. DoModal passes the object as the creation
 * parameter, DialogProc binds it to the window at WM_INITDIALOG, and later messages find it
 * through the window. HandleMessage routes them to the message maps, and DialogProc turns the
 * outcome into what the dialog manager expects. The binding ends at WM_NCDESTROY.
 */
#include "shell/framework/Dialog.h"

#include <array>

#include "shell/framework/Application.h"

void DDX_Control(CDataExchange* exchange, int id, CWnd& control) {
    // OnInitDialog and OnOK both run the exchange, so a control already bound has to be skipped
    // the second time.
    if (control.m_hWnd == nullptr) control.SubclassDlgItem(id, *exchange->m_pDlgWnd);
}

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_parent(parent) {}

INT_PTR CDialog::DoModal() {
    HWND owner = m_parent != nullptr ? m_parent->m_hWnd : nullptr;
    return DialogBoxParamW(AfxGetApp()->ResourceHandle(), MAKEINTRESOURCEW(m_templateId), owner, &CDialog::DialogProc,
                           reinterpret_cast<LPARAM>(this));
}

BOOL CDialog::OnInitDialog() {
    UpdateData(false);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

bool CDialog::UpdateData(bool /*saveAndValidate*/) {
    CDataExchange exchange{this};
    DoDataExchange(&exchange);
    return true;
}

void CDialog::OnOK() {
    UpdateData(true);
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

// Only marks the dialog as ended; DoModal returns the result after the current message is done.
void CDialog::EndDialog(INT_PTR result) { ::EndDialog(m_hWnd, result); }

// F1 becomes the help command, which goes to the application when the
// dialog has no handler of its own.
void CDialog::OnHelpInfo() { SendMessageW(m_hWnd, WM_COMMAND, kHelpCommand, 0); }

bool CDialog::OnDpiChanged(MessageArgs& args) {
    const RECT& suggested = *reinterpret_cast<const RECT*>(args.lParam);
    SetWindowPos(m_hWnd, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    return false;
}

const MessageMap& CDialog::ThisMessageMap() {
    static constexpr std::array entries = {
        OnCommand<&CDialog::OnOK>(IDOK),
        OnCommand<&CDialog::OnCancel>(IDCANCEL),
        OnMessage<&CDialog::OnHelpInfo>(WM_HELP),
        OnMessage<&CDialog::OnDpiChanged>(WM_DPICHANGED),
    };
    static const MessageMap map{&CWnd::ThisMessageMap(), entries};
    return map;
}

bool CDialog::HandleMessage(MessageArgs& args) {
    switch (args.message) {
    case WM_INITDIALOG:
        args.result = OnInitDialog();
        // Centred after OnInitDialog, so a size set there counts.
        CenterWindow();
        return true;
    case WM_COMMAND:
        // A control's own object sees its notifications first; commands
        // no window handles go on to the application.
        return ReflectNotification(args) || OnCmdMsg(args) || AfxGetApp()->OnCmdMsg(args);
    default:
        return OnCmdMsg(args);
    }
}

INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) reinterpret_cast<CDialog*>(lParam)->Attach(window);
    auto* self = static_cast<CDialog*>(FromHandlePermanent(window));
    // Messages such as WM_SETFONT come before WM_INITDIALOG, when no object is bound yet.
    if (self == nullptr) return FALSE;
    // The handle dies with this message; without Detach the object would go on holding it.
    if (message == WM_NCDESTROY) {
        self->Detach();
        return FALSE;
    }

    MessageArgs args{message, wParam, lParam, 0};
    if (!self->HandleMessage(args)) return FALSE;
    // A dialog procedure returns whether it handled the message, and the result travels in
    // DWLP_MSGRESULT. The two messages named here are exceptions, whose value is returned
    // directly.
    switch (message) {
    case WM_INITDIALOG:
    case WM_QUERYDRAGICON:
        return static_cast<INT_PTR>(args.result);
    default:
        SetWindowLongPtrW(window, DWLP_MSGRESULT, args.result);
        return TRUE;
    }
}
