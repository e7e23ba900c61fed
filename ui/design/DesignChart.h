#pragma once

#include "TraceDesign.h"

#include <optional>

namespace tracecurrent {

class LogChart;

// The trace design window's chart: each model's current against the width on both layers, at
// the copper and rise of the design, outer solid and inner dashed, dotted where a model lies
// beyond its fitted range; the corrected IPC-2152 too when the board is given.

// The axes and the legend's entry for the dotted runs; the chart starts empty.
void SetUpDesignChart(LogChart& chart);

// The lines from the same relations the grid's figures come from, and the selected row's
// solved points ringed on both layers (amber where beyond the range); then the chart in words:
// what it plots, which row is the most conservative at the answer on each layer, and where
// lines leave their fitted ranges.
// `selected` is the row's model, or nothing for the corrected IPC-2152.
void ShowDesignChart(LogChart& chart, const DesignResult& result,
                     std::optional<TraceModel> selected);

} // namespace tracecurrent
