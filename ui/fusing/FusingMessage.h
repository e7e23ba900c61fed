#pragma once

#include "FusingCurrent.h"
#include "window/Message.h"

namespace tracecurrent {

// The name of a field of the fusing window, as its caption and messages give it: "线宽".
QString FusingFieldName(FusingField field);

// Tells the user which field of the fusing window, or which model's answer, failed and why.
Message FusingFailureMessage(const FusingFailure& failure, FusingUnknown unknown);

} // namespace tracecurrent
