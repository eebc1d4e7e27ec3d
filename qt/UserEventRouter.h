#pragma once

#include <QObject>
#include <unordered_map>

#include "dialog/CalculatorDialog.h"
#include "dialog/EventRouting.h"
#include "dialog/WindowLayout.h"
#include "qt/QtSurface.h"

class QWidget;

namespace mondrel::qtshell {

// Turns what the user does to the window's widgets into the dialog's user
// events and hands each to the one routing of the dialog logic. It listens
// only to what user actions cause: clicks, an item chosen from a list, text
// edited in a field, and the focus leaving an editable picker. An event that
// arrives while a handler runs comes from the handler's own doing (the focus
// it moves, say) and is dropped.
class UserEventRouter : public QObject {
public:
    UserEventRouter(CalculatorDialog& dialog, QtSurface& surface) : dialog_(dialog), surface_(surface) {}

    void Watch(const ControlLayout& layout, QWidget& control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Route(UserEvent event, ControlId id);

    CalculatorDialog& dialog_;
    QtSurface& surface_;
    std::unordered_map<const QObject*, ControlId> focusWatched_;
    bool handlerRunning_ = false;
};

}  // namespace mondrel::qtshell
