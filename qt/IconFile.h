#pragma once

#include <QIcon>

namespace mondrel::qtshell {

// The icon in a Windows icon file: the deepest image of each size. An image
// is read from the file each time a picture of the icon is asked for and is
// not kept; no image that is not asked for is decoded.
QIcon IconFromIcoFile(const QString& path);

}  // namespace mondrel::qtshell
