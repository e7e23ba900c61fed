// Cost of one press of the compute button in the model alone, and of reading one number.

#include "CalcState.h"
#include "Choices.h"
#include "ComputeCurrent.h"
#include "NumberText.h"

#include <benchmark/benchmark.h>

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

} // namespace
} // namespace tracecurrent

BENCHMARK_MAIN();
