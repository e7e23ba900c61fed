#include "Recommendation.h"

#include <optional>

namespace tracecurrent {
namespace {

// A wider trace, a smaller current or a hotter trace leaves more margin.
bool IsSafer(Unknown unknown, double answer, double than) {
    return unknown == Unknown::Current ? answer < than : answer > than;
}

enum class Among { InRange, All };

// The model with the safest answer, of those inside their fitted ranges or of all; nothing
// when no model is inside its range.
std::optional<TraceModel> Safest(const DesignResult& result, Layer layer, Among among) {
    const Unknown unknown = result.inputs.unknown;
    std::optional<TraceModel> safest;
    for (const TraceModel model : kTraceModels) {
        const DesignCell& cell = result.cell(model, layer);
        if (among == Among::InRange && !cell.exceeded.empty()) {
            continue;
        }
        if (!safest || IsSafer(unknown, AnswerOf(unknown, cell.point),
                               AnswerOf(unknown, result.cell(*safest, layer).point))) {
            safest = model;
        }
    }
    return safest;
}

} // namespace

Recommendation RecommendationFor(const DesignResult& result, Layer layer) {
    const auto recommend = [&result, layer](TraceModel model, RecommendationReason reason) {
        return Recommendation{model, reason,
                              AnswerOf(result.inputs.unknown, result.cell(model, layer).point)};
    };
    if (result.cell(TraceModel::Ipc2152, layer).exceeded.empty()) {
        return recommend(TraceModel::Ipc2152, RecommendationReason::Ipc2152InRange);
    }
    if (const auto model = Safest(result, layer, Among::InRange)) {
        return recommend(*model, RecommendationReason::MostConservativeInRange);
    }
    // With no model in range, every model is a candidate: there is always one.
    return recommend(*Safest(result, layer, Among::All), RecommendationReason::AllOutOfRange);
}

} // namespace tracecurrent
