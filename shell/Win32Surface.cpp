/*
 * Carries out the dialog code's requests on the real child windows: a call turns a control ID into
 * a window handle through Control, then sends that window a message or calls a window function on
 * it. ShowMessage alone needs no control. The handle map is mutable, so the const readers fill and
 * use it just as the writers do. SelectItem and SetText also announce the new value to screen
 * readers once it is set.
 */
#include "shell/Win32Surface.h"

#include "shell/framework/Application.h"

using mondrel::ControlId;
using mondrel::Text;
using mondrel::TextView;

namespace {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "control texts are UTF-16 code units");

// The platform's texts are zero-terminated.
std::wstring ToPlatform(TextView text) { return std::wstring(text.begin(), text.end()); }

// Tells screen readers that the control shows another value, as the standard
// controls tell of a change the user makes. A control not on the screen, as
// every control is while the window is made, has no reader to tell.
void AnnounceValueChange(HWND control) {
    if (IsWindowVisible(control)) NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace

HWND Win32Surface::Control(ControlId id) const {
    // Handles belong to one dialog window, so the map is emptied as soon as the dialog has another
    // handle.
    if (m_controlsOf != m_dialog.m_hWnd) {
        m_controls.clear();
        m_controlsOf = m_dialog.m_hWnd;
    }
    if (const auto known = m_controls.find(id); known != m_controls.end()) return known->second;
    HWND control = GetDlgItem(m_dialog.m_hWnd, id);
    // A failed lookup is not stored, so the next call searches again.
    if (control != nullptr) m_controls.emplace(id, control);
    return control;
}

void Win32Surface::AddItem(ControlId id, TextView text) {
    // CB_ADDSTRING passes a bare pointer, so the copy has to live until the send returns.
    const std::wstring item = ToPlatform(text);
    Send(id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

void Win32Surface::ResetItems(ControlId id) { Send(id, CB_RESETCONTENT); }

void Win32Surface::SelectItem(ControlId id, int index) {
    const HWND picker = Control(id);
    SendMessageW(picker, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    AnnounceValueChange(picker);
}

// Gives CB_ERR, which is -1, when nothing is selected.
int Win32Surface::SelectedItem(ControlId id) const { return static_cast<int>(Send(id, CB_GETCURSEL)); }

Text Win32Surface::GetText(ControlId id) const {
    const std::wstring text = WindowTextOf(Control(id));
    return Text(text.begin(), text.end());
}

void Win32Surface::SetText(ControlId id, TextView text) {
    const HWND control = Control(id);
    SetWindowTextW(control, ToPlatform(text).c_str());
    AnnounceValueChange(control);
}

void Win32Surface::Enable(ControlId id, bool on) { EnableWindow(Control(id), on); }

void Win32Surface::Show(ControlId id, bool on) { ShowWindow(Control(id), on ? SW_SHOW : SW_HIDE); }

// The indeterminate state counts as checked too, since it is not 0 either.
bool Win32Surface::IsChecked(ControlId id) const { return Send(id, BM_GETCHECK) != 0; }

void Win32Surface::SetChecked(ControlId id, bool on) { Send(id, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED); }

void Win32Surface::Focus(ControlId id) { SetFocus(Control(id)); }

// Equal start and end put the caret there without selecting anything.
void Win32Surface::SetCaret(ControlId id, int pos) { Send(id, CB_SETEDITSEL, 0, MAKELPARAM(pos, pos)); }

void Win32Surface::ShowMessage(TextView text) { AppMessageBox(ToPlatform(text).c_str(), MB_OK); }
