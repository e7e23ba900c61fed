#pragma once

#include <string>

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
    Conversion,    // a text is not a size
    NegativeInput, // a thickness or width below zero is not a trace
    Arithmetic,    // a step raised invalid operation or overflow
};

enum class ArithmeticFault { None, InvalidOperation, Overflow };

// Why a field's text is not a size, or not the quantity the field takes.
enum class ConversionProblem {
    None,
    NotANumber,           // no number where one belongs: "abc", "", "1 0", "1.4.4"
    CommaInNumber,        // a comma for the decimal point or between thousands: "1,44"
    UnitWithoutNumber,    // "mm"
    UnknownUnit,          // "10kg"
    MicroWithoutMetre,    // "35u", "18µ": micrometres are "um" or "µm"
    OunceInWidth,         // copper weight is no width: "10oz" in the width field
    TwoUnits,             // "1mm mil", "1oz 35um"
    FractionWithoutOunce, // fractions are for copper weight only: "1/2", "1/2mm"
    OutOfRange,           // beyond the double range, as written or once in mil: "1e308in"
    KelvinTemperature,    // an ambient temperature in kelvin, "298K": only ℃ are taken
};

// Why a field's text is not a size or quantity, and the part of it that was not understood.
struct ConversionError {
    ConversionProblem problem = ConversionProblem::None;
    std::string unread;

    friend bool operator==(const ConversionError&, const ConversionError&) = default;
};

struct CalcFailure {
    FailureKind kind;
    CalcStep step;
    ArithmeticFault fault = ArithmeticFault::None;
    ConversionError conversion = {}; // for conversion failures

    friend bool operator==(const CalcFailure&, const CalcFailure&) = default;
};

} // namespace tracecurrent
