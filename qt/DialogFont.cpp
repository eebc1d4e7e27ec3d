/*
 * Keeps the system font's family but replaces its size with the layout's own point size.
 */
#include "qt/DialogFont.h"

#include <QFontDatabase>

#include "dialog/WindowLayout.h"

namespace mondrel::qtshell {

QFont StandardDialogFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(kFrameLayout.fontPoints);
    return font;
}

}  // namespace mondrel::qtshell
