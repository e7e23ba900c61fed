#pragma once

#include "CurrentPath.h"

#include <QString>

namespace tracecurrent {

// Whether the path holds its current within the allowed rise and drop, and if not, the first
// limit it breaks; an element that melts leads.
QString PathConclusion(const PathResult& result);

// The hottest element as the totals show it: "第 2 行 走线 27.39 ℃，距起点 1.000 mm".
QString HottestText(const PathResult& result);

// The rise along the path in words, for a screen reader of its chart.
QString ProfileSummary(const PathResult& result);

// The inputs, each element as typed with its figures, and the totals, as tab-separated text
// with plain numbers, for a spreadsheet.
QString PathReport(const PathResult& result, const PathTexts& texts);

} // namespace tracecurrent
