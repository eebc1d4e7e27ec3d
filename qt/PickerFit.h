#pragma once

#include <QComboBox>
#include <algorithm>

#include "qt/DialogUnits.h"

namespace mondrel::qtshell {

// The tallest a closed picker may be in a window of these base units so that
// no picker reaches into another: the least distance from the top of a
// picker to the top of one below it that shares some of its columns.
int TallestClosedPicker(DialogBaseUnits units);

// A picker that asks for the height the user's style gives it, but no more
// than its row allows.
class FittedPicker : public QComboBox {
public:
    FittedPicker(int tallest, QWidget* parent) : QComboBox(parent), tallest_(tallest) {}

    QSize sizeHint() const override { return Fitted(QComboBox::sizeHint()); }
    QSize minimumSizeHint() const override { return Fitted(QComboBox::minimumSizeHint()); }

private:
    QSize Fitted(QSize size) const { return {size.width(), std::min(size.height(), tallest_)}; }

    int tallest_;
};

}  // namespace mondrel::qtshell
