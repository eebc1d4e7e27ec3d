#include "qt/ResultLabel.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>

namespace mondrel::qtshell {

namespace {

// An entry as Qt's own text fields word it, in the user's language where Qt
// has its translations, with the key that does the same.
QString EntryText(const char* text, QKeySequence::StandardKey key) {
    return QCoreApplication::translate("QLineEdit", text) + QLatin1Char('\t') +
           QKeySequence(key).toString(QKeySequence::NativeText);
}

}  // namespace

ResultLabel::ResultLabel(QWidget* parent) : QLabel(parent) {
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFocusPolicy(Qt::ClickFocus);
}

// The label's own double click selects a word, which ends at the figure's
// point; the whole text is one figure with its unit. Where the window system
// has a selection of its own (X11), the figure goes there too, as a word
// selected by a double click would.
void ResultLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    QLabel::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton) return;
    SelectAll();
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection()) clipboard->setText(selectedText(), QClipboard::Selection);
}

void ResultLabel::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy = menu->addAction(QIcon::fromTheme(QStringLiteral("edit-copy")),
                                    EntryText("&Copy", QKeySequence::Copy), this, &ResultLabel::CopySelection);
    copy->setEnabled(hasSelectedText());
    menu->addSeparator();
    QAction* selectAll =
        menu->addAction(QIcon::fromTheme(QStringLiteral("edit-select-all")),
                        EntryText("Select All", QKeySequence::SelectAll), this, &ResultLabel::SelectAll);
    selectAll->setEnabled(!text().isEmpty());
    menu->popup(event->globalPos());
    event->accept();
}

void ResultLabel::CopySelection() { QGuiApplication::clipboard()->setText(selectedText()); }

void ResultLabel::SelectAll() { setSelection(0, static_cast<int>(text().size())); }

}  // namespace mondrel::qtshell
