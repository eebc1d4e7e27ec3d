#pragma once

#include <QValidator>

class QLineEdit;

namespace mondrel::qtshell {

// Refuses a typed text that would grow wider than the field shows, as a
// Windows edit field that does not scroll sideways refuses further keys.
// Texts set from code are not checked.
class FieldWidthValidator : public QValidator {
public:
    explicit FieldWidthValidator(QLineEdit& field);

    State validate(QString& text, int& position) const override;

private:
    QLineEdit& field_;
};

// The width in pixels that a field's text may take.
int VisibleTextWidth(const QLineEdit& field);

}  // namespace mondrel::qtshell
