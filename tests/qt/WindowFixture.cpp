/*
 * Gives each test its own calculator window and drives it by control ID with simulated mouse and
 * key events. Lookups by ID go through At, which throws for an ID the window does not have. Press
 * takes no ID and goes to the focused widget, so a test must place the focus first.
 */
#include "tests/qt/WindowFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace mondrel::qtshell::testing {

// The window has finished starting once it is active.
void WindowTest::SetUp() {
    window_ = std::make_unique<CalculatorWindow>();
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get(), kDeadlineMs));
}

void WindowTest::TearDown() { window_.reset(); }

QWidget& WindowTest::At(ControlId id) {
    QWidget* control = window_->Control(id);
    if (control == nullptr) throw std::invalid_argument("no control " + std::to_string(id));
    return *control;
}

// The ID must be a picker's: for another kind of control the cast gives null.
QComboBox& WindowTest::Picker(ControlId id) { return *qobject_cast<QComboBox*>(&At(id)); }

QString WindowTest::TextOf(ControlId id) {
    QWidget& control = At(id);
    if (auto* label = qobject_cast<QLabel*>(&control)) return label->text();
    if (auto* picker = qobject_cast<QComboBox*>(&control)) return picker->currentText();
    return qobject_cast<QAbstractButton*>(&control)->text();
}

bool WindowTest::Checked(ControlId id) { return qobject_cast<QAbstractButton*>(&At(id))->isChecked(); }

ControlId WindowTest::FocusedId() {
    // The focus may lie on a widget inside a control, such as a picker's line edit, so the search
    // climbs through the parents until one is in the table.
    for (QWidget* widget = QApplication::focusWidget(); widget != nullptr; widget = widget->parentWidget()) {
        for (const ControlLayout& layout : kWindowLayout) {
            if (layout.id != kNoId && window_->Control(layout.id) == widget) return layout.id;
        }
    }
    return kNoId;
}

void WindowTest::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : window_.get(), key, modifiers);
}

void WindowTest::Click(ControlId id) { QTest::mouseClick(&At(id), Qt::LeftButton); }

void WindowTest::TypeInto(ControlId picker, const QString& text) {
    QLineEdit* field = Picker(picker).lineEdit();
    QTest::mouseClick(field, Qt::LeftButton);
    // With the old text selected, the first typed key replaces it: "12" over "32" leaves "12", not
    // "3212".
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

}  // namespace mondrel::qtshell::testing
