#pragma once

#include "TraceDesign.h"

#include <QString>

#include <optional>

namespace tracecurrent {

class LogChart;

// The trace design window's chart: each model on both layers, outer solid and inner dashed,
// dotted where a model lies beyond its fitted range, the corrected IPC-2152 too when the board
// is given. Solving for a width or a current it draws the current against the width, at the
// copper and rise of the design; solving for the rise, the rise against the current, at the
// copper and width given.

// The chart's name for what it draws: "电流-线宽曲线", or "温升-电流曲线" for the rise.
QString DesignChartName(Unknown unknown);

// What the chart of a result was drawn for, the caption of a saved picture: "走线计算，求线宽：
// 电流 3 A，铜厚 1.37795 mil（1 oz），温升 10 ℃，环境温度 25 ℃；板厚 1.6 mm，到铜平面距离 0.2 mm".
QString DesignChartConditions(const DesignResult& result);

// The legend's entry for the dotted runs; the chart starts empty.
void SetUpDesignChart(LogChart& chart);

// The axes and lines of the result, from the same relations the grid's figures come from; the
// recommended answers ringed on both layers (amber where extrapolated), and the selected row's
// too where it is another; then the chart in words: what it plots, the recommended answer and
// the most conservative of the rows for this board on each layer, and where lines leave their
// fitted ranges. `selected` is the row's model, or nothing for the corrected IPC-2152.
void ShowDesignChart(LogChart& chart, const DesignResult& result,
                     std::optional<TraceModel> selected);

} // namespace tracecurrent
