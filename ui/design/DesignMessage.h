#pragma once

#include "TraceDesign.h"
#include "window/Message.h"

namespace tracecurrent {

// Tells the user which field of the trace design window, or which model's answer, failed
// and why, as the main window tells its failures.
Message DesignFailureMessage(const DesignFailure& failure, Unknown unknown);

} // namespace tracecurrent
