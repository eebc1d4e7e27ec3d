#include "qt/WindowIcon.h"

#include <QString>

#include "generated/ProgramIdentity.h"

namespace mondrel::qtshell {

namespace {

// The sizes of the pictures in icons/, as the package installs them.
constexpr int kIconSides[] = {16, 24, 32, 48, 64, 72, 80, 96, 128, 256};

QIcon BuiltInIcon() {
    QIcon icon;
    for (const int side : kIconSides) {
        icon.addFile(QStringLiteral(":/icons/mondrel-%1.png").arg(side), QSize(side, side));
    }
    return icon;
}

}  // namespace

// The built-in pictures are added only where the theme has none: an icon
// decodes each picture as it is added.
QIcon WindowIcon() {
    QIcon installed = QIcon::fromTheme(QLatin1String(kApplicationId));
    return installed.isNull() ? BuiltInIcon() : installed;
}

}  // namespace mondrel::qtshell
