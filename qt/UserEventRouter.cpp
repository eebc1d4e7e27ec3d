#include "qt/UserEventRouter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

namespace mondrel::qtshell {

void UserEventRouter::Watch(const ControlLayout& layout, QWidget& control) {
    const ControlId id = layout.id;
    if (id == kNoId) return;
    switch (layout.kind) {
    case ControlKind::RadioButton:
    case ControlKind::CheckBox:
    case ControlKind::PushButton:
        connect(qobject_cast<QAbstractButton*>(&control), &QAbstractButton::clicked, this,
                [this, id] { Route(UserEvent::Clicked, id); });
        break;
    case ControlKind::EditablePicker: {
        auto* picker = qobject_cast<QComboBox*>(&control);
        connect(picker->lineEdit(), &QLineEdit::textEdited, this, [this, id] { Route(UserEvent::EditChanged, id); });
        focusWatched_.emplace(picker, id);
        picker->installEventFilter(this);
        [[fallthrough]];
    }
    case ControlKind::ListPicker:
        connect(qobject_cast<QComboBox*>(&control), &QComboBox::activated, this,
                [this, id] { Route(UserEvent::SelectionChanged, id); });
        break;
    case ControlKind::GroupBox:
    case ControlKind::Label:
        break;
    }
}

// The focus leaving for the picker's own dropped list stays in the picker.
// A handler may take the focus back while it is leaving (the bit-rate range
// check does): the picker then has had its focus-in already, with its text
// selected, and the focus-out that was cut short must not reach it, or its
// field would drop the selection and the caret while keeping the keys.
bool UserEventRouter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        const auto found = focusWatched_.find(watched);
        if (found != focusWatched_.end()) {
            Route(UserEvent::FocusLost, found->second);
            return QApplication::focusWidget() == watched;
        }
    }
    return false;
}

void UserEventRouter::Route(UserEvent event, ControlId id) {
    if (handlerRunning_) return;
    handlerRunning_ = true;
    RouteEvent(dialog_, event, id);
    surface_.ShowAddedItems();
    handlerRunning_ = false;
}

}  // namespace mondrel::qtshell
