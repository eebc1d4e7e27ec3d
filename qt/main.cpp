// The Mondrel calculator on Qt: one modal window; the program ends with it.

#include <QApplication>
#include <iostream>

#include "generated/ProgramIdentity.h"
#include "qt/CalculatorWindow.h"
#include "qt/ProgramOptions.h"

int main(int argc, char** argv) {
    if (const auto status = mondrel::qtshell::ReadProgramOptions(argc, argv, std::cout, std::cerr)) return *status;
    // Messages are captioned "NewMondrel", as on Windows, whatever the
    // command is called; Wayland shells find the icon by the desktop file.
    QCoreApplication::setApplicationName(QStringLiteral("NewMondrel"));
    QCoreApplication::setApplicationVersion(QLatin1String(mondrel::kVersion));
    QGuiApplication::setDesktopFileName(QLatin1String(mondrel::kApplicationId));
    QApplication application(argc, argv);
    mondrel::qtshell::CalculatorWindow window;
    window.exec();
    return 0;
}
