#pragma once

#include "BoardConditions.h"

#include <QString>

#include <vector>

namespace tracecurrent {

// How the windows show IPC-2152's correction for the board.

// The grid row of IPC-2152 corrected for the board: "IPC-2152 板况修正".
QString BoardCorrectedName();

// A condition's field as the window names it: "板厚", "到铜平面距离", "板材导热系数".
QString BoardFieldName(BoardField field);

// A condition as given, in the unit its chart is read in: "1.6 mm", "0.2 W/(m·K)"; empty
// when it is not given.
QString BoardConditionText(BoardField field, const BoardConditions& conditions);

// One factor as the line below the grid shows it: "板厚 1.6 mm：×1.092", "铜平面 无：×1.000".
QString BoardFactorText(BoardField field, const BoardConditions& conditions,
                        const BoardFactor& factor);

// Its tooltip: the fit it comes from, the factor in full and the chart's range, and that it
// is extrapolated when the condition lies beyond the chart.
QString BoardFactorHint(BoardField field, const BoardFactor& factor);

// The product of the factors, "合计 ×0.4834", and what it does to each answer.
QString BoardProductText(const BoardFactors& factors);
QString BoardProductHint(const BoardFactors& factors);

// The conditions of `fields` with the ranges of their charts, whose factors are extrapolated:
// "铜平面 0.1 mm 超出图表范围 0.144–2.4 mm"; empty for none.
QString FactorsBeyondText(const BoardConditions& conditions, const std::vector<BoardField>& fields);

// The names of the factors of `fields`, as the line below the grid names them: "板厚、铜平面".
QString FactorNames(const std::vector<BoardField>& fields);

// A chart's range in its unit: "0.72–2.36 mm".
QString ChartedRangeText(BoardField field);

// What the factors are relative to, in one sentence.
QString BoardBaseText();

} // namespace tracecurrent
