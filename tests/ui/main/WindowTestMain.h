#pragma once

#include "ApplicationSetup.h"

#include <QApplication>
#include <QTest>

namespace tracecurrent {

// The offscreen platform cannot raise windows or pass a fixed size on, and says so every
// time. Call from initTestCase, after the test library has put its own handler in place.
inline void SilenceOffscreenLimits() {
    static const QtMessageHandler testHandler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.startsWith(QLatin1String("This plugin does not support"))) {
                testHandler(type, context, text);
            }
        });
}

// Runs a window test in an application set up exactly as the program sets itself up.
template <typename Test> int RunWindowTest(int argc, char* argv[]) {
    QApplication app(argc, argv);
    SetUpApplication(app);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace tracecurrent
