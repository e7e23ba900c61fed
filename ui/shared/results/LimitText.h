#pragma once

#include "TraceModels.h"
#include "ViaCurrent.h"

#include <QString>

namespace tracecurrent {

// What a limit of a model's fitted range says when a figure lies beyond it: "温升超过 100 ℃".
QString LimitText(RangeLimit limit, const FittedRange& range);
// The same for IPC-2221's rating of a via by the coefficient `rating`.
QString LimitText(ViaLimit limit, Layer rating);

} // namespace tracecurrent
