#pragma once

#include <QCompleter>

#include "DialogUnits.h"
#include "WindowLayout.h"

class QWidget;

namespace mondrel::qtshell {

// Creates the toolkit's widgets for the controls of the layout table as
// children of the window, with their texts and their places converted to
// pixels. A picker's table height is its dropped height; closed, it takes
// the height the toolkit gives it for the font.
class ControlFactory {
public:
    ControlFactory(QWidget& window, DialogBaseUnits units) : window_(window), units_(units) {}

    QWidget& Create(const ControlLayout& layout);

private:
    QWidget* NewWidget(ControlKind kind, const QString& text);

    QWidget& window_;
    DialogBaseUnits units_;
    QCompleter completerStandIn_;  // lent to each editable picker while it is made
};

}  // namespace mondrel::qtshell
