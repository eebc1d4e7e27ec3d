/*
 * Measures a font in pixels, giving the base units by which ToPixels scales the layout.
 */
#include "qt/DialogUnits.h"

#include <QFont>
#include <QFontMetrics>

namespace mondrel::qtshell {

DialogBaseUnits BaseUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    const int alphabetWidth =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // An alphabet 338 pixels wide gives (13 + 1) / 2 = 7.
    return {AverageCharWidth(alphabetWidth), metrics.height()};
}

}  // namespace mondrel::qtshell
