#include "SignificantText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace tracecurrent {
namespace {

// Below this decimal exponent, exponent form; the largest plain one depends on the digits.
constexpr int kSmallestPlainExponent = -4;

struct Rounded {
    double value;         // rounded to the digits asked for
    int exponent;         // its decimal exponent: 1 for 46.62, -2 for 0.01234
    std::string mantissa; // "4.662", "-1.234"
};

Rounded RoundTo(double value, int digits) {
    std::array<char, 48> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::scientific, digits - 1)
                         .ptr;
    std::string scientific(buffer.data(), end);
    const std::size_t mark = scientific.find('e');
    int exponent = 0;
    std::from_chars(scientific.data() + mark + 1 + (scientific[mark + 1] == '+' ? 1 : 0),
                    scientific.data() + scientific.size(), exponent);
    double rounded = 0;
    std::from_chars(scientific.data(), scientific.data() + scientific.size(), rounded);
    return {rounded, exponent, scientific.substr(0, mark)};
}

} // namespace

std::string FormatSignificant(double value, int digits) {
    if (value == 0) {
        return "0";
    }
    const Rounded rounded = RoundTo(value, digits);
    // Past `digits` integer digits a plain decimal would end in zeros that are not significant.
    if (rounded.exponent < kSmallestPlainExponent || rounded.exponent > digits - 1) {
        // Written the short way, "1.235e6", which spreadsheets and ParseNumber read.
        return rounded.mantissa + "e" + std::to_string(rounded.exponent);
    }
    std::array<char, 48> buffer{};
    const int decimals = std::max(0, digits - 1 - rounded.exponent);
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded.value,
                                   std::chars_format::fixed, decimals)
                         .ptr;
    return {buffer.data(), end};
}

std::string FormatWithPrefix(double value, std::string_view unit) {
    constexpr int kDigits = 4;
    // The exponent of the rounded figure, so that 999.96 mV becomes 1.000 V; 0 for zero.
    const int exponent = RoundTo(value, kDigits).exponent;
    if (exponent < kSiPrefixes.front().exponent || exponent > kSiPrefixes.back().exponent + 2) {
        return FormatSignificant(value, kDigits) + " " + std::string(unit);
    }
    SiPrefix chosen = kSiPrefixes.front();
    for (const SiPrefix& prefix : kSiPrefixes) {
        if (exponent >= prefix.exponent) {
            chosen = prefix;
        }
    }
    const double scaled = value / std::pow(10.0, chosen.exponent);
    return FormatSignificant(scaled, kDigits) + " " + std::string(chosen.symbol) +
           std::string(unit);
}

} // namespace tracecurrent
