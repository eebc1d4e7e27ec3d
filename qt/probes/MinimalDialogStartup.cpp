// The yardstick of the start-up benchmark: a minimal Qt dialog with one label
// and one button, shown, quitting after its first paint.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/probes/QuitAfterFirstPaint.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Minimal"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("A minimal dialog"), &dialog));
    layout->addWidget(new QPushButton(QStringLiteral("OK"), &dialog));
    const mondrel::qtshell::QuitAfterFirstPaint quit(dialog);
    dialog.show();
    return QApplication::exec();
}
