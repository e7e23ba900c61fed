// Cost of opening the path window, and of long paths in it: one computation (the heat balance
// along the path and every element's allowed current) with its figures shown and the table
// laid out again (its columns fitted to every row's texts, so this grows with the path), and
// one full redraw of the table and of the profile chart, as after each computation and each
// greying. Within a 60 Hz frame (16 ms) the window keeps up with typing.

#include "LongPath.h"
#include "PathProfileChart.h"
#include "PathWindow.h"
#include "WindowBenchmarks.h"

#include <QApplication>
#include <QImage>
#include <QTableView>

#include <benchmark/benchmark.h>

namespace tracecurrent {
namespace {

// What F8 costs the first time: the window made, its remembered path computed, and shown.
void BM_PathWindowOpens(benchmark::State& bench) {
    for (auto _ : bench) {
        PathWindow window;
        window.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PathWindowOpens)->Unit(benchmark::kMillisecond);

void BM_PathComputeAndShow(benchmark::State& bench) {
    PathWindow window;
    window.setMessagePresenter([&bench](QWidget*, const Message& message) {
        bench.SkipWithError(message.text.toStdString().c_str());
    });
    window.table().setElements(LongPathElements(int(bench.range(0))));
    window.show();
    QApplication::processEvents();
    for (auto _ : bench) {
        window.compute();
        // The table lays out its new figures once back in the event loop.
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PathComputeAndShow)->Arg(4)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_PathTableRedraw(benchmark::State& bench) {
    PathWindow window;
    window.table().setElements(LongPathElements(int(bench.range(0))));
    window.compute();
    window.resize(window.sizeHint());
    QTableView* view = window.view();
    QImage image(view->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : bench) {
        view->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    bench.SetLabel(
        QStringLiteral("%1 × %2 px").arg(view->width()).arg(view->height()).toStdString());
}
BENCHMARK(BM_PathTableRedraw)->Arg(4)->Arg(500)->Unit(benchmark::kMillisecond);

// The rise along the path drawn afresh, as after each computation and each greying.
void BM_PathProfileRedraw(benchmark::State& bench) {
    PathWindow window;
    window.table().setElements(LongPathElements(int(bench.range(0))));
    window.compute();
    window.resize(window.sizeHint());
    window.show();
    QApplication::processEvents();
    const PathProfileChart& chart = window.profile();
    for (auto _ : bench) {
        const QImage image = chart.image(1);
        benchmark::DoNotOptimize(image.constBits());
    }
    bench.SetLabel(
        QStringLiteral("%1 × %2 px").arg(chart.width()).arg(chart.height()).toStdString());
}
BENCHMARK(BM_PathProfileRedraw)->Arg(4)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tracecurrent

int main(int argc, char* argv[]) {
    return tracecurrent::RunWindowBenchmarks(argc, argv);
}
