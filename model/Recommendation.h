#pragma once

#include "TraceDesign.h"

namespace tracecurrent {

// Why one model's answer is the one to design with.
enum class RecommendationReason {
    Ipc2152InRange,          // IPC-2152's answer lies inside the range it was fitted over
    MostConservativeInRange, // IPC-2152's does not: the safest of the answers that do
    AllOutOfRange,           // no model's answer does: the safest of all, an extrapolation
};

struct Recommendation {
    TraceModel model;
    RecommendationReason reason;
    double answer; // the solved quantity in that model's cell: mil, A or ℃
};

// The answer to design with on one layer of a computed design: IPC-2152's where it lies in its
// fitted range, as that fit rests on the newest measurements; else the safest answer, the
// widest width, the lowest current or the highest rise, of the models inside their ranges, or
// of all of them when none is. Of equally safe answers the first model in kTraceModels's.
Recommendation RecommendationFor(const DesignResult& result, Layer layer);

} // namespace tracecurrent
