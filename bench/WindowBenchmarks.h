#pragma once

#include "ApplicationSetup.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace tracecurrent {

// Runs the benchmarks of windows as the program shows them, offscreen unless a platform is
// named, with what the windows remember kept in a folder of the run's own: a benchmark's long
// path or odd inputs never replace the user's.
inline int RunWindowBenchmarks(int argc, char* argv[]) {
    // No screen is needed to draw into a picture.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    SetUpApplication(app);
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace tracecurrent
