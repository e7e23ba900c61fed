#pragma once

#include "chart/ChartContent.h"

#include <QPointF>

#include <optional>
#include <vector>

namespace tracecurrent {

// A run of a series drawn with one pen: within its valid range, or beyond it.
struct ChartStroke {
    std::vector<QPointF> points; // in the data's units
    bool beyond = false;
};

// The series cut where it leaves or enters its valid range, each cut point on the straight
// line that the chart draws between the neighbouring points (straight on logarithmic axes),
// so the dotted part begins exactly at the range's end.
std::vector<ChartStroke> StrokesOf(const ChartSeries& series);

// The series' y at `x` on the line the chart draws; nothing outside its points' span.
std::optional<double> SeriesValueAt(const ChartSeries& series, double x);

} // namespace tracecurrent
