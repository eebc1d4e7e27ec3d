#pragma once

#include <QIcon>

namespace mondrel::qtshell {

// The icon in a Windows icon file: the deepest image of each size, each read
// only once and handed to the icon as it is read, so that no image is held
// twice and no image that is left out is decoded.
QIcon IconFromIcoFile(const QString& path);

}  // namespace mondrel::qtshell
