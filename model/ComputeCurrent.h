#pragma once

#include "CalcFailure.h"
#include "CalcState.h"
#include "Choices.h"

#include <string_view>
#include <variant>

namespace tracecurrent {

using CurrentOutcome = std::variant<double, CalcFailure>;

// I = k × ΔT^0.44 × (W × T)^0.75. Each value is stored into the state as soon as it is
// computed, before its check, so a failing step leaves earlier values in place.
CurrentOutcome ComputeCurrent(CalcState& state, RiseFlags rise, std::string_view thicknessText,
                              std::string_view widthText);

} // namespace tracecurrent
