// The Mondrel calculator on Qt: one modal window; the program ends with it.

#include <QApplication>

#include "CalculatorWindow.h"
#include "CommandLine.h"
#include "FontConfigurationAhead.h"
#include "ProgramIdentity.h"

int main(int argc, char** argv) {
    // Messages are captioned "NewMondrel", as on Windows, whatever the
    // command is called; Wayland shells find the icon by the desktop file.
    QCoreApplication::setApplicationName(QStringLiteral("NewMondrel"));
    QCoreApplication::setApplicationVersion(QLatin1String(mondrel::kVersion));
    QGuiApplication::setDesktopFileName(QLatin1String(mondrel::kApplicationId));
    if (const auto status = mondrel::qtshell::AnswerQuestions(argc, argv)) return *status;

    const std::future<void> fontConfiguration = mondrel::qtshell::ReadFontConfigurationAhead();
    QApplication application(argc, argv);
    fontConfiguration.wait();
    if (const auto status = mondrel::qtshell::RefuseTheRest(QApplication::arguments())) return *status;
    mondrel::qtshell::CalculatorWindow window;
    window.exec();
    return 0;
}
