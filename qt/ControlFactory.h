#pragma once

#include "DialogUnits.h"
#include "WindowLayout.h"

class QWidget;

namespace mondrel::qtshell {

// Creates the toolkit's widget for one control of the layout table as a child
// of the window, with its text and its place converted to pixels. A picker's
// table height is its dropped height; closed, it takes the height the
// toolkit gives it for the font.
QWidget& CreateControl(const ControlLayout& layout, QWidget& window, DialogBaseUnits units);

}  // namespace mondrel::qtshell
