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

// The chart in words: what it plots, which model is the more conservative at the point
// computed, and where the adiabatic limit lies.
QString FusingChartSummary(const FusingResult& result);

// The times the chart spans, in seconds.
inline constexpr double kChartShortestSeconds = 1e-6;
inline constexpr double kChartLongestSeconds = 10;

} // namespace tracecurrent
