/*
 * Waits as an event filter for the mouse to enter a label, then makes that label selectable.
 */
#include "SelectableResults.h"

#include <QEvent>
#include <QLabel>

namespace mondrel::qtshell {

void SelectableResults::Add(QLabel& result) { result.installEventFilter(this); }

bool SelectableResults::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter) {
        auto& result = *static_cast<QLabel*>(watched);
        result.setTextInteractionFlags(Qt::TextSelectableByMouse);
        result.setFocusPolicy(Qt::ClickFocus);
        // Once is enough: later events need not pass through here.
        result.removeEventFilter(this);
    }
    return false;
}

}  // namespace mondrel::qtshell
