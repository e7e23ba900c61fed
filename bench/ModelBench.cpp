// Cost of one press of the compute button in the model alone, of reading one number, and of
// computing a long current path.

#include "CalcState.h"
#include "Choices.h"
#include "ComputeCurrent.h"
#include "CurrentPath.h"
#include "LongPath.h"
#include "NumberText.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace tracecurrent {
namespace {

// The window's starting inputs: 1.44 mil copper, a 10 mil trace, 10 °C rise, outer layer.
void BM_ComputeAndFormat(benchmark::State& bench) {
    CalcState state;
    SelectLayer(state, Layer::Outer);
    const RiseFlags rise{.deg10 = true};
    if (!std::holds_alternative<double>(ComputeCurrent(state, rise, "1.44", "10"))) {
        bench.SkipWithError("the default inputs no longer compute a current");
        return;
    }
    for (auto _ : bench) {
        const CurrentOutcome outcome = ComputeCurrent(state, rise, "1.44", "10");
        std::string text = FormatNumber(std::get<double>(outcome));
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ComputeAndFormat);

void BM_ParseNumber(benchmark::State& bench, std::string_view text) {
    for (auto _ : bench) {
        auto value = ParseNumber(text);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK_CAPTURE(BM_ParseNumber, ascii, std::string_view("1.44"));
BENCHMARK_CAPTURE(BM_ParseNumber, full_width, std::string_view("１．４４"));

// 500 elements, traces on alternating layers between groups of vias, read from their texts
// and computed with the totals, as a path table recomputes after an edit.
PathTexts LongPath() {
    return {.current = "5",
            .ambient = "25",
            .rise = "10",
            .dropLimit = "50mV",
            .elements = LongPathElements(500),
            .board = {}};
}

void BM_ComputePath(benchmark::State& bench) {
    const PathTexts path = LongPath();
    if (!std::holds_alternative<PathResult>(ComputePath(path))) {
        bench.SkipWithError("the long path no longer computes");
        return;
    }
    for (auto _ : bench) {
        auto outcome = ComputePath(path);
        benchmark::DoNotOptimize(outcome);
    }
    bench.SetItemsProcessed(bench.iterations() * static_cast<std::int64_t>(path.elements.size()));
}
BENCHMARK(BM_ComputePath)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tracecurrent

BENCHMARK_MAIN();
