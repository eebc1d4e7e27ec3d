#pragma once

#include "DialogSurface.h"
#include "framework/Window.h"

// The dialog surface over the dialog's child windows, one Win32 call each.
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
    HWND Control(mondrel::ControlId id) const { return GetDlgItem(m_dialog.m_hWnd, id); }
    LRESULT Send(mondrel::ControlId id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(Control(id), message, wParam, lParam);
    }

    const CWnd& m_dialog;
};
