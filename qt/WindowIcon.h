#pragma once

#include <QIcon>

namespace mondrel::qtshell {

// The window's icon: the one the installed package puts into the icon theme
// under the application's ID, so that the window and the desktop's menu
// show the same picture; where none is installed (the program run from its
// build folder), the same pictures built into the program.
QIcon WindowIcon();

}  // namespace mondrel::qtshell
