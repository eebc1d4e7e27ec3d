// The Mondrel calculator on Qt: one modal window; the program ends with it.

#include <QApplication>

#include "CalculatorWindow.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    mondrel::qtshell::CalculatorWindow window;
    window.exec();
    return 0;
}
