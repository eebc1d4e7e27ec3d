// Writes a picture of the calculator window as it first shows to the PNG file
// named on the command line; the README's screenshot comes from here.

#include <QApplication>
#include <QTimer>

#include "qt/CalculatorWindow.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    mondrel::qtshell::CalculatorWindow window;
    window.show();
    int status = 1;
    QTimer::singleShot(0, &window, [&] {
        status = window.grab().save(path, "PNG") ? 0 : 1;
        QApplication::quit();
    });
    QApplication::exec();
    return status;
}
