#pragma once

#include "CalcFailure.h"

#include <string_view>
#include <variant>
#include <vector>

namespace tracecurrent {

// The sizes a user types. Copper thickness may also be given as a copper weight; a trace's
// length also in centimetres and metres.
enum class Dimension { Thickness, TraceWidth, Length };

enum class SizeUnit { Mil, Millimetre, Micrometre, Inch, Ounce, Centimetre, Metre };

// A size as the user wrote it and as the calculation uses it.
struct Size {
    double amount; // the number written, in `unit`: 0.5 for "1/2oz" and "HOZ"
    SizeUnit unit; // Mil when no unit is written
    double mils;
};

using SizeOutcome = std::variant<Size, ConversionError>;

// Reads a number with an optional unit after it, "1.44", "35um", "0.25 mm", "1/2 oz.",
// "1 1/2oz", "HOZ", "10密耳", in ASCII or full-width forms and letters in either case; blanks
// (spaces, tabs, line breaks and the other spaces FoldFullWidth folds) around it and between
// number and unit do not count. A number alone is in mil and reads exactly as ParseNumber
// reads it. Ounces (copper weight) are for the thickness only, centimetres and metres ("5cm",
// "1 m", "2米") for the length only. A failure quotes the part not understood as it was typed.
SizeOutcome ReadSize(std::string_view text, Dimension dimension);

// A unit as a field's help names it.
struct UnitName {
    std::string_view text;
    SizeUnit unit;
};

// What the help lists for the units a field takes, one name in Latin letters and one in
// Chinese for each of mil, millimetres, micrometres, inches and, for the thickness, ounces,
// for the length, centimetres and metres. The reader takes other spellings too ("mils", "µm",
// "″", "㎜").
std::vector<UnitName> NamedUnits(Dimension dimension);

// How many mil one of the unit is: 1 in = 1000 mil, 1 mil = 25.4 µm, and one ounce of
// copper per square foot is 35 µm thick, so 1 oz = 35 / 25.4 = 1.377952… mil.
long double MilsPer(SizeUnit unit);

} // namespace tracecurrent
