#pragma once

#include "TraceDesign.h"

#include <vector>

namespace tracecurrent {

// What a chart of a design draws a model's relation against. Solving for a width or a current,
// the current against the width, at the copper and at the cell's rise. Solving for the rise,
// the rise against the current, at the copper and width given: at one width every model's
// current-against-width line would run through the one point given, telling nothing.
enum class CurveAxes { CurrentAgainstWidth, RiseAgainstCurrent };

CurveAxes CurveAxesOf(Unknown unknown);

// A model's relation on one layer, as a chart of the design draws it: from the same relations
// the grid's figures come from, through the cell's solved point.
struct DesignCurve {
    TraceModel model;
    Layer layer;
    bool boardCorrected = false; // IPC-2152 corrected for the board
    // The trace along the curve, the quantity it runs along (the width, or the current)
    // ascending, the cell's own point among them; the corrected IPC-2152's at the trace's own
    // width, not the base fit's.
    std::vector<TracePoint> points;
    // Where the model lies inside its fitted range, along the curve's quantity (mil or A); the
    // whole span when it never leaves it, and validFrom > validTo when it lies outside
    // everywhere.
    double validFrom = 0;
    double validTo = 0;
};

// The span a chart of the design runs along, in mil or A. Widths: a fifth to five times the
// recommended outer answer's width, widened to hold every solved width with a margin. Currents:
// a fifth to five times the current given.
struct CurveSpan {
    double low;
    double high;
};

CurveSpan ChartedSpan(const DesignResult& result);

// The quantity a point lies at along the curves of `axes`, and the one drawn against it.
double AlongOf(CurveAxes axes, const TracePoint& point);
double DrawnOf(CurveAxes axes, const TracePoint& point);

// Every model on both layers, in kTraceModels's order, outer first; then the corrected IPC-2152
// when the result has one. A point whose figure cannot be held is left out of its curve.
std::vector<DesignCurve> DesignCurves(const DesignResult& result);

} // namespace tracecurrent
