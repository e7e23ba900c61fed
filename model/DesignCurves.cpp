#include "DesignCurves.h"

#include "Recommendation.h"

#include <algorithm>
#include <cmath>

namespace tracecurrent {
namespace {

// Points along a curve: enough that its straight pieces on logarithmic axes follow the
// relations closely where they bend (the fits are power laws, so they do not bend much).
constexpr int kCurvePoints = 64;
// Steps that find where a model leaves its range, each halving the interval in ln(width).
constexpr int kEdgeSteps = 48;

// One cell's relation: the current a width carries, and whether that point lies in range. The
// corrected IPC-2152 is the base fit at the width divided by the factors' product.
struct Relation {
    TraceModel model;
    Layer layer;
    TracePoint at; // the copper and rise held along the curve
    double widthScale = 1;

    std::optional<double> currentAt(double widthMils) const {
        TracePoint point = at;
        point.widthMils = widthMils / widthScale;
        return SolveFor(model, layer, Unknown::Current, point);
    }

    bool inRange(double widthMils) const {
        const auto current = currentAt(widthMils);
        if (!current) {
            return false;
        }
        TracePoint point = at;
        point.widthMils = widthMils / widthScale;
        point.current = *current;
        return LimitsExceeded(model, layer, point).empty();
    }
};

// The edge between a width in range and one outside, found by halving in ln(width).
double EdgeBetween(const Relation& relation, double inside, double outside) {
    for (int step = 0; step < kEdgeSteps; ++step) {
        const double middle = std::sqrt(inside * outside);
        (relation.inRange(middle) ? inside : outside) = middle;
    }
    return std::sqrt(inside * outside);
}

DesignCurve CurveOf(const Relation& relation, const DesignCell& cell, WidthSpan span,
                    bool boardCorrected) {
    DesignCurve curve{relation.model, relation.layer, boardCorrected, {}, 0, 0};
    std::vector<double> widths;
    widths.reserve(kCurvePoints + 1);
    const double ratio = std::log(span.highMils / span.lowMils);
    for (int i = 0; i < kCurvePoints; ++i) {
        widths.push_back(span.lowMils * std::exp(ratio * i / (kCurvePoints - 1)));
    }
    widths.push_back(cell.point.widthMils);
    std::sort(widths.begin(), widths.end());
    for (const double width : widths) {
        // The cell's own point exactly as the grid shows it.
        const auto current = width == cell.point.widthMils
                                 ? std::optional<double>(cell.point.current)
                                 : relation.currentAt(width);
        if (current && std::isfinite(*current) && *current > 0) {
            curve.points.push_back({width, *current});
        }
    }
    // Along a curve the current rises with the width, and the other limits hold or fail
    // for all of it, so the range is one interval: find its ends from the sampled points.
    const auto first =
        std::find_if(widths.begin(), widths.end(), [&](double w) { return relation.inRange(w); });
    if (first == widths.end()) {
        curve.validFromMils = span.highMils;
        curve.validToMils = span.lowMils;
        return curve;
    }
    const auto last =
        std::find_if(widths.rbegin(), widths.rend(), [&](double w) { return relation.inRange(w); });
    curve.validFromMils = first == widths.begin() ? 0 : EdgeBetween(relation, *first, *(first - 1));
    curve.validToMils = last == widths.rbegin() ? std::numeric_limits<double>::infinity()
                                                : EdgeBetween(relation, *last, *(last - 1));
    return curve;
}

} // namespace

WidthSpan ChartedWidths(const DesignResult& result) {
    const double answer = RecommendedCell(result, Layer::Outer).point.widthMils;
    WidthSpan span{answer / 5, answer * 5};
    const auto hold = [&span](const DesignCell& cell) {
        span.lowMils = std::min(span.lowMils, cell.point.widthMils / 1.5);
        span.highMils = std::max(span.highMils, cell.point.widthMils * 1.5);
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
    const WidthSpan span = ChartedWidths(result);
    std::vector<DesignCurve> curves;
    for (const TraceModel model : kTraceModels) {
        for (const Layer layer : kTraceLayers) {
            const DesignCell& cell = result.cell(model, layer);
            curves.push_back(CurveOf({model, layer, cell.point}, cell, span, false));
        }
    }
    if (const auto& correction = result.boardCorrection) {
        for (const Layer layer : kTraceLayers) {
            const DesignCell& cell = correction->cell(layer);
            const Relation relation{TraceModel::Ipc2152, layer, cell.point,
                                    correction->factors.product()};
            curves.push_back(CurveOf(relation, cell, span, true));
        }
    }
    return curves;
}

} // namespace tracecurrent
