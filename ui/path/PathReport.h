#pragma once

#include "CurrentPath.h"

#include <QString>

#include <vector>

namespace tracecurrent {

// Each of these is given the result and the texts it was computed from, whose names name the
// elements.

// Whether the path holds its current within the allowed rise and drop, and if not, the first
// limit it breaks; an element that melts leads.
QString PathConclusion(const PathResult& result, const PathTexts& texts);

// The hottest element as the totals show it: "第 2 行 J1 缩颈（走线）27.39 ℃，距该行起点 1 mm".
QString HottestText(const PathResult& result, const PathTexts& texts);

// The rise along the path in words, for a screen reader of its chart.
QString ProfileSummary(const PathResult& result, const PathTexts& texts);

// What the chart of the rise along the path labels each element with: its name, or its kind.
std::vector<QString> ProfileLabels(const PathResult& result, const PathTexts& texts);

// The inputs, each element as typed with its figures, and the totals, as tab-separated text
// with plain numbers, for a spreadsheet.
QString PathReport(const PathResult& result, const PathTexts& texts);

} // namespace tracecurrent
