#pragma once

#include "CurrentPath.h"
#include "PathColumns.h"
#include "PathElement.h"

#include <QString>

namespace tracecurrent {

// What the figures of one computation are judged against, besides each element's own limits.
struct PathJudgement {
    double allowedRise = 0;        // ℃
    double ambient = 0;            // ℃
    bool boardBeyondChart = false; // a board factor is read beyond its chart
    bool allowedAboveBoardLimit =
        false; // ambient plus the allowed rise is hotter than the board takes
};

PathJudgement JudgementOf(const PathResult& result);

// That a board factor is extrapolated, and that the allowed rise is too hot for the board, in
// a sentence each.
QString BoardExtrapolatedText();
QString AllowedAboveBoardText(const PathJudgement& judgement);

// An element's figure as its cell shows it, " *" after it when it is flagged: "35.88 ℃ *"; the
// model's name in the model's column; nothing in an input's.
QString PathFigureText(const PathElementFigures& figures, const PathElementTexts& element,
                       PathColumn column, const PathJudgement& judgement);

// The rises and the conductor temperature carry the element's cautions: beyond the model's
// fitted range or a board chart, beyond the allowed rise, too hot for the board or melted.
bool PathFigureFlagged(const PathElementFigures& figures, PathColumn column,
                       const PathJudgement& judgement);

// The rises, the conductor temperature and the allowed current carry the element's cautions:
// beyond its model's fitted range or a board chart, beyond the allowed rise, too hot for the
// board or melted, and the allowed current at an allowed rise too hot for the board. A rise
// below a chart's lowest curve is no caution: the figure is small, and so is its error in
// degrees, which the tooltip says.

// The figure in full and why it is flagged, a line each, for its tooltip.
QString PathFigureHint(const PathElementFigures& figures, const PathElementTexts& element,
                       PathColumn column, const PathJudgement& judgement);

} // namespace tracecurrent
