#pragma once

#include "Overload.h"
#include "window/Message.h"

namespace tracecurrent {

// The name of a field of the overload window, as its caption, screen readers and messages
// give it: "线宽".
QString OverloadFieldName(OverloadField field);

// Tells the user which field of the overload window failed and why.
Message OverloadFailureMessage(const OverloadFailure& failure);

} // namespace tracecurrent
