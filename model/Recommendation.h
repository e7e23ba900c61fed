#pragma once

#include "TraceDesign.h"

#include <vector>

namespace tracecurrent {

// How another model's answer on the same layer compares with the recommended one.
struct ModelComparison {
    TraceModel model;
    // Its answer over the recommended answer: a width, current or rise ratio.
    double ratio;
    bool inRange; // whether its own answer lies inside the range it was fitted over
};

struct Recommendation {
    TraceModel model;
    // IPC-2152 corrected for the board's conditions, which the result has when any is given.
    bool boardCorrected;
    double answer; // the solved quantity in that model's cell: mil, A or ℃
    // The limits of its fitted range the answer lies beyond: empty unless it is extrapolated.
    std::vector<RangeLimit> exceeded;
    // The board conditions beyond their modifier charts, whose factors the corrected answer
    // extrapolates: empty unless it is corrected.
    std::vector<BoardField> factorsBeyondChart;
    // The other models, in kTraceModels's order; one whose answer lies so far from this one
    // that their ratio is beyond the doubles is left out.
    std::vector<ModelComparison> others;
};

// The answer to design with on one layer of a computed design: always IPC-2152's, as its fit
// rests on the newest measurements, and corrected for the board when its conditions are given,
// as they describe the trace's surroundings better than the standard's worst case. Beyond its
// fitted range, or with a factor beyond its chart, it is extrapolated and said to be, but
// never swapped for another model's:
// switching models at a range edge would let the recommended width fall as the current rises,
// since the models lie far apart there.
Recommendation RecommendationFor(const DesignResult& result, Layer layer);

// The cell the recommendation on a layer comes from.
const DesignCell& RecommendedCell(const DesignResult& result, Layer layer);

} // namespace tracecurrent
