#pragma once

#include "CalcFailure.h"

#include <string_view>
#include <variant>

namespace tracecurrent {

using QuantityOutcome = std::variant<double, ConversionError>;

// Reads a current in amperes: "3", "3A", "500mA", "0.5 A", "3安", "500毫安". Like the size
// reader, it takes full-width forms, blanks around the number and unit, and letters in either
// case; a number alone is in amperes and reads exactly as ParseNumber reads it. A failure
// quotes the part not understood as it was typed.
QuantityOutcome ReadCurrent(std::string_view text);

// Reads a temperature rise in ℃, the way ℃ is typed: "10", "10℃", "10°C", "10° C", "10˚C",
// "10º C", "10C", "10摄氏度", "10度"; or in kelvin, "10K", since a difference of 1 K is one
// of 1 ℃.
QuantityOutcome ReadRise(std::string_view text);

// Reads an ambient temperature in ℃ as ReadRise reads a rise, but refuses kelvin, "298K",
// with ConversionProblem::KelvinTemperature: an ambient in K is no number of ℃.
QuantityOutcome ReadAmbient(std::string_view text);

// Reads a duration in seconds: "0.01", "0.01s", "10ms", "10 毫秒", "10秒", "100us", "100µs",
// "100微秒", as ReadCurrent reads a current; a number alone is in seconds.
QuantityOutcome ReadDuration(std::string_view text);

// Reads a thermal conductivity in W/(m·K): "0.2", "0.2W/mK", "0.2 W/(m·K)", "0.2W/(m*K)",
// "0.2 W/m-K", as ReadCurrent reads a current; a number alone is in W/(m·K). Blanks inside
// the unit count only where a blank stands between the metre and the kelvin.
QuantityOutcome ReadConductivity(std::string_view text);

// Reads a voltage in volts: "50mV", "50 mV", "0.05V", "50毫伏", "0.05伏", as ReadCurrent reads
// a current, except that a number alone is in millivolts, the unit drops are limited in.
QuantityOutcome ReadVoltage(std::string_view text);

// Reads a count: a number alone, as ParseNumber reads it, with no unit. Whether it is whole is
// for the caller to check.
QuantityOutcome ReadCount(std::string_view text);

} // namespace tracecurrent
