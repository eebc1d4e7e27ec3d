#pragma once

#include <QFont>

namespace mondrel::qtshell {

// The window's font: the toolkit's standard dialog font (the system's general
// user-interface font) at 8 points, in place of Windows' "MS Shell Dlg".
QFont StandardDialogFont();

}  // namespace mondrel::qtshell
