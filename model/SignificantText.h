#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tracecurrent {

// A result rounded to `digits` significant digits, trailing zeros kept: "46.62", "3.000",
// "599.7", "9999", "0.01234", "0.0001234". Where a plain decimal would show zeros that are not
// significant (more integer digits than `digits`) or below a ten-thousandth, exponent form:
// "1.235e4", "2.608e-5", which ParseNumber reads back. "0" for either zero.
std::string FormatSignificant(double value, int digits = 4);

// The SI prefixes figures take, by their decimal exponent.
struct SiPrefix {
    int exponent;
    std::string_view symbol;
};
inline constexpr std::array kSiPrefixes = {SiPrefix{-12, "p"}, SiPrefix{-9, "n"}, SiPrefix{-6, "µ"},
                                           SiPrefix{-3, "m"},  SiPrefix{0, ""},   SiPrefix{3, "k"},
                                           SiPrefix{6, "M"},   SiPrefix{9, "G"}};

// A figure with the SI prefix, from p to G, that puts it between 1 and 1000, to 4
// significant digits: "26.08 pW", "12.34 mΩ", "1.500 V", "2.500 GW". Beyond those prefixes,
// the bare unit after the figure in exponent form: "1.200e-15 Ω".
std::string FormatWithPrefix(double value, std::string_view unit);

} // namespace tracecurrent
