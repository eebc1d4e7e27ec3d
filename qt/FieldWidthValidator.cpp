#include "qt/FieldWidthValidator.h"

#include <QLineEdit>

namespace mondrel::qtshell {

namespace {
// The line edit keeps this many pixels free on either side of its text.
constexpr int kLineEditInnerMargin = 2;
}  // namespace

int VisibleTextWidth(const QLineEdit& field) {
    const QMargins margins = field.textMargins();
    return field.contentsRect().width() - margins.left() - margins.right() - 2 * kLineEditInnerMargin;
}

FieldWidthValidator::FieldWidthValidator(QLineEdit& field) : QValidator(&field), field_(field) {}

QValidator::State FieldWidthValidator::validate(QString& text, int&) const {
    return field_.fontMetrics().horizontalAdvance(text) <= VisibleTextWidth(field_) ? Acceptable : Invalid;
}

}  // namespace mondrel::qtshell
