#pragma once

#include <QCompleter>

#include "dialog/WindowLayout.h"
#include "qt/DialogUnits.h"

class QStyle;
class QWidget;

namespace mondrel::qtshell {

// Creates the toolkit's widgets for the controls of the layout table as
// children of the window, with their texts and their places converted to
// pixels. A picker's table height is its dropped height; closed, it takes
// the height the user's style gives it for the font, as far as its row
// allows. Group boxes are drawn with the given style, which draws their
// titles on their frames.
class ControlFactory {
public:
    ControlFactory(QWidget& window, DialogBaseUnits units, QStyle& groupBoxStyle);

    QWidget& Create(const ControlLayout& layout);

private:
    QWidget* NewWidget(const ControlLayout& layout);

    QWidget& window_;
    DialogBaseUnits units_;
    QStyle& groupBoxStyle_;
    int tallestPicker_;
    QCompleter completerStandIn_;  // lent to each editable picker while it is made
};

}  // namespace mondrel::qtshell
