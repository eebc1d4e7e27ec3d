// Start-up of the calculator window for the benchmark: the same window as the
// program, shown, quitting after its first paint.

#include <QApplication>

#include "qt/CalculatorWindow.h"
#include "qt/probes/QuitAfterFirstPaint.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    mondrel::qtshell::CalculatorWindow window;
    const mondrel::qtshell::QuitAfterFirstPaint quit(window);
    window.show();
    return QApplication::exec();
}
