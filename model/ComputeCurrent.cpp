#include "ComputeCurrent.h"

#include "SizeText.h"

#include <cmath>
#include <optional>

namespace tracecurrent {
namespace {

constexpr double kRiseExponent = 0.44;
constexpr double kAreaExponent = 0.75;

// Every operand here is finite and the exponents are positive constants, so a NaN can
// only come from an invalid operation (a negative base to a fractional power) and an
// infinity only from overflow.
ArithmeticFault FaultOf(double result) {
    if (std::isnan(result)) {
        return ArithmeticFault::InvalidOperation;
    }
    if (std::isinf(result)) {
        return ArithmeticFault::Overflow;
    }
    return ArithmeticFault::None;
}

std::optional<CalcFailure> CheckStep(CalcStep step, double result) {
    const ArithmeticFault fault = FaultOf(result);
    if (fault == ArithmeticFault::None) {
        return std::nullopt;
    }
    return CalcFailure{FailureKind::Arithmetic, step, fault};
}

// Reads one input field into its state value, in mil; a negative size is not a trace.
std::optional<CalcFailure> ReadDimension(CalcStep step, Dimension dimension, std::string_view text,
                                         double& target) {
    const SizeOutcome size = ReadSize(text, dimension);
    if (const auto* error = std::get_if<ConversionError>(&size)) {
        return CalcFailure{FailureKind::Conversion, step, ArithmeticFault::None, *error};
    }
    target = std::get<Size>(size).mils;
    if (target < 0) {
        return CalcFailure{FailureKind::NegativeInput, step};
    }
    return std::nullopt;
}

} // namespace

CurrentOutcome ComputeCurrent(CalcState& state, RiseFlags rise, std::string_view thicknessText,
                              std::string_view widthText) {
    // SelectLayer is the only source of the coefficient; 0 means no layer was chosen.
    if (state.Coefficient == 0) {
        return CalcFailure{FailureKind::NoLayer, CalcStep::LayerCheck};
    }

    if (rise.deg10) {
        state.TempRise = DegreesOf(Rise::Deg10);
    }
    if (rise.deg20) {
        state.TempRise = DegreesOf(Rise::Deg20);
    }
    if (rise.deg30) {
        state.TempRise = DegreesOf(Rise::Deg30);
    }

    if (auto failure = ReadDimension(CalcStep::Thickness, Dimension::Thickness, thicknessText,
                                     state.Thickness)) {
        return *failure;
    }
    if (auto failure = ReadDimension(CalcStep::TraceWidth, Dimension::TraceWidth, widthText,
                                     state.TraceWidth)) {
        return *failure;
    }

    state.Area = state.TraceWidth * state.Thickness;
    if (auto failure = CheckStep(CalcStep::Area, state.Area)) {
        return *failure;
    }

    const double riseFactor = std::pow(state.TempRise, kRiseExponent) * state.Coefficient;
    if (auto failure = CheckStep(CalcStep::RiseFactor, riseFactor)) {
        return *failure;
    }

    state.Current = std::pow(state.Area, kAreaExponent) * riseFactor;
    if (auto failure = CheckStep(CalcStep::Current, state.Current)) {
        return *failure;
    }
    return state.Current;
}

} // namespace tracecurrent
