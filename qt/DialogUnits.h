#pragma once

#include <QRect>

#include "dialog/WindowLayout.h"

class QFont;

namespace mondrel::qtshell {

// The pixels of four horizontal and of eight vertical dialog units: the
// dialog font's average character width and its character height.
struct DialogBaseUnits {
    int x;
    int y;
    friend constexpr bool operator==(const DialogBaseUnits&, const DialogBaseUnits&) = default;
};

// The average character width as Windows takes it: the width of the 52
// letters "A".."Z" and "a".."z" written out, halved twice over 26 with the
// half rounded up, (width / 26 + 1) / 2.
constexpr int AverageCharWidth(int alphabetWidth) { return (alphabetWidth / 26 + 1) / 2; }

// number * numerator / denominator, rounded to the nearest integer with halves
// away from zero, as Windows' MulDiv (denominator positive).
constexpr int MulDiv(int number, int numerator, int denominator) {
    const long long product = static_cast<long long>(number) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : -((-product + half) / denominator));
}

// A place in dialog units as pixels: position and size each converted on its
// own, as the Windows dialog manager places a control.
constexpr QRect ToPixels(const DialogRect& rect, DialogBaseUnits units) {
    return {MulDiv(rect.x, units.x, 4), MulDiv(rect.y, units.y, 8), MulDiv(rect.width, units.x, 4),
            MulDiv(rect.height, units.y, 8)};
}

// The base units of a font, measured with the toolkit's font metrics.
DialogBaseUnits BaseUnitsOf(const QFont& font);

}  // namespace mondrel::qtshell
