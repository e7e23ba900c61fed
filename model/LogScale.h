#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tracecurrent {

// The arithmetic of a logarithmic chart axis whose ticks follow 1, 2, 5, 10, 20, 50, …

// A value on the 1-2-5 sequence, kept as its digit and decimal exponent so that its label is
// exact whatever the double rounds to: 5·10⁻⁵ is written "50 µs", never "49.99999 µs".
struct LogTick {
    int mantissa = 1; // 1 to 9
    int exponent = 0;

    double value() const;

    friend bool operator==(const LogTick&, const LogTick&) = default;
};

struct LogTicks {
    std::vector<LogTick> labelled; // ascending
    std::vector<LogTick> minor;    // unlabelled grid lines, ascending
};

// Why ends have no logarithmic axis.
enum class LogScaleFailure {
    NotPositiveFinite, // an end is zero, negative, infinite or not a number
    Reversed,          // the low end lies above the high one (or on it, for ticks)
    BeyondDoubles,     // a 1-2-5 value around an end is no normal double: 1e-324, 2e308
};

// The densest ticks from `low` to `high` of which at most `maxLabels` (at least one) are
// labelled: 1, 2 and 5 of every decade, else 1 of every decade, else 1 of every 2nd, 5th,
// 10th, 20th, … decade. The minor ticks are the other whole digits of each decade while every
// decade is labelled, else the decades between labels. Ticks on the span's ends count, though
// the ends be rounded by a few units in the last place; a tick whose value is no normal double
// is left out. Fails unless both ends are positive and finite and low < high.
std::variant<LogTicks, LogScaleFailure> LogAxisTicks(double low, double high, int maxLabels);

struct LogSpan {
    double low;
    double high;
};

// The 1-2-5 values at or just outside `low` and `high`, so that a span fitted to data begins
// and ends on a tick; never a single value. Fails unless both ends are positive and finite and
// low ≤ high, or where such a value would lie beyond the normal doubles.
std::variant<LogSpan, LogScaleFailure> LogSpanAround(double low, double high);

// A tick's label. With a unit, its SI prefix from p to G: "1 µs", "20 ms", "500 ms", "10 s";
// beyond them the exponent form and the bare unit. Without, a plain number, "0.2", "50",
// "2000", or the exponent form below 0.0001 and from 10⁶ on: "1e-5", "2e6".
std::string TickText(LogTick tick, std::string_view unit = {});

} // namespace tracecurrent
