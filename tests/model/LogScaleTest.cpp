#include "LogScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <variant>

namespace tracecurrent {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kSmallestSubnormal = std::numeric_limits<double>::denorm_min();
const double kNaN = std::nan("");

// Ends and what LogSpanAround makes of them: a span, or the failure.
struct SpanCase {
    double low;
    double high;
    std::variant<LogSpan, LogScaleFailure> expected;
};

void PrintTo(const SpanCase& c, std::ostream* os) {
    *os << c.low << " to " << c.high;
}

class LogSpanEnds : public testing::TestWithParam<SpanCase> {};

// A 1-2-5 value far from 1 may differ in its last places where the C library's pow() rounds
// less well (MinGW's): its label is exact, its place on the axis needs no more.
constexpr double kValueTolerance = 1e-14;

TEST_P(LogSpanEnds, AreOnTheSequenceOrFail) {
    const SpanCase& c = GetParam();
    const auto outcome = LogSpanAround(c.low, c.high);
    ASSERT_EQ(outcome.index(), c.expected.index());
    if (const auto* expected = std::get_if<LogSpan>(&c.expected)) {
        const auto& span = std::get<LogSpan>(outcome);
        EXPECT_NEAR(span.low / expected->low, 1, kValueTolerance);
        EXPECT_NEAR(span.high / expected->high, 1, kValueTolerance);
    } else {
        EXPECT_EQ(std::get<LogScaleFailure>(outcome), std::get<LogScaleFailure>(c.expected));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LogSpanEnds,
    testing::Values(SpanCase{0.3, 7, LogSpan{0.2, 10}}, SpanCase{1, 10, LogSpan{1, 10}},
                    // A single value takes its neighbours on the sequence.
                    SpanCase{2, 2, LogSpan{1, 5}}, SpanCase{1e300, 1e308, LogSpan{1e300, 1e308}},
                    SpanCase{0, 10, LogScaleFailure::NotPositiveFinite},
                    SpanCase{-1, 10, LogScaleFailure::NotPositiveFinite},
                    SpanCase{1, -0.0, LogScaleFailure::NotPositiveFinite},
                    SpanCase{1, kInfinity, LogScaleFailure::NotPositiveFinite},
                    SpanCase{-kInfinity, 1, LogScaleFailure::NotPositiveFinite},
                    SpanCase{kNaN, 1, LogScaleFailure::NotPositiveFinite},
                    SpanCase{1, kNaN, LogScaleFailure::NotPositiveFinite},
                    SpanCase{10, 1, LogScaleFailure::Reversed},
                    // Below 5e-324 the next value down rounds to 0; above 1.797e308, 2e308 to
                    // infinity.
                    SpanCase{kSmallestSubnormal, 1, LogScaleFailure::BeyondDoubles},
                    SpanCase{1e300, kLargest, LogScaleFailure::BeyondDoubles}));

// Ends and whether LogAxisTicks takes them.
struct TicksCase {
    double low;
    double high;
    std::optional<LogScaleFailure> failure = {};
};

void PrintTo(const TicksCase& c, std::ostream* os) {
    *os << c.low << " to " << c.high;
}

class LogTickEnds : public testing::TestWithParam<TicksCase> {};

// Every tick given lies on a normal double within the ends, and its label reads as its value.
TEST_P(LogTickEnds, GiveFiniteTicksOrFail) {
    const TicksCase& c = GetParam();
    const auto outcome = LogAxisTicks(c.low, c.high, 12);
    if (c.failure) {
        ASSERT_TRUE(std::holds_alternative<LogScaleFailure>(outcome));
        EXPECT_EQ(std::get<LogScaleFailure>(outcome), *c.failure);
        return;
    }
    ASSERT_TRUE(std::holds_alternative<LogTicks>(outcome));
    const auto& ticks = std::get<LogTicks>(outcome);
    EXPECT_FALSE(ticks.labelled.empty());
    for (const auto* kind : {&ticks.labelled, &ticks.minor}) {
        for (const LogTick& tick : *kind) {
            const double value = tick.value();
            EXPECT_TRUE(std::isnormal(value)) << TickText(tick);
            EXPECT_GE(value, c.low * (1 - 1e-9)) << TickText(tick);
            EXPECT_LE(value, c.high * (1 + 1e-9)) << TickText(tick);
            EXPECT_NEAR(std::stod(TickText(tick)) / value, 1, kValueTolerance) << TickText(tick);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LogTickEnds,
    testing::Values(TicksCase{1e-6, 10}, TicksCase{0.2, 0.5}, TicksCase{1e300, kLargest},
                    TicksCase{kSmallestSubnormal, 1e-300}, TicksCase{1e-300, 1e300},
                    TicksCase{0, 10, LogScaleFailure::NotPositiveFinite},
                    TicksCase{-1, 10, LogScaleFailure::NotPositiveFinite},
                    TicksCase{1, kInfinity, LogScaleFailure::NotPositiveFinite},
                    TicksCase{kNaN, 10, LogScaleFailure::NotPositiveFinite},
                    TicksCase{1, kNaN, LogScaleFailure::NotPositiveFinite},
                    TicksCase{10, 1, LogScaleFailure::Reversed},
                    TicksCase{5, 5, LogScaleFailure::Reversed}));

} // namespace
} // namespace tracecurrent
