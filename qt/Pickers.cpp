#include "Pickers.h"

#include <QComboBox>
#include <QLineEdit>

#include "FieldWidthValidator.h"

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

void MakeWindowsLikeEditablePicker(QComboBox& picker) {
    picker.setEditable(true);
    picker.setInsertPolicy(QComboBox::NoInsert);
    picker.setCompleter(nullptr);
    QLineEdit& field = *picker.lineEdit();
    // The toolkit's own reaction to a finished edit selects the item whose
    // text was typed and reports it as chosen; a Windows combo does neither.
    QObject::disconnect(&field, &QLineEdit::editingFinished, &picker, nullptr);
    field.setValidator(new FieldWidthValidator(field));
    QObject::connect(&field, &QLineEdit::textEdited, &picker, [&picker] { ForgetSelection(picker); });
}

}  // namespace mondrel::qtshell
