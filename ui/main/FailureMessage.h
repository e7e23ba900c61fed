#pragma once

#include "CalcFailure.h"
#include "Message.h"

namespace tracecurrent {

// Tells the user in Chinese which field or step failed and why.
Message FailureMessage(const CalcFailure& failure);

} // namespace tracecurrent
