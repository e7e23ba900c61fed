#pragma once

#include "CurrentPath.h"

#include <QString>

namespace tracecurrent {

// Whether the path holds its current within the allowed rise and drop, and if not, the first
// limit it breaks.
QString PathConclusion(const PathResult& result);

// The inputs, each element as typed with its figures, and the totals, as tab-separated text
// with plain numbers, for a spreadsheet.
QString PathReport(const PathResult& result, const PathTexts& texts);

} // namespace tracecurrent
