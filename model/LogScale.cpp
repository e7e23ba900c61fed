#include "LogScale.h"

#include "SignificantText.h"

#include <algorithm>
#include <cmath>

namespace tracecurrent {
namespace {

// Relative slack at the span's ends, so that an end computed as 9.999999999999999e-7 still
// shows its tick at 1 µs.
constexpr double kEndSlack = 1e-9;

// Plain numbers from 0.0001 up to 99999; the exponent form beyond, as FormatSignificant does.
constexpr int kSmallestPlainExponent = -4;
constexpr int kLargestPlainExponent = 5;

// A value a tick can stand on: 10⁻³²⁴ rounds to 0 and 2·10³⁰⁸ to infinity.
bool Representable(const LogTick& tick) {
    return std::isnormal(tick.value());
}

bool Within(const LogTick& tick, double low, double high) {
    const double value = tick.value();
    return Representable(tick) && value >= low * (1 - kEndSlack) && value <= high * (1 + kEndSlack);
}

bool PositiveFinite(double value) {
    return std::isfinite(value) && value > 0;
}

// The decades, by exponent, that the span can reach, with one to spare on either side.
std::pair<int, int> DecadesOf(double low, double high) {
    return {static_cast<int>(std::floor(std::log10(low))) - 1,
            static_cast<int>(std::ceil(std::log10(high))) + 1};
}

// The given digits of every `decadeStep`-th decade (exponents divisible by it) in the span.
std::vector<LogTick> TicksOf(std::initializer_list<int> mantissas, int decadeStep, double low,
                             double high) {
    const auto [first, last] = DecadesOf(low, high);
    std::vector<LogTick> ticks;
    for (int exponent = first; exponent <= last; ++exponent) {
        if (exponent % decadeStep != 0) {
            continue;
        }
        for (const int mantissa : mantissas) {
            const LogTick tick{mantissa, exponent};
            if (Within(tick, low, high)) {
                ticks.push_back(tick);
            }
        }
    }
    return ticks;
}

// The next step of the 1-2-5 sequence: 2 after 1, 5 after 2, 10 after 5, …
int NextStep(int step) {
    int decade = 1;
    while (step >= 10 * decade) {
        decade *= 10;
    }
    const int digit = step / decade;
    return (digit == 1 ? 2 : digit == 2 ? 5 : 10) * decade;
}

std::vector<LogTick> Without(std::vector<LogTick> ticks, const std::vector<LogTick>& labelled) {
    std::erase_if(ticks, [&labelled](const LogTick& tick) {
        return std::find(labelled.begin(), labelled.end(), tick) != labelled.end();
    });
    return ticks;
}

std::string Digits(int mantissa, int zeros) {
    return std::to_string(mantissa) + std::string(static_cast<std::size_t>(zeros), '0');
}

std::string PlainText(LogTick tick) {
    if (tick.exponent > kLargestPlainExponent || tick.exponent < kSmallestPlainExponent) {
        return std::to_string(tick.mantissa) + "e" + std::to_string(tick.exponent);
    }
    if (tick.exponent >= 0) {
        return Digits(tick.mantissa, tick.exponent);
    }
    return "0." + std::string(static_cast<std::size_t>(-tick.exponent - 1), '0') +
           std::to_string(tick.mantissa);
}

} // namespace

double LogTick::value() const {
    // Dividing by an exact power of ten rounds once, where multiplying by 10⁻ⁿ rounds twice.
    return exponent >= 0 ? mantissa * std::pow(10.0, exponent)
                         : mantissa / std::pow(10.0, -exponent);
}

std::variant<LogTicks, LogScaleFailure> LogAxisTicks(double low, double high, int maxLabels) {
    if (!PositiveFinite(low) || !PositiveFinite(high)) {
        return LogScaleFailure::NotPositiveFinite;
    }
    if (!(low < high)) {
        return LogScaleFailure::Reversed;
    }
    const auto most = static_cast<std::size_t>(std::max(1, maxLabels));
    LogTicks ticks;
    ticks.labelled = TicksOf({1, 2, 5}, 1, low, high);
    if (ticks.labelled.size() <= most) {
        ticks.minor = Without(TicksOf({1, 2, 3, 4, 5, 6, 7, 8, 9}, 1, low, high), ticks.labelled);
        return ticks;
    }
    ticks.labelled = TicksOf({1}, 1, low, high);
    if (ticks.labelled.size() <= most) {
        ticks.minor = TicksOf({2, 3, 4, 5, 6, 7, 8, 9}, 1, low, high);
        return ticks;
    }
    int step = 2;
    while ((ticks.labelled = TicksOf({1}, step, low, high)).size() > most) {
        step = NextStep(step);
    }
    ticks.minor = Without(TicksOf({1}, 1, low, high), ticks.labelled);
    return ticks;
}

std::variant<LogSpan, LogScaleFailure> LogSpanAround(double low, double high) {
    if (!PositiveFinite(low) || !PositiveFinite(high)) {
        return LogScaleFailure::NotPositiveFinite;
    }
    if (!(low <= high)) {
        return LogScaleFailure::Reversed;
    }
    const auto [first, last] = DecadesOf(low, high);
    std::vector<LogTick> sequence;
    for (int exponent = first - 1; exponent <= last + 1; ++exponent) {
        for (const int mantissa : {1, 2, 5}) {
            sequence.push_back({mantissa, exponent});
        }
    }
    std::size_t below = 0;
    while (below + 1 < sequence.size() && sequence[below + 1].value() <= low * (1 + kEndSlack)) {
        ++below;
    }
    std::size_t above = sequence.size() - 1;
    while (above > 0 && sequence[above - 1].value() >= high * (1 - kEndSlack)) {
        --above;
    }
    // The sequence starts two decades below `low` and ends two above `high`, so both
    // neighbours of a single value exist.
    const auto [from, to] =
        above <= below ? std::pair(below - 1, below + 1) : std::pair(below, above);
    if (!Representable(sequence[from]) || !Representable(sequence[to])) {
        return LogScaleFailure::BeyondDoubles;
    }
    return LogSpan{sequence[from].value(), sequence[to].value()};
}

std::string TickText(LogTick tick, std::string_view unit) {
    if (unit.empty()) {
        return PlainText(tick);
    }
    const bool prefixed = tick.exponent >= kSiPrefixes.front().exponent &&
                          tick.exponent <= kSiPrefixes.back().exponent + 2;
    if (!prefixed) {
        return PlainText(tick) + " " + std::string(unit);
    }
    SiPrefix chosen = kSiPrefixes.front();
    for (const SiPrefix& prefix : kSiPrefixes) {
        if (tick.exponent >= prefix.exponent) {
            chosen = prefix;
        }
    }
    return Digits(tick.mantissa, tick.exponent - chosen.exponent) + " " +
           std::string(chosen.symbol) + std::string(unit);
}

} // namespace tracecurrent
