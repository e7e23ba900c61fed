#include "Recommendation.h"

#include <cmath>

namespace tracecurrent {

const DesignCell& RecommendedCell(const DesignResult& result, Layer layer) {
    return result.boardCorrection ? result.boardCorrection->cell(layer)
                                  : result.cell(TraceModel::Ipc2152, layer);
}

Recommendation RecommendationFor(const DesignResult& result, Layer layer) {
    const Unknown unknown = result.inputs.unknown;
    const bool corrected = result.boardCorrection.has_value();
    const DesignCell& chosen = RecommendedCell(result, layer);
    Recommendation recommendation{TraceModel::Ipc2152,
                                  corrected,
                                  AnswerOf(unknown, chosen.point),
                                  chosen.exceeded,
                                  corrected ? result.boardCorrection->factors.beyondChart()
                                            : std::vector<BoardField>{},
                                  {}};
    for (const TraceModel model : kTraceModels) {
        // Uncorrected IPC-2152 stands beside the corrected answer in the grid, its ratio the
        // factors' product; the comparison is with the other models.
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
