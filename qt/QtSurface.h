#pragma once

#include <QStringList>
#include <unordered_map>

#include "dialog/DialogSurface.h"

class QAbstractButton;
class QComboBox;
class QWidget;

namespace mondrel::qtshell {

using ControlMap = std::unordered_map<ControlId, QWidget*>;

// The dialog surface over the Qt widgets of the window. Nothing done here
// raises a user event: the window reports only signals and events that user
// actions cause (see UserEventRouter).
//
// Items appended to a list reach the picker together, in one insertion
// instead of one per item: when the logic next selects in the picker or sets
// its text, or when the logic has finished what it was doing and the window
// calls ShowAddedItems. Until then the picker shows what it showed, as it
// would after appending: appending never selects.
class QtSurface final : public DialogSurface {
public:
    QtSurface(const ControlMap& controls, QWidget& window) : controls_(controls), window_(window) {}

    void AddItem(ControlId id, TextView text) override;
    void ResetItems(ControlId id) override;
    void SelectItem(ControlId id, int index) override;
    int SelectedItem(ControlId id) const override;
    Text GetText(ControlId id) const override;
    void SetText(ControlId id, TextView text) override;
    void Enable(ControlId id, bool on) override;
    void Show(ControlId id, bool on) override;
    bool IsChecked(ControlId id) const override;
    void SetChecked(ControlId id, bool on) override;
    void Focus(ControlId id) override;
    void SetCaret(ControlId id, int pos) override;
    void ShowMessage(TextView text) override;

    void ShowAddedItems();

private:
    // Whether the caller of ShowAddedItems sets the selection right after.
    enum class Selection { Keep, SetNext };
    void ShowAddedItems(ControlId id, Selection selection = Selection::Keep);
    QWidget& Widget(ControlId id) const;
    QComboBox& Picker(ControlId id) const;
    QAbstractButton& Button(ControlId id) const;

    const ControlMap& controls_;
    QWidget& window_;
    std::unordered_map<ControlId, QStringList> addedItems_;
};

}  // namespace mondrel::qtshell
