#pragma once

#include <QLabel>

namespace mondrel::qtshell {

// A result the user copies into a report: its figure can be selected with
// the mouse and copied with the keys or the context menu (Copy, Select All);
// a click gives it the focus for the keys, and Tab still passes it by. A
// double click selects the whole figure ("3390.09", "232.83 GB"), not only
// the digits before its point. A plain label offers a context menu only on
// links, so the result has the menu a read-only text field has.
class ResultLabel final : public QLabel {
public:
    explicit ResultLabel(QWidget* parent);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void CopySelection();
    void SelectAll();
};

}  // namespace mondrel::qtshell
