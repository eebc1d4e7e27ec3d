#pragma once

#include <QImage>
#include <QLineEdit>
#include <QSize>
#include <QString>
#include <map>
#include <tuple>

namespace mondrel::qtshell {

// Pictures of typing fields, for the editable pickers that have not made
// their own fields yet (see EditablePicker): what a picker's field would
// paint, painted by a field of the stand-in's own that takes the picker's
// font, colours and state, the field's size and the text. Most pickers show
// one of a few texts, so each picture is kept for the next picker that shows
// the same.
class FieldStandIn {
public:
    FieldStandIn();

    const QImage& Picture(const QWidget& picker, QSize size, const QString& text);

private:
    // Text, size, enabled, colours, font, direction and pixel ratio.
    using Look = std::tuple<QString, int, int, bool, qint64, QString, int, qreal>;

    QImage Paint(const QWidget& picker, QSize size, const QString& text);

    QLineEdit field_;  // no parent: neither a control of the window nor shown
    std::map<Look, QImage> pictures_;
};

}  // namespace mondrel::qtshell
