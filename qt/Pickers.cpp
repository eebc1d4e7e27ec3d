#include "qt/Pickers.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>

#include "qt/FieldWidthValidator.h"

namespace mondrel::qtshell {

namespace {

// The typed text stays with its caret while the selection goes.
void ForgetSelection(QComboBox& picker) {
    if (picker.currentIndex() < 0) return;
    QLineEdit& field = *picker.lineEdit();
    const QString text = field.text();
    const int caret = field.cursorPosition();
    picker.setCurrentIndex(-1);
    field.setText(text);
    field.setCursorPosition(caret);
}

}  // namespace

// The field is handed to the picker directly: QComboBox::setEditable would
// also build the dropped list's window at once, which the toolkit otherwise
// builds when the list first drops. A handed field that has no completer gets
// one of the picker's own, which a Windows combo does not have and which
// would be built only to be dropped again; a field that has one keeps it, so
// the stand-in is lent for the handover and taken back.
void MakeWindowsLikeEditablePicker(QComboBox& picker, QCompleter& standIn) {
    auto* field = new QLineEdit(&picker);
    field->setCompleter(&standIn);
    picker.setLineEdit(field);
    field->setCompleter(nullptr);
    picker.setInsertPolicy(QComboBox::NoInsert);
    // The toolkit's own reaction to a finished edit selects the item whose
    // text was typed and reports it as chosen; a Windows combo does neither.
    QObject::disconnect(field, &QLineEdit::editingFinished, &picker, nullptr);
    field->setValidator(new FieldWidthValidator(*field));
    QObject::connect(field, &QLineEdit::textEdited, &picker, [&picker] { ForgetSelection(picker); });
}

}  // namespace mondrel::qtshell
