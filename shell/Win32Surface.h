#pragma once

#include <unordered_map>

#include "dialog/DialogSurface.h"
#include "shell/framework/Window.h"

// The dialog surface over the dialog's child windows, one Win32 call each.
// The child window of each ID is looked up once and remembered: the controls
// live as long as the dialog, and under Wine every GetDlgItem walks the list
// of the dialog's 267 children through the Wine server.
class Win32Surface final : public mondrel::DialogSurface {
public:
    explicit Win32Surface(const CWnd& dialog) : m_dialog(dialog) {}

    void AddItem(mondrel::ControlId id, mondrel::TextView text) override;
    void ResetItems(mondrel::ControlId id) override;
    void SelectItem(mondrel::ControlId id, int index) override;
    int SelectedItem(mondrel::ControlId id) const override;
    mondrel::Text GetText(mondrel::ControlId id) const override;
    void SetText(mondrel::ControlId id, mondrel::TextView text) override;
    void Enable(mondrel::ControlId id, bool on) override;
    void Show(mondrel::ControlId id, bool on) override;
    bool IsChecked(mondrel::ControlId id) const override;
    void SetChecked(mondrel::ControlId id, bool on) override;
    void Focus(mondrel::ControlId id) override;
    void SetCaret(mondrel::ControlId id, int pos) override;
    void ShowMessage(mondrel::TextView text) override;

private:
    HWND Control(mondrel::ControlId id) const;
    LRESULT Send(mondrel::ControlId id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(Control(id), message, wParam, lParam);
    }

    const CWnd& m_dialog;
    mutable HWND m_controlsOf = nullptr;  // the dialog window whose controls are remembered
    mutable std::unordered_map<mondrel::ControlId, HWND> m_controls;
};
