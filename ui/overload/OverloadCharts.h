#pragma once

#include "Overload.h"

#include <QString>

namespace tracecurrent {

class LogChart;

// The overload window's two charts, on logarithmic axes from 1 µs to an hour: the copper's
// rise against time for the current given, and the trace's time-current withstand curve.

void SetUpRiseChart(LogChart& chart);
// The rise of the current held (a train: its peak and its RMS current held, and the settled
// peak), the allowed rise as a level line, the end of the overload as a vertical line with the
// rise there ringed (melting ringed in amber); and the chart in words.
void ShowRiseChart(LogChart& chart, const OverloadResult& result);
QString RiseChartSummary(const OverloadResult& result);

void SetUpWithstandChart(LogChart& chart);
// This model's current that reaches the allowed rise in each time, 熔断电流's energy balance
// that melts the copper in it, IPC-2152's steady current as the level the first tends to, and
// the answers ringed on their curve; and the chart in words.
void ShowWithstandChart(LogChart& chart, const OverloadResult& result);
QString WithstandChartSummary(const OverloadResult& result);

} // namespace tracecurrent
