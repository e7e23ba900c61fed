#include "Recommendation.h"

#include <cmath>

namespace tracecurrent {

Recommendation RecommendationFor(const DesignResult& result, Layer layer) {
    const Unknown unknown = result.inputs.unknown;
    const DesignCell& chosen = result.cell(TraceModel::Ipc2152, layer);
    Recommendation recommendation{
        TraceModel::Ipc2152, AnswerOf(unknown, chosen.point), chosen.exceeded, {}};
    for (const TraceModel model : kTraceModels) {
        if (model == recommendation.model) {
            continue;
        }
        const DesignCell& cell = result.cell(model, layer);
        const double ratio = AnswerOf(unknown, cell.point) / recommendation.answer;
        // Answers at opposite ends of the doubles have no ratio that can be held.
        if (std::isfinite(ratio) && ratio > 0) {
            recommendation.others.push_back({model, ratio, cell.exceeded.empty()});
        }
    }
    return recommendation;
}

} // namespace tracecurrent
