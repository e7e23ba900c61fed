#pragma once

#include "Recommendation.h"
#include "TraceDesign.h"
#include "results/ModelNames.h"

#include <QString>

namespace tracecurrent {

// How the trace design window shows what it computed.

// The solved quantity of a cell to 4 significant digits, with its units: "46.62 mil /
// 1.184 mm", "3.000 A", "10.00 ℃".
QString AnswerText(Unknown unknown, const DesignCell& cell);

// The same answer as precisely as the main window shows numbers: "线宽 46.623588325368 mil".
QString PreciseAnswerText(Unknown unknown, const DesignCell& cell);

// Which limits of its fitted range a cell lies beyond: "电流超过 17.5 A；温升超过 100 ℃";
// empty inside the range.
QString ExceededText(TraceModel model, Layer layer, const DesignCell& cell);

// Which fits an inner-layer IPC-2152 answer comes from: "由 1 oz 与 2 oz 的拟合按铜厚插值";
// empty for the other cells and outside ½–3 oz.
QString FitSpanText(TraceModel model, Layer layer, const DesignCell& cell);

// The conductor figures of a cell, in units that suit their size; "—" for those that need a
// length when none is given; "熔化" for the temperature of copper that melts.
QString TemperatureText(const DesignCell& cell);
QString ResistanceText(const DesignCell& cell);
QString DropText(const DesignCell& cell);
QString LossText(const DesignCell& cell);
QString DensityText(const DesignCell& cell);

// The tooltip of a flagged conductor temperature: the board's limit, or the copper melting.
QString TemperatureHint(const DesignCell& cell);

// What to design with on each layer, and why: "外层：73.77 mil / 1.874 mm，内层：65.23 mil /
// 1.657 mm，均按 IPC-2152。" and the board factors that are extrapolated ("铜平面修正为外推。"),
// then the reason for each layer on a line of its own.
QString RecommendationText(const DesignResult& result);

// In one sentence each, what the three models assume.
QString ModelsExplained();

// The inputs (as typed and in the headings' units), the grid, the conductor figures of every
// model and layer, the range notes and the recommendation, as tab-separated lines: units in
// the headings and plain numbers in the cells, ready to paste into a spreadsheet.
QString ResultTable(const DesignResult& result, const DesignTexts& typed);

} // namespace tracecurrent
