#include "qt/QtSurface.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <stdexcept>
#include <string>
#include <utility>

#include "qt/QtText.h"

namespace mondrel::qtshell {

QWidget& QtSurface::Widget(ControlId id) const {
    const auto found = controls_.find(id);
    if (found == controls_.end()) throw std::invalid_argument("the window has no control " + std::to_string(id));
    return *found->second;
}

QComboBox& QtSurface::Picker(ControlId id) const {
    auto* picker = qobject_cast<QComboBox*>(&Widget(id));
    if (picker == nullptr) throw std::invalid_argument("control " + std::to_string(id) + " is no picker");
    return *picker;
}

QAbstractButton& QtSurface::Button(ControlId id) const {
    auto* button = qobject_cast<QAbstractButton*>(&Widget(id));
    if (button == nullptr) throw std::invalid_argument("control " + std::to_string(id) + " is no button");
    return *button;
}

void QtSurface::AddItem(ControlId id, TextView text) {
    Picker(id);  // fails here for a control that is no picker
    addedItems_[id].append(ToQString(text));
}

void QtSurface::ShowAddedItems() {
    while (!addedItems_.empty()) ShowAddedItems(addedItems_.begin()->first);
}

// Appending never selects: the toolkit selects the first item put into an
// empty list, which is undone here together with the text it showed; unless
// the caller selects an item next, which sets the selection and the text
// anyway (undoing first would set a picker's text once more for nothing).
void QtSurface::ShowAddedItems(ControlId id, Selection selection) {
    const auto added = addedItems_.find(id);
    if (added == addedItems_.end()) return;
    const QStringList items = std::move(added->second);
    addedItems_.erase(added);
    QComboBox& picker = Picker(id);
    const int selected = picker.currentIndex();
    const QString shown = picker.currentText();
    picker.addItems(items);
    if (selection == Selection::SetNext || picker.currentIndex() == selected) return;
    picker.setCurrentIndex(selected);
    if (picker.isEditable() && picker.currentText() != shown) picker.setEditText(shown);
}

void QtSurface::ResetItems(ControlId id) {
    addedItems_.erase(id);
    QComboBox& picker = Picker(id);
    picker.clear();
    if (picker.isEditable()) picker.clearEditText();
}

// The field shows the item's text even where the item was selected already
// and the user has typed over it since; a text it shows already is not set
// again.
void QtSurface::SelectItem(ControlId id, int index) {
    ShowAddedItems(id, Selection::SetNext);
    QComboBox& picker = Picker(id);
    picker.setCurrentIndex(index);
    if (picker.isEditable() && picker.currentText() != picker.itemText(index))
        picker.setEditText(picker.itemText(index));
}

int QtSurface::SelectedItem(ControlId id) const { return Picker(id).currentIndex(); }

Text QtSurface::GetText(ControlId id) const {
    QWidget& widget = Widget(id);
    if (auto* label = qobject_cast<QLabel*>(&widget)) return FromQString(label->text());
    if (auto* picker = qobject_cast<QComboBox*>(&widget)) return FromQString(picker->currentText());
    return FromQString(Button(id).text());
}

void QtSurface::SetText(ControlId id, TextView text) {
    QWidget& widget = Widget(id);
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        label->setText(ToQString(text));
    } else if (auto* picker = qobject_cast<QComboBox*>(&widget)) {
        // A list-only picker shows only its items: the text selects the item
        // that carries it.
        ShowAddedItems(id);
        if (picker->isEditable()) {
            picker->lineEdit()->setText(ToQString(text));
        } else {
            picker->setCurrentIndex(picker->findText(ToQString(text), Qt::MatchExactly));
        }
    } else {
        Button(id).setText(ToQString(text));
    }
}

void QtSurface::Enable(ControlId id, bool on) { Widget(id).setEnabled(on); }

void QtSurface::Show(ControlId id, bool on) { Widget(id).setVisible(on); }

bool QtSurface::IsChecked(ControlId id) const { return Button(id).isChecked(); }

// Only this button changes, as a check mark set on a Windows button: the
// toolkit's exclusive set would otherwise uncheck the others, or refuse to
// uncheck this one.
void QtSurface::SetChecked(ControlId id, bool on) {
    QAbstractButton& button = Button(id);
    const bool exclusive = button.autoExclusive();
    button.setAutoExclusive(false);
    button.setChecked(on);
    button.setAutoExclusive(exclusive);
}

// A picker taking the focus selects its whole text, as a Windows combo does.
void QtSurface::Focus(ControlId id) {
    QWidget& widget = Widget(id);
    widget.setFocus(Qt::OtherFocusReason);
    if (auto* picker = qobject_cast<QComboBox*>(&widget); picker != nullptr && picker->isEditable()) {
        picker->lineEdit()->selectAll();
    }
}

void QtSurface::SetCaret(ControlId id, int pos) {
    QLineEdit* field = Picker(id).lineEdit();
    if (field == nullptr) throw std::invalid_argument("control " + std::to_string(id) + " takes no typing");
    field->setCursorPosition(pos);
}

// Captioned with the application's name, which is the executable's file name.
void QtSurface::ShowMessage(TextView text) {
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), ToQString(text), QMessageBox::Ok,
                    &window_);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace mondrel::qtshell
