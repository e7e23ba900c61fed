#pragma once

#include "TraceDesign.h"

#include <vector>

namespace tracecurrent {

// A model's current against the width on one layer, at a computed design's copper and at its
// cell's rise, as a chart of the design draws it: from the same relations the grid's figures
// come from, through the cell's solved point.
struct CurvePoint {
    double widthMils;
    double current; // A
};

struct DesignCurve {
    TraceModel model;
    Layer layer;
    bool boardCorrected = false;    // IPC-2152 corrected for the board
    std::vector<CurvePoint> points; // widths ascending, the cell's own width among them
    // Where the model lies inside its fitted range, in mil; the whole span when it never leaves
    // it, and validFromMils > validToMils when it lies outside everywhere.
    double validFromMils = 0;
    double validToMils = 0;
};

// The widths a chart of the design spans: a fifth to five times the recommended outer answer's
// width, widened to hold every solved width with a margin.
struct WidthSpan {
    double lowMils;
    double highMils;
};

WidthSpan ChartedWidths(const DesignResult& result);

// Every model on both layers, in kTraceModels's order, outer first; then the corrected IPC-2152
// when the result has one. A width whose current cannot be held is left out of its curve.
std::vector<DesignCurve> DesignCurves(const DesignResult& result);

} // namespace tracecurrent
