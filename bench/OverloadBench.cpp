// Cost of the overload window's computation with both charts drawn, as the window does on
// opening and on each Enter: the model alone, the model with both charts drawn, and a changed
// input computed and redrawn through the window itself.

#include "Overload.h"
#include "OverloadCharts.h"
#include "OverloadWindow.h"
#include "WindowBenchmarks.h"
#include "chart/LogChart.h"

#include <QImage>
#include <QLineEdit>
#include <QRadioButton>

#include <benchmark/benchmark.h>

#include <variant>

namespace tracecurrent {
namespace {

// The window's starting inputs: 20 A for 2 s on 40 mil of 1 oz outer copper, 20 ℃ allowed;
// or its train of 10 A pulses, 0.3 ms on in every 1 ms.
OverloadInputs StartingInputs(bool train) {
    const OverloadTexts texts{"40", "1oz", "25", "20", "20A", "2s", "10A", "0.3ms", "1ms"};
    return std::get<OverloadInputs>(ReadOverloadInputs(
        train ? OverloadMode::Train : OverloadMode::Single, Layer::Outer, texts));
}

void BM_OverloadModel(benchmark::State& bench) {
    const OverloadInputs inputs = StartingInputs(bench.range(0) == 1);
    for (auto _ : bench) {
        benchmark::DoNotOptimize(ComputeOverload(inputs));
    }
}
BENCHMARK(BM_OverloadModel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One computation and both charts drawn at the window's size.
void BM_OverloadComputedAndDrawn(benchmark::State& bench) {
    const OverloadInputs inputs = StartingInputs(bench.range(0) == 1);
    LogChart rise;
    LogChart withstand;
    SetUpRiseChart(rise);
    SetUpWithstandChart(withstand);
    const int line = rise.fontMetrics().height();
    for (LogChart* chart : {&rise, &withstand}) {
        chart->resize(30 * line, 14 * line);
    }
    QImage image(rise.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : bench) {
        const auto outcome = ComputeOverload(inputs);
        const auto& result = std::get<OverloadResult>(outcome);
        ShowRiseChart(rise, result);
        ShowWithstandChart(withstand, result);
        rise.render(&image);
        withstand.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_OverloadComputedAndDrawn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A changed duration (a train: period), Enter: the window computes, shows its figures and both
// charts are drawn.
void BM_OverloadEditRedrawn(benchmark::State& bench) {
    const bool train = bench.range(0) == 1;
    OverloadWindow window;
    window.setMessagePresenter([](QWidget*, const Message&) {});
    if (train) {
        window.findChild<QRadioButton*>(QStringLiteral("脉冲串"))->setChecked(true);
    }
    auto* edited =
        window.findChild<QLineEdit*>(train ? QStringLiteral("周期") : QStringLiteral("持续时间"));
    const QString texts[] = {train ? QStringLiteral("1ms") : QStringLiteral("2s"),
                             train ? QStringLiteral("2ms") : QStringLiteral("3s")};
    const auto charts = window.findChildren<LogChart*>();
    QImage image(charts.front()->size(), QImage::Format_ARGB32_Premultiplied);
    int edit = 0;
    for (auto _ : bench) {
        edited->setText(texts[++edit % 2]);
        window.compute();
        for (LogChart* chart : charts) {
            chart->render(&image);
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_OverloadEditRedrawn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tracecurrent

int main(int argc, char* argv[]) {
    return tracecurrent::RunWindowBenchmarks(argc, argv);
}
