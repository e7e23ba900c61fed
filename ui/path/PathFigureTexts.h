#pragma once

#include "CurrentPath.h"
#include "PathColumns.h"
#include "PathElement.h"

#include <QString>

namespace tracecurrent {

// What the figures of one computation are judged against, besides each element's own limits.
struct PathJudgement {
    double allowedRise = 0;        // ℃
    bool boardBeyondChart = false; // a board factor is read beyond its chart
};

PathJudgement JudgementOf(const PathResult& result);

// An element's figure as its cell shows it, " *" after it when it is flagged: "35.88 ℃ *"; the
// model's name in the model's column; nothing in an input's.
QString PathFigureText(const PathElementFigures& figures, const PathElementTexts& element,
                       PathColumn column, const PathJudgement& judgement);

// The rises and the conductor temperature carry the element's cautions: beyond the model's
// fitted range or a board chart, beyond the allowed rise, too hot for the board or melted.
bool PathFigureFlagged(const PathElementFigures& figures, PathColumn column,
                       const PathJudgement& judgement);

// The figure in full and why it is flagged, a line each, for its tooltip.
QString PathFigureHint(const PathElementFigures& figures, const PathElementTexts& element,
                       PathColumn column, const PathJudgement& judgement);

} // namespace tracecurrent
