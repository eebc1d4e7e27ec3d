#pragma once

#include "DialogUnits.h"
#include "FieldStandIn.h"
#include "WindowLayout.h"

class QStyle;
class QWidget;

namespace mondrel::qtshell {

// Creates the toolkit's widgets for the controls of the layout table as
// children of the window, with their texts and their places converted to
// pixels. A picker's table height is its dropped height; closed, it takes
// the height the user's style gives it for the font, as far as its row
// allows. Group boxes are drawn with the given style, which draws their
// titles on their frames. Editable pickers paint their texts through the
// field stand-in until they make their own fields (see EditablePicker).
class ControlFactory {
public:
    ControlFactory(QWidget& window, DialogBaseUnits units, QStyle& groupBoxStyle, FieldStandIn& fieldStandIn);

    QWidget& Create(const ControlLayout& layout);

private:
    QWidget* NewWidget(ControlKind kind);

    QWidget& window_;
    DialogBaseUnits units_;
    QStyle& groupBoxStyle_;
    FieldStandIn& fieldStandIn_;
    int tallestPicker_;
};

}  // namespace mondrel::qtshell
