#pragma once

#include "ViaCurrent.h"
#include "window/Message.h"

namespace tracecurrent {

// The name of a field of the via window, as its caption and messages give it: "孔径".
QString ViaFieldName(ViaField field);

// Tells the user which field of the via window failed and why.
Message ViaFailureMessage(const ViaFailure& failure);

} // namespace tracecurrent
