#pragma once

#include <QCompleter>

#include "DialogUnits.h"
#include "WindowLayout.h"

class QStyle;
class QWidget;

namespace mondrel::qtshell {

// Creates the toolkit's widgets for the controls of the layout table as
// children of the window, with their texts and their places converted to
// pixels. A picker's table height is its dropped height; closed, it takes
// the height the window's style gives it for the font. Pickers and group
// boxes are drawn with the window's style, the rest with the application's.
class ControlFactory {
public:
    ControlFactory(QWidget& window, DialogBaseUnits units, QStyle& style)
        : window_(window), units_(units), style_(style) {}

    QWidget& Create(const ControlLayout& layout);

private:
    QWidget* NewWidget(ControlKind kind);

    QWidget& window_;
    DialogBaseUnits units_;
    QStyle& style_;
    QCompleter completerStandIn_;  // lent to each editable picker while it is made
};

}  // namespace mondrel::qtshell
