/*
 * Turns the pickers in kWindowLayout into pixels and compares every ordered pair for the smallest
 * step down between tops.
 */
#include "qt/PickerFit.h"

#include <climits>
#include <vector>

namespace mondrel::qtshell {

int TallestClosedPicker(DialogBaseUnits units) {
    std::vector<QRect> pickers;
    for (const ControlLayout& layout : kWindowLayout) {
        if (IsPicker(layout.kind)) pickers.push_back(ToPixels(layout.rect, units));
    }
    // With no picker below another this stays as it is, and sets no limit on the height.
    int tallest = INT_MAX;
    for (const QRect& upper : pickers) {
        for (const QRect& lower : pickers) {
            const bool sharesColumns = upper.left() <= lower.right() && lower.left() <= upper.right();
            if (sharesColumns && lower.top() > upper.top()) tallest = std::min(tallest, lower.top() - upper.top());
        }
    }
    return tallest;
}

}  // namespace mondrel::qtshell
