#include "DesignCurves.h"

#include "Recommendation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tracecurrent {
namespace {

// Points along a curve: enough that its straight pieces on logarithmic axes follow the
// relations closely where they bend (the fits are power laws, so they do not bend much).
constexpr int kCurvePoints = 64;
// Steps that find where a model leaves its range, each halving the interval in ln(width) or
// ln(current).
constexpr int kEdgeSteps = 48;

// One cell's relation along the curve. The corrected IPC-2152 is the base fit at the width
// divided by the factors' product.
struct Relation {
    TraceModel model;
    Layer layer;
    CurveAxes axes;
    TracePoint at; // the trace's own point, held but for the two quantities drawn
    double widthScale = 1;

    // The base fit's point at `along`, solved for the quantity drawn; nothing where that
    // cannot be held.
    std::optional<TracePoint> basePointAt(double along) const {
        TracePoint point = at;
        const bool alongWidth = axes == CurveAxes::CurrentAgainstWidth;
        (alongWidth ? point.widthMils : point.current) = along;
        point.widthMils /= widthScale;
        const auto drawn =
            SolveFor(model, layer, alongWidth ? Unknown::Current : Unknown::Rise, point);
        if (!drawn || !std::isfinite(*drawn) || !(*drawn > 0)) {
            return std::nullopt;
        }
        (alongWidth ? point.current : point.rise) = *drawn;
        return point;
    }

    // The trace's own point at `along`: the base fit's, at the trace's width.
    std::optional<TracePoint> pointAt(double along) const {
        auto point = basePointAt(along);
        if (point) {
            point->widthMils = axes == CurveAxes::CurrentAgainstWidth ? along : at.widthMils;
        }
        return point;
    }

    bool inRange(double along) const {
        const auto point = basePointAt(along);
        return point && LimitsExceeded(model, layer, *point).empty();
    }
};

// The edge between a point in range and one outside, found by halving in ln(along).
double EdgeBetween(const Relation& relation, double inside, double outside) {
    for (int step = 0; step < kEdgeSteps; ++step) {
        const double middle = std::sqrt(inside * outside);
        (relation.inRange(middle) ? inside : outside) = middle;
    }
    return std::sqrt(inside * outside);
}

DesignCurve CurveOf(const Relation& relation, const DesignCell& cell, CurveSpan span,
                    bool boardCorrected) {
    DesignCurve curve{relation.model, relation.layer, boardCorrected, {}, 0, 0};
    const double own = AlongOf(relation.axes, cell.point);
    std::vector<double> steps;
    steps.reserve(kCurvePoints + 1);
    const double ratio = std::log(span.high / span.low);
    for (int i = 0; i < kCurvePoints; ++i) {
        steps.push_back(span.low * std::exp(ratio * i / (kCurvePoints - 1)));
    }
    steps.push_back(own);
    std::sort(steps.begin(), steps.end());
    for (const double along : steps) {
        // The cell's own point exactly as the grid shows it.
        if (along == own) {
            curve.points.push_back(cell.point);
        } else if (const auto point = relation.pointAt(along)) {
            curve.points.push_back(*point);
        }
    }
    // Along a curve the quantity drawn rises with the one it runs along, and the other limits
    // hold or fail for all of it, so the range is one interval: find its ends from the steps.
    const auto inRange = [&](double along) { return relation.inRange(along); };
    const auto first = std::find_if(steps.begin(), steps.end(), inRange);
    if (first == steps.end()) {
        curve.validFrom = span.high;
        curve.validTo = span.low;
        return curve;
    }
    const auto last = std::find_if(steps.rbegin(), steps.rend(), inRange);
    curve.validFrom = first == steps.begin() ? 0 : EdgeBetween(relation, *first, *(first - 1));
    curve.validTo = last == steps.rbegin() ? std::numeric_limits<double>::infinity()
                                           : EdgeBetween(relation, *last, *(last - 1));
    return curve;
}

} // namespace

CurveAxes CurveAxesOf(Unknown unknown) {
    return unknown == Unknown::Rise ? CurveAxes::RiseAgainstCurrent
                                    : CurveAxes::CurrentAgainstWidth;
}

double AlongOf(CurveAxes axes, const TracePoint& point) {
    return axes == CurveAxes::CurrentAgainstWidth ? point.widthMils : point.current;
}

double DrawnOf(CurveAxes axes, const TracePoint& point) {
    return axes == CurveAxes::CurrentAgainstWidth ? point.current : point.rise;
}

CurveSpan ChartedSpan(const DesignResult& result) {
    if (CurveAxesOf(result.inputs.unknown) == CurveAxes::RiseAgainstCurrent) {
        const double current = result.inputs.given.current;
        return {current / 5, current * 5};
    }
    const double answer = RecommendedCell(result, Layer::Outer).point.widthMils;
    CurveSpan span{answer / 5, answer * 5};
    const auto hold = [&span](const DesignCell& cell) {
        span.low = std::min(span.low, cell.point.widthMils / 1.5);
        span.high = std::max(span.high, cell.point.widthMils * 1.5);
    };
    for (const auto& row : result.cells) {
        std::for_each(row.begin(), row.end(), hold);
    }
    if (result.boardCorrection) {
        std::for_each(result.boardCorrection->cells.begin(), result.boardCorrection->cells.end(),
                      hold);
    }
    return span;
}

std::vector<DesignCurve> DesignCurves(const DesignResult& result) {
    const CurveAxes axes = CurveAxesOf(result.inputs.unknown);
    const CurveSpan span = ChartedSpan(result);
    std::vector<DesignCurve> curves;
    for (const TraceModel model : kTraceModels) {
        for (const Layer layer : kTraceLayers) {
            const DesignCell& cell = result.cell(model, layer);
            curves.push_back(CurveOf({model, layer, axes, cell.point}, cell, span, false));
        }
    }
    if (const auto& correction = result.boardCorrection) {
        for (const Layer layer : kTraceLayers) {
            const DesignCell& cell = correction->cell(layer);
            const Relation relation{TraceModel::Ipc2152, layer, axes, cell.point,
                                    correction->factors.product()};
            curves.push_back(CurveOf(relation, cell, span, true));
        }
    }
    return curves;
}

} // namespace tracecurrent
