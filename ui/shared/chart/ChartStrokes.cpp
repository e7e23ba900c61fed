/*
 * Cuts a series into runs inside and outside its valid range, and reads its value at a given x.
 * Both interpolate through OnSegment, so cut points and values lie on the same drawn line.
 */
#include "chart/ChartStrokes.h"

#include <cmath>

namespace tracecurrent {
namespace {

// The point at `x` on the segment from `a` to `b`, straight in the logarithms of both.
QPointF OnSegment(const QPointF& a, const QPointF& b, double x) {
    // Returning the ends exactly avoids rounding, and a division by zero when both share one x.
    if (x == a.x()) {
        return a;
    }
    if (x == b.x()) {
        return b;
    }
    // From (1, 100) to (100, 1), x = 10 lies 0.5 along, giving y = 100 * 0.01^0.5 = 10.
    const double along = std::log(x / a.x()) / std::log(b.x() / a.x());
    return {x, a.y() * std::pow(b.y() / a.y(), along)};
}

bool Beyond(const ChartSeries& series, double x) {
    return x < series.validFrom || x > series.validTo;
}

} // namespace

std::vector<ChartStroke> StrokesOf(const ChartSeries& series) {
    std::vector<ChartStroke> strokes;
    const auto extend = [&strokes](const QPointF& from, const QPointF& to, bool beyond) {
        // A new stroke starts with the point the last one ended on, so the runs join without a
        // gap.
        if (strokes.empty() || strokes.back().beyond != beyond) {
            strokes.push_back({{from}, beyond});
        }
        strokes.back().points.push_back(to);
    };
    const std::vector<QPointF>& points = series.points;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const QPointF& a = points[i - 1];
        const QPointF& b = points[i];
        std::vector<QPointF> cuts{a};
        for (const double end : {series.validFrom, series.validTo}) {
            // Strict comparison avoids empty pieces; the default limits 0 and infinity never cut.
            if (end > a.x() && end < b.x()) {
                cuts.push_back(OnSegment(a, b, end));
            }
        }
        cuts.push_back(b);
        for (std::size_t j = 1; j < cuts.size(); ++j) {
            // The middle of a piece says which side of both ends the whole piece lies on.
            const double middle = std::sqrt(cuts[j - 1].x() * cuts[j].x());
            extend(cuts[j - 1], cuts[j], Beyond(series, middle));
        }
    }
    return strokes;
}

// Both ends count as inside; fewer than two points give no value.
std::optional<double> SeriesValueAt(const ChartSeries& series, double x) {
    const std::vector<QPointF>& points = series.points;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (x >= points[i - 1].x() && x <= points[i].x()) {
            return OnSegment(points[i - 1], points[i], x).y();
        }
    }
    return std::nullopt;
}

} // namespace tracecurrent
