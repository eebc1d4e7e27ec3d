// Start-up of the calculator window for the benchmark: the same window as the
// program, shown, quitting after its first paint.

#include <QApplication>

#include "CalculatorWindow.h"
#include "FontConfigurationAhead.h"
#include "QuitAfterFirstPaint.h"

int main(int argc, char** argv) {
    const std::future<void> fontConfiguration = mondrel::qtshell::ReadFontConfigurationAhead();
    QApplication application(argc, argv);
    fontConfiguration.wait();
    mondrel::qtshell::CalculatorWindow window;
    const mondrel::qtshell::QuitAfterFirstPaint quit(window);
    window.show();
    return QApplication::exec();
}
