#include "NumberText.h"

#include "TextScan.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace tracecurrent {
namespace {

// At 15 digits the doubles closest to the largest one round up past it, to a text that
// reads back as an overflow; they are shown rounded down to this instead.
constexpr double kLargestShown = 1.79769313486231e308;

} // namespace

std::optional<double> ParseNumber(std::string_view text) {
    const std::string folded = FoldFullWidth(text);
    const std::string_view number = TrimBlanks(folded);
    if (number.empty() || DecimalLength(number) != number.size()) {
        return std::nullopt;
    }
    // Underflow is fine (the value rounds towards zero); overflow is not a number we can use.
    const double value = DecimalValue(number);
    if (std::isinf(value)) {
        return std::nullopt;
    }
    return value;
}

std::string FormatNumber(double value) {
    if (value == 0) {
        return "0"; // also for -0
    }
    const double shown = std::clamp(value, -kLargestShown, kLargestShown);
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), shown,
                                      std::chars_format::general, 15);
    return {buffer.data(), result.ptr};
}

} // namespace tracecurrent
