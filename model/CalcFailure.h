#pragma once

namespace tracecurrent {

// The steps of a computation, numbered as they run.
enum class CalcStep {
    LayerCheck = 0, // a layer must have been chosen before anything runs
    TempRise = 1,
    Thickness = 2,
    TraceWidth = 3,
    Area = 4,
    RiseFactor = 5,
    Current = 6,
};

enum class FailureKind {
    NoLayer,       // no layer chosen yet: the coefficient would silently be 0
    Conversion,    // a text is not a number
    NegativeInput, // a thickness or width below zero is not a trace
    Arithmetic,    // a step raised invalid operation or overflow
};

enum class ArithmeticFault { None, InvalidOperation, Overflow };

struct CalcFailure {
    FailureKind kind;
    CalcStep step;
    ArithmeticFault fault = ArithmeticFault::None;

    friend bool operator==(const CalcFailure&, const CalcFailure&) = default;
};

} // namespace tracecurrent
