#pragma once

#include "FusingCurrent.h"

#include <QString>

namespace tracecurrent {

class LogChart;

// The fusing window's chart: the current that melts the trace against the time it flows,
// from 1 µs to 10 s, by each model, for the trace of that model's computed point.

// The axes, the legend's entry for the dotted runs; the chart starts empty.
void SetUpFusingChart(LogChart& chart);

// Each model's line through its computed point, from the same model functions the figures
// come from, dotted beyond the adiabatic limit, which stands as a vertical line; each point
// ringed, in amber where it lies beyond the limit; and the chart in words.
void ShowFusingChart(LogChart& chart, const FusingResult& result);

// What the chart of a result was drawn for, the caption of a saved picture: "熔断电流，求熔断电流：
// 线宽 3.93701 mil（0.1 mm），铜厚 1.37795 mil（35 µm），时间 10.00 ms，环境温度 25 ℃，外层".
QString FusingChartConditions(const FusingResult& result);

// The chart in words: what it plots, which model is the more conservative at the point
// computed, and where the adiabatic limit lies.
QString FusingChartSummary(const FusingResult& result);

// The times the chart spans, in seconds.
inline constexpr double kChartShortestSeconds = 1e-6;
inline constexpr double kChartLongestSeconds = 10;

} // namespace tracecurrent
