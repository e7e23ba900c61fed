#include "TestRunners.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    int failures = 0;
    failures += tracecurrent::RunQrCodeTests(argc, argv);
    failures += tracecurrent::RunForm2Tests(argc, argv);
    failures += tracecurrent::RunForm3Tests(argc, argv);
    return failures;
}
