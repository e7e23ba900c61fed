// Cost of one redraw of the fusing and trace design windows' charts, as a repaint after each
// computation and each greying makes it, on the screen and at the saved picture's 200 %; and of
// the trace design chart's lines worked out afresh after an edit.

#include "DesignChart.h"
#include "FusingChart.h"
#include "FusingCurrent.h"
#include "WindowBenchmarks.h"
#include "chart/LogChart.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <variant>

namespace tracecurrent {
namespace {

// The window's starting inputs: 0.1 mm of 35 µm copper on an outer layer for 10 ms at 25 ℃.
void BM_FusingChartRedraw(benchmark::State& bench) {
    FusingInputs inputs;
    inputs.given = {.current = 0,
                    .seconds = 0.01,
                    .widthMils = 3.937007874015748,
                    .thicknessMils = 1.3779527559055118};
    inputs.ambient = 25;
    const auto outcome = ComputeFusing(inputs);
    if (!std::holds_alternative<FusingResult>(outcome)) {
        bench.SkipWithError("the default inputs no longer compute");
        return;
    }
    LogChart chart;
    SetUpFusingChart(chart);
    ShowFusingChart(chart, std::get<FusingResult>(outcome));
    chart.resize(chart.sizeHint());
    const qreal ratio = static_cast<qreal>(bench.range(0)) / 100;
    QImage image(chart.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    for (auto _ : bench) {
        chart.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    bench.SetLabel(
        QStringLiteral("%1 × %2 px").arg(chart.width()).arg(chart.height()).toStdString());
}
BENCHMARK(BM_FusingChartRedraw)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

// 10 A on 1 oz at 10 ℃ on a 1.6 mm board with a plane 0.2 mm below: eight lines.
DesignResult BoardDesign() {
    DesignTexts texts{"10A", "1oz", "", "10", "2in", "25"};
    texts.board = {"1.6mm", "0.2mm", "0.2"};
    return std::get<DesignResult>(
        ComputeDesign(std::get<DesignInputs>(ReadDesignInputs(Unknown::Width, texts))));
}

// After an edit: the lines worked out from the models, then the chart drawn.
void BM_DesignChartAfterAnEdit(benchmark::State& bench) {
    const DesignResult result = BoardDesign();
    LogChart chart;
    SetUpDesignChart(chart);
    ShowDesignChart(chart, result, TraceModel::Ipc2152);
    chart.resize(chart.sizeHint());
    QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : bench) {
        ShowDesignChart(chart, result, TraceModel::Ipc2152);
        chart.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    bench.SetLabel(
        QStringLiteral("%1 × %2 px").arg(chart.width()).arg(chart.height()).toStdString());
}
BENCHMARK(BM_DesignChartAfterAnEdit)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tracecurrent

int main(int argc, char* argv[]) {
    return tracecurrent::RunWindowBenchmarks(argc, argv);
}
