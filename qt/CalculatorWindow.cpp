#include "qt/CalculatorWindow.h"

#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

#include "qt/ControlFactory.h"
#include "qt/DialogFont.h"
#include "qt/NamedAccessibles.h"
#include "qt/QtText.h"
#include "qt/RadioTabStop.h"
#include "qt/WindowIcon.h"

namespace mondrel::qtshell {

namespace {

// A caption with the close button only: no minimise or maximise button.
constexpr Qt::WindowFlags kFrameFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                        Qt::MSWindowsFixedSizeDialogHint;

bool TakesTab(ControlKind kind) { return IsTabStop(kind) || kind == ControlKind::RadioButton; }

}  // namespace

CalculatorWindow::CalculatorWindow() : QDialog(nullptr, kFrameFlags), units_(BaseUnitsOf(StandardDialogFont())) {
    ProvideNamedAccessibles();
    setFont(StandardDialogFont());
    setWindowTitle(ToQString(kFrameLayout.caption));
    setWindowIcon(WindowIcon());
    setFixedSize(ToPixels({0, 0, kFrameLayout.width, kFrameLayout.height}, units_).size());
    CreateControls();
    SetTabOrder();
    logic_.InitControls();
    surface_.ShowAddedItems();
}

// Under a user's style sheet a group box draws through a style Qt wraps
// around the group box style, which holds it by a plain pointer: the group
// boxes must not outlive it, as they would as children of this window.
CalculatorWindow::~CalculatorWindow() {
    for (QWidget* control : inOrder_) {
        if (qobject_cast<QGroupBox*>(control) != nullptr) delete control;
    }
}

void CalculatorWindow::CreateControls() {
    std::vector<QRadioButton*> radioButtons;
    inOrder_.reserve(kWindowLayout.size());
    ControlFactory factory(*this, units_, groupBoxStyle_);
    for (const ControlLayout& layout : kWindowLayout) {
        QWidget& control = factory.Create(layout);
        inOrder_.push_back(&control);
        if (layout.id != kNoId) byId_.emplace(layout.id, &control);
        if (layout.kind == ControlKind::RadioButton) radioButtons.push_back(qobject_cast<QRadioButton*>(&control));
        router_.Watch(layout, control);
    }
    KeepCheckedButtonTheTabStop(radioButtons);
}

// Tab visits the tab stops in the order of the table.
void CalculatorWindow::SetTabOrder() {
    QWidget* previous = nullptr;
    for (std::size_t i = 0; i < kWindowLayout.size(); ++i) {
        if (!TakesTab(kWindowLayout[i].kind)) continue;
        if (previous != nullptr) setTabOrder(previous, inOrder_[i]);
        previous = inOrder_[i];
    }
}

QWidget* CalculatorWindow::Control(ControlId id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second;
}

// Enter on a push button presses it; anywhere else it ends the window, as the
// OK command of a Windows dialog without a default button.
void CalculatorWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (enter && plain) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
            button->click();
        } else {
            accept();
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace mondrel::qtshell
