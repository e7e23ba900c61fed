#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tracecurrent {

// Reads a decimal number ("1.44", "-2", "+3.5e-2", "．5") from UTF-8 text. Surrounding
// blanks are ignored, '.' is the decimal separator whatever the locale, and the full-width
// forms of digits, sign, point and exponent mark are read as their ASCII forms. Anything
// else, and texts that name or overflow to an infinity or not-a-number, give no value.
std::optional<double> ParseNumber(std::string_view text);

// At most 15 significant digits, no trailing zeros, "0" for either zero.
std::string FormatNumber(double value);

} // namespace tracecurrent
