#pragma once

#include <QObject>

class QLabel;

namespace mondrel::qtshell {

// Lets the results be selected with the mouse and copied into a report, with
// the keys or the context menu; a click gives a result the focus for the
// keys, and Tab still passes it by. A label that can be selected keeps a text
// document of its own, so a result takes one only when the mouse first comes
// over it.
class SelectableResults : public QObject {
public:
    void Add(QLabel& result);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace mondrel::qtshell
