#pragma once

#include <string>
#include <string_view>
#include <utility>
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

// The densest ticks from `low` to `high` (both positive, low < high) of which at most
// `maxLabels` (at least one) are labelled: 1, 2 and 5 of every decade, else 1 of every
// decade, else 1 of every 2nd, 5th, 10th, 20th, … decade. The minor ticks are the other whole
// digits of each decade while every decade is labelled, else the decades between labels.
// Ticks on the span's ends count, though the ends be rounded by a few units in the last place.
LogTicks LogAxisTicks(double low, double high, int maxLabels);

// The 1-2-5 values at or just outside `low` and `high` (both positive, low ≤ high), so that
// a span fitted to data begins and ends on a tick; never a single value.
std::pair<double, double> LogSpanAround(double low, double high);

// A tick's label. With a unit, its SI prefix from p to G: "1 µs", "20 ms", "500 ms", "10 s";
// beyond them the exponent form and the bare unit. Without, a plain number, "0.2", "50",
// "2000", or the exponent form below 0.0001 and from 10⁶ on: "1e-5", "2e6".
std::string TickText(LogTick tick, std::string_view unit = {});

} // namespace tracecurrent
