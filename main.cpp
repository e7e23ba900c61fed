/*
 * Starts the calculator, showing its window before passing it the command line.
 */
#include "ApplicationSetup.h"
#include "Form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tracecurrent::SetUpApplication(app);
    tracecurrent::Form1 window;
    window.show();
    // Qt has already taken out its own options; the program's name still comes first.
    window.openArguments(QCoreApplication::arguments());
    return QApplication::exec();
}
