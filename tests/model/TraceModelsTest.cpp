#include "TraceModels.h"
#include "SizeText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

namespace tracecurrent {
namespace {

constexpr double kOunce = 1.3779527559055118; // 35 µm = 35 / 25.4 mil

const char* NameOf(TraceModel model) {
    switch (model) {
    case TraceModel::MainWindowFormula:
        return "MainWindowFormula";
    case TraceModel::Ipc2221:
        return "Ipc2221";
    case TraceModel::Ipc2152:
        break;
    }
    return "Ipc2152";
}

const char* NameOf(Layer layer) {
    return layer == Layer::Outer ? "Outer" : "Inner";
}

double Mils(const char* text) {
    return std::get<Size>(ReadSize(text, Dimension::Thickness)).mils;
}

double Solved(TraceModel model, Layer layer, Unknown unknown, const TracePoint& given) {
    const auto answer = SolveFor(model, layer, unknown, given);
    EXPECT_TRUE(answer.has_value()) << NameOf(model) << ' ' << NameOf(layer);
    return answer.value_or(std::numeric_limits<double>::quiet_NaN());
}

// Figures worked out by hand from the published formulas, step by step as noted, with the
// intermediate values rounded to ten digits; the program must agree to nine.
struct ReferenceCase {
    const char* name;
    TraceModel model;
    Layer layer;
    Unknown unknown;
    TracePoint given;
    double expected;
};

void PrintTo(const ReferenceCase& c, std::ostream* os) {
    *os << c.name;
}

class ReferenceFigures : public testing::TestWithParam<ReferenceCase> {};

TEST_P(ReferenceFigures, AgreeWithTheFormulasWorkedByHand) {
    const ReferenceCase& c = GetParam();
    EXPECT_NEAR(Solved(c.model, c.layer, c.unknown, c.given) / c.expected, 1, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReferenceFigures,
    testing::Values(
        // 3 A, 1 oz = 1.3779527559 mil, 10 ℃, outer. 10^0.44 = 2.7542287033, times k = 0.048
        // is 0.1322029778; 3 A over that is 22.6923784231. To the power 1/0.75 that is the
        // area, 64.2451020231 mil², over the thickness 46.6235883254 mil; to the power
        // 1/0.725 it is 74.1616415537 mil², 53.8201627275 mil.
        ReferenceCase{"MainWindow3A",
                      TraceModel::MainWindowFormula,
                      Layer::Outer,
                      Unknown::Width,
                      {3, 0, kOunce, 10},
                      46.6235883254},
        ReferenceCase{"Ipc2221At3A",
                      TraceModel::Ipc2221,
                      Layer::Outer,
                      Unknown::Width,
                      {3, 0, kOunce, 10},
                      53.8201627275},
        // W^1.15 = K·I²·T^-1/ΔT = 215.3 · 9 / 1.3779527559 / 10 = 140.6216571429, so
        // W = 140.6216571429^(1/1.15) = 73.7685909819 mil.
        ReferenceCase{"Ipc2152At3A",
                      TraceModel::Ipc2152,
                      Layer::Outer,
                      Unknown::Width,
                      {3, 0, kOunce, 10},
                      73.7685909819},
        // 10 A: 10 / 0.1322029778 = 75.6412614104; ^(1/0.75) = 319.8981168329 mil²,
        // 232.1546333587 mil; ^(1/0.725) = 390.2935702592 mil², 283.2416195595 mil;
        // 215.3 · 100 / 1.3779527559 / 10 = 1562.4628571429, ^(1/1.15) = 598.7228428078 mil.
        ReferenceCase{"MainWindow10A",
                      TraceModel::MainWindowFormula,
                      Layer::Outer,
                      Unknown::Width,
                      {10, 0, kOunce, 10},
                      232.1546333587},
        ReferenceCase{"Ipc2221At10A",
                      TraceModel::Ipc2221,
                      Layer::Outer,
                      Unknown::Width,
                      {10, 0, kOunce, 10},
                      283.2416195595},
        ReferenceCase{"Ipc2152At10A",
                      TraceModel::Ipc2152,
                      Layer::Outer,
                      Unknown::Width,
                      {10, 0, kOunce, 10},
                      598.7228428078},
        // Inner, k = 0.024: 3 / 0.0661014889 = 45.3847568463; ^(1/0.725) = 192.9270489903
        // mil², 140.0099155530 mil. IPC-2152 inner 1 oz: W^1.10 = 200 · 3^1.9 ·
        // 1.3779527559^-1.52 / 10 = 99.0659027568, W = 65.2343811533 mil.
        ReferenceCase{"Ipc2221Inner",
                      TraceModel::Ipc2221,
                      Layer::Inner,
                      Unknown::Width,
                      {3, 0, kOunce, 10},
                      140.0099155530},
        ReferenceCase{"Ipc2152Inner1oz",
                      TraceModel::Ipc2152,
                      Layer::Inner,
                      Unknown::Width,
                      {3, 0, kOunce, 10},
                      65.2343811533},
        // Current, outer, 100 mil of 2 oz = 2.7559055118 mil at 20 ℃: 100^-1.15 =
        // 0.0050118723; I² = 20 / (215.3 · 0.0050118723 / 2.7559055118), I = 7.1470224224 A.
        ReferenceCase{"Ipc2152Current",
                      TraceModel::Ipc2152,
                      Layer::Outer,
                      Unknown::Current,
                      {0, 100, 2 * kOunce, 20},
                      7.1470224224},
        // Current, inner ½ oz = 0.6889763780 mil, 50 mil, 30 ℃: 50^-1.1 = 0.0135248668,
        // 0.6889763780^-1.52 = 1.7616897003; I² = 30 / (120 · 0.0135248668 · 1.7616897003),
        // I = 3.2392077221 A.
        ReferenceCase{"Ipc2152InnerHalfOunce",
                      TraceModel::Ipc2152,
                      Layer::Inner,
                      Unknown::Current,
                      {0, 50, kOunce / 2, 30},
                      3.2392077221},
        // Rise, inner 3 oz = 4.1338582677 mil, 5 A, 200 mil: 5^1.9 = 21.2834980630,
        // 200^-1.15 = 0.0022584761, 4.1338582677^-1.52 = 0.1156483696; their product with
        // 262.5 is 1.4592420490 ℃.
        ReferenceCase{"Ipc2152InnerThreeOunces",
                      TraceModel::Ipc2152,
                      Layer::Inner,
                      Unknown::Rise,
                      {5, 200, 3 * kOunce, 0},
                      1.4592420490},
        // Current, inner, 20 mil at 10 ℃, at exactly the fitted weights. 1 oz: 20^-1.10 =
        // 0.0370567225, 1.3779527559^-1.52 = 0.6142763879; I^1.9 = 10 / (200 · both) =
        // 2.1965403100, I = 1.5130829068 A. 2 oz = 2.7559055118 mil: 20^-1.15 = 0.0319018233,
        // 2.7559055118^-1.52 = 0.2141895254; I² = 10 / (300 · both) = 4.8782607680,
        // I = 2.2086785117 A.
        ReferenceCase{"Ipc2152InnerOneOunce",
                      TraceModel::Ipc2152,
                      Layer::Inner,
                      Unknown::Current,
                      {0, 20, kOunce, 10},
                      1.5130829068},
        ReferenceCase{"Ipc2152InnerTwoOunces",
                      TraceModel::Ipc2152,
                      Layer::Inner,
                      Unknown::Current,
                      {0, 20, 2 * kOunce, 10},
                      2.2086785117},
        // Current, inner, 40 mil at 20 ℃, between fitted weights. The share of the way in
        // ln T from the lighter weight to the heavier, s, moves ln K, a and b that far from
        // the one's fit to the other's; then ln I = (ln 20 − ln K − b·ln 40 + 1.52·ln T) / a.
        // 0.75 oz = 1.0334645669 mil: s = ln 1.5 / ln 2 = 0.5849625007 from ½ oz to 1 oz,
        // ln K = ln 120 + s·ln(200/120) = 5.0863055771, a = 2 − 0.1·s = 1.9415037499,
        // b = −1.10; ln I = 2.0172276548 / a, I = 2.8263968669 A.
        ReferenceCase{"Ipc2152InnerThreeQuarterOunce",
                      TraceModel::Ipc2152,
                      Layer::Inner,
                      Unknown::Current,
                      {0, 40, 0.75 * kOunce, 20},
                      2.8263968669},
        // 1.5 oz = 2.0669291339 mil: s = 0.5849625007 from 1 oz to 2 oz, ln K = ln 200 +
        // s·ln 1.5 = 5.5354992501, a = 1.9 + 0.1·s = 1.9584962501, b = −1.10 − 0.05·s =
        // −1.1292481250; ln I = 2.7295105037 / a, I = 4.0296384430 A.
        ReferenceCase{"Ipc2152InnerOneAndAHalfOunces",
                      TraceModel::Ipc2152,
                      Layer::Inner,
                      Unknown::Current,
                      {0, 40, 1.5 * kOunce, 20},
                      4.0296384430},
        // 2.5 oz = 3.4448818898 mil: s = ln(2.5/2) / ln 1.5 = 0.5503397132 from 2 oz to 3 oz,
        // ln K = ln 300 + s·ln(262.5/300) = 5.6302948463, a = 2 − 0.1·s = 1.9449660287,
        // b = −1.15; ln I = 3.4877210208 / a, I = 6.0086739369 A.
        ReferenceCase{"Ipc2152InnerTwoAndAHalfOunces",
                      TraceModel::Ipc2152,
                      Layer::Inner,
                      Unknown::Current,
                      {0, 40, 2.5 * kOunce, 20},
                      6.0086739369},
        // Rise, inner, 1 A in 10 × 1.44 mil: 14.4^0.75 = 7.3921686918;
        // ΔT = (1 / (0.024 · 7.3921686918))^(1/0.44) = 50.9162683111 ℃.
        ReferenceCase{"MainWindowRise",
                      TraceModel::MainWindowFormula,
                      Layer::Inner,
                      Unknown::Rise,
                      {1, 10, 1.44, 0},
                      50.9162683111}),
    [](const testing::TestParamInfo<ReferenceCase>& info) { return std::string(info.param.name); });

// Solving one way and back comes home, for every model and layer, at the inner fit's weights,
// between them and beyond them, over the whole range of currents and rises a board sees.
struct Direction {
    TraceModel model;
    Layer layer;
};

class RoundTrip : public testing::TestWithParam<Direction> {};

TEST_P(RoundTrip, WidthAndRiseGiveTheCurrentBack) {
    const auto [model, layer] = GetParam();
    for (const double thickness :
         {kOunce / 4, kOunce / 2, 0.75 * kOunce, kOunce, 1.44, 1.5 * kOunce, 2 * kOunce,
          2.5 * kOunce, 3 * kOunce, 4 * kOunce}) {
        for (const double current : {0.01, 0.5, 3.0, 30.0, 1000.0}) {
            for (const double rise : {1.0, 10.0, 45.0, 100.0}) {
                const double width =
                    Solved(model, layer, Unknown::Width, {current, 0, thickness, rise});
                EXPECT_NEAR(Solved(model, layer, Unknown::Current, {0, width, thickness, rise}) /
                                current,
                            1, 1e-12);
                EXPECT_NEAR(Solved(model, layer, Unknown::Rise, {current, width, thickness, 0}) /
                                rise,
                            1, 1e-12);
            }
        }
    }
}

TEST_P(RoundTrip, CurrentGivesTheWidthAndRiseBack) {
    const auto [model, layer] = GetParam();
    for (const double thickness : {kOunce, 1.5 * kOunce}) {
        for (const double width : {1.0, 10.0, 100.0, 400.0, 5000.0}) {
            for (const double rise : {1.0, 10.0, 100.0}) {
                const double current =
                    Solved(model, layer, Unknown::Current, {0, width, thickness, rise});
                EXPECT_NEAR(Solved(model, layer, Unknown::Width, {current, 0, thickness, rise}) /
                                width,
                            1, 1e-12);
                const double riseBack =
                    Solved(model, layer, Unknown::Rise, {current, width, thickness, 0});
                EXPECT_NEAR(riseBack / rise, 1, 1e-12);
            }
        }
    }
}

// Wider, thicker or allowed to run hotter, a trace carries more; more current needs a wider
// trace or heats it more; a wider trace runs cooler.
TEST_P(RoundTrip, MovesTheRightWay) {
    const auto [model, layer] = GetParam();
    const TracePoint base{3, 50, kOunce, 10};
    const double current = Solved(model, layer, Unknown::Current, base);
    EXPECT_GT(Solved(model, layer, Unknown::Current, {0, 51, kOunce, 10}), current);
    EXPECT_GT(Solved(model, layer, Unknown::Current, {0, 50, kOunce * 1.01, 10}), current);
    EXPECT_GT(Solved(model, layer, Unknown::Current, {0, 50, kOunce, 11}), current);

    const double width = Solved(model, layer, Unknown::Width, base);
    EXPECT_GT(Solved(model, layer, Unknown::Width, {3.1, 0, kOunce, 10}), width);
    EXPECT_LT(Solved(model, layer, Unknown::Width, {3, 0, kOunce, 11}), width);
    EXPECT_LT(Solved(model, layer, Unknown::Width, {3, 0, kOunce * 1.01, 10}), width);

    const double rise = Solved(model, layer, Unknown::Rise, base);
    EXPECT_GT(Solved(model, layer, Unknown::Rise, {3.1, 50, kOunce, 0}), rise);
    EXPECT_LT(Solved(model, layer, Unknown::Rise, {3, 51, kOunce, 0}), rise);
}

INSTANTIATE_TEST_SUITE_P(Models, RoundTrip,
                         testing::Values(Direction{TraceModel::MainWindowFormula, Layer::Outer},
                                         Direction{TraceModel::MainWindowFormula, Layer::Inner},
                                         Direction{TraceModel::Ipc2221, Layer::Outer},
                                         Direction{TraceModel::Ipc2221, Layer::Inner},
                                         Direction{TraceModel::Ipc2152, Layer::Outer},
                                         Direction{TraceModel::Ipc2152, Layer::Inner}),
                         [](const testing::TestParamInfo<Direction>& info) {
                             return std::string(NameOf(info.param.model)) +
                                    NameOf(info.param.layer);
                         });

// The main window's formula doubled on an outer layer is the inner one: k halves.
TEST(TraceModels, MainWindowFormulaHasTheMainWindowsCoefficients) {
    const TracePoint trace{0, 10, 1.44, 10};
    const double outer =
        Solved(TraceModel::MainWindowFormula, Layer::Outer, Unknown::Current, trace);
    EXPECT_DOUBLE_EQ(outer, 0.9772667131590702); // the main window's own default figure
    EXPECT_DOUBLE_EQ(Solved(TraceModel::MainWindowFormula, Layer::Inner, Unknown::Current, trace),
                     outer / 2);
}

// One inner fit alone, in doubles: I = (ΔT / (K·W^b·T^-1.52))^(1/a).
double FitCurrent(double k, double a, double b, double width, double thickness, double rise) {
    return std::pow(rise / (k * std::pow(width, b) * std::pow(thickness, -1.52)), 1 / a);
}

// At a fitted weight the inner answer is that weight's fit, to the rounding of the two ways
// of working it out.
TEST(TraceModels, InnerFitAtTheFittedWeightsIsThatFit) {
    const auto current = [](double thickness) {
        return Solved(TraceModel::Ipc2152, Layer::Inner, Unknown::Current, {0, 20, thickness, 10});
    };
    EXPECT_NEAR(current(kOunce / 2) / FitCurrent(120, 2, -1.10, 20, kOunce / 2, 10), 1, 1e-14);
    EXPECT_NEAR(current(kOunce) / FitCurrent(200, 1.9, -1.10, 20, kOunce, 10), 1, 1e-14);
    EXPECT_NEAR(current(2 * kOunce) / FitCurrent(300, 2, -1.15, 20, 2 * kOunce, 10), 1, 1e-14);
    EXPECT_NEAR(current(3 * kOunce) / FitCurrent(262.5, 1.9, -1.15, 20, 3 * kOunce, 10), 1, 1e-14);
}

// 20 mil at 10 ℃ on 1.378 and 2.756 mil, the 1 oz and 2 oz weights rounded to a thousandth
// of a mil: what the 1 oz and 2 oz inner fits alone give there, and the outer fit. Those
// thicknesses lie a hair above the fitted weights, a share of 4.9e-5 and 8.5e-5 of the way in
// ln T to the next one, whose fit gives 14 % less and 12 % more there; interpolated, the inner
// answers move by about that share of it, 1e-5 relative, so they agree to 2e-5. The outer fit
// has no weights to interpolate between and agrees to the last digits.
TEST(TraceModels, InnerFitBesideTheFittedWeightsAgreesWithThatFit) {
    EXPECT_NEAR(FitCurrent(200, 1.9, -1.10, 20, 1.378, 10) / 1.513124408404138, 1, 1e-14);
    EXPECT_NEAR(FitCurrent(300, 2, -1.15, 20, 2.756, 10) / 2.208736063285966, 1, 1e-14);

    const auto current = [](Layer layer, double thickness) {
        return Solved(TraceModel::Ipc2152, layer, Unknown::Current, {0, 20, thickness, 10});
    };
    EXPECT_NEAR(current(Layer::Outer, 1.378) / 1.4164291025677085, 1, 1e-14);
    EXPECT_NEAR(current(Layer::Inner, 1.378) / 1.513124408404138, 1, 2e-5);
    EXPECT_NEAR(current(Layer::Inner, 2.756) / 2.208736063285966, 1, 2e-5);
}

// Across a fitted weight, and across the midpoints where the fit used to change, an inner
// answer has no step: a thickness one double below or above gives the same answer to 1e-9.
struct ContinuityCase {
    double widthMils;
    double rise;
    double ounces;
};

void PrintTo(const ContinuityCase& c, std::ostream* os) {
    *os << c.widthMils << " mil, " << c.rise << " ℃, " << c.ounces << " oz";
}

class InnerContinuity : public testing::TestWithParam<ContinuityCase> {};

TEST_P(InnerContinuity, NoStepAcrossTheThickness) {
    const auto [widthMils, rise, ounces] = GetParam();
    const double thickness = ounces * kOunce;
    for (const double beside : {std::nextafter(thickness, 0.0), std::nextafter(thickness, 10.0)}) {
        const double current = Solved(TraceModel::Ipc2152, Layer::Inner, Unknown::Current,
                                      {0, widthMils, thickness, rise});
        const double currentBeside = Solved(TraceModel::Ipc2152, Layer::Inner, Unknown::Current,
                                            {0, widthMils, beside, rise});
        EXPECT_NEAR(currentBeside / current, 1, 1e-9);
        const double heat =
            Solved(TraceModel::Ipc2152, Layer::Inner, Unknown::Rise, {3, widthMils, thickness, 0});
        const double heatBeside =
            Solved(TraceModel::Ipc2152, Layer::Inner, Unknown::Rise, {3, widthMils, beside, 0});
        EXPECT_NEAR(heatBeside / heat, 1, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Weights, InnerContinuity,
                         testing::Values(ContinuityCase{40, 20, 0.5}, ContinuityCase{40, 20, 0.75},
                                         ContinuityCase{40, 20, 1}, ContinuityCase{40, 20, 1.5},
                                         ContinuityCase{40, 20, 2}, ContinuityCase{40, 20, 2.5},
                                         ContinuityCase{40, 20, 3}, ContinuityCase{5, 1, 1},
                                         ContinuityCase{1000, 100, 2},
                                         ContinuityCase{1000, 1, 0.75},
                                         ContinuityCase{5, 100, 2.5}));

// More copper never carries less, from well below the fitted weights to well above them.
TEST(TraceModels, InnerCurrentNeverFallsAsTheCopperThickens) {
    constexpr int kSteps = 400;
    for (const double width : {1.0, 3.0, 10.0, 40.0, 100.0, 400.0, 1000.0}) {
        for (const double rise : {1.0, 3.0, 10.0, 30.0, 100.0}) {
            double previous = 0;
            for (int step = 0; step <= kSteps; ++step) {
                // 0.25 oz to 4 oz in equal steps of ln T.
                const double thickness = kOunce / 4 * std::pow(16.0, double(step) / kSteps);
                const double current = Solved(TraceModel::Ipc2152, Layer::Inner, Unknown::Current,
                                              {0, width, thickness, rise});
                EXPECT_GT(current, previous)
                    << width << " mil, " << rise << " ℃, " << thickness / kOunce << " oz";
                previous = current;
            }
        }
    }
}

struct SpanCase {
    const char* typed;
    std::optional<InnerFitSpan> span;
};

void PrintTo(const SpanCase& c, std::ostream* os) {
    *os << c.typed;
}

class InnerFitSpans : public testing::TestWithParam<SpanCase> {};

TEST_P(InnerFitSpans, NameTheFittedWeightsAround) {
    const SpanCase& c = GetParam();
    const auto span = InnerFitSpanOf(Mils(c.typed));
    ASSERT_EQ(span.has_value(), c.span.has_value());
    if (span) {
        EXPECT_EQ(span->lowerOunces, c.span->lowerOunces);
        EXPECT_EQ(span->upperOunces, c.span->upperOunces);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InnerFitSpans,
    testing::Values(SpanCase{"0.4999oz", std::nullopt}, SpanCase{"1/2oz", InnerFitSpan{0.5, 0.5}},
                    SpanCase{"0.5001oz", InnerFitSpan{0.5, 1}},
                    SpanCase{"0.75oz", InnerFitSpan{0.5, 1}}, SpanCase{"1oz", InnerFitSpan{1, 1}},
                    SpanCase{"1.44", InnerFitSpan{1, 2}}, SpanCase{"1.378", InnerFitSpan{1, 2}},
                    SpanCase{"2oz", InnerFitSpan{2, 2}}, SpanCase{"2.5oz", InnerFitSpan{2, 3}},
                    SpanCase{"3oz", InnerFitSpan{3, 3}}, SpanCase{"3.0001oz", std::nullopt},
                    SpanCase{"100", std::nullopt}));

// A quantity that is no positive finite number gives no answer, and neither does an answer
// beyond the doubles; the unknown's own field is never looked at.
TEST(TraceModels, RefusesWhatHasNoAnswer) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const TraceModel model : kTraceModels) {
        for (const Layer layer : kTraceLayers) {
            for (const double bad : {0.0, -0.0, -1.0, inf, -inf, nan}) {
                EXPECT_FALSE(SolveFor(model, layer, Unknown::Width, {bad, 0, kOunce, 10}));
                EXPECT_FALSE(SolveFor(model, layer, Unknown::Width, {3, 0, bad, 10}));
                EXPECT_FALSE(SolveFor(model, layer, Unknown::Width, {3, 0, kOunce, bad}));
                EXPECT_FALSE(SolveFor(model, layer, Unknown::Current, {0, bad, kOunce, 10}));
                EXPECT_FALSE(SolveFor(model, layer, Unknown::Rise, {3, bad, kOunce, 0}));
                EXPECT_TRUE(SolveFor(model, layer, Unknown::Current, {bad, 10, kOunce, 10}));
                EXPECT_TRUE(SolveFor(model, layer, Unknown::Width, {3, bad, kOunce, 10}));
                EXPECT_TRUE(SolveFor(model, layer, Unknown::Rise, {3, 10, kOunce, bad}));
            }
            // Overflowing answers, and answers that would round to nothing or lose their
            // precision below the normal doubles.
            EXPECT_FALSE(SolveFor(model, layer, Unknown::Rise, {1e300, 1, kOunce, 0}));
            EXPECT_FALSE(SolveFor(model, layer, Unknown::Width, {1e300, 0, kOunce, 1}));
            EXPECT_FALSE(SolveFor(model, layer, Unknown::Rise, {1e-300, 1, kOunce, 0}));
            EXPECT_FALSE(SolveFor(model, layer, Unknown::Current, {0, 1e-300, 1e-300, 1}));
            // Quantities whose powers overflow, yet with an answer that fits: no overflow on
            // the way to it.
            const auto width = SolveFor(model, layer, Unknown::Width, {1e250, 0, 1e250, 1e250});
            ASSERT_TRUE(width);
            EXPECT_TRUE(std::isnormal(*width));
        }
    }
}

struct RangeCase {
    const char* name;
    TraceModel model;
    Layer layer;
    TracePoint point;
    std::vector<RangeLimit> exceeded;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.name;
}

class FittedRanges : public testing::TestWithParam<RangeCase> {};

TEST_P(FittedRanges, NameEveryLimitExceeded) {
    const RangeCase& c = GetParam();
    EXPECT_EQ(LimitsExceeded(c.model, c.layer, c.point), c.exceeded);
}

using enum RangeLimit;
constexpr auto kMain = TraceModel::MainWindowFormula;
constexpr auto kIpc2221 = TraceModel::Ipc2221;
constexpr auto kIpc2152 = TraceModel::Ipc2152;

INSTANTIATE_TEST_SUITE_P(
    Cases, FittedRanges,
    testing::Values(
        RangeCase{"Inside", kIpc2221, Layer::Outer, {3, 50, kOunce, 10}, {}},
        RangeCase{"OnEveryEdge", kIpc2221, Layer::Outer, {35, 400, Mils("1/2oz"), 100}, {}},
        RangeCase{"OnTheOtherEdges", kIpc2152, Layer::Inner, {30, 5000, Mils("3oz"), 1}, {}},
        RangeCase{"OuterCurrent", kMain, Layer::Outer, {35.5, 400, kOunce, 10}, {CurrentAbove}},
        RangeCase{
            "InnerCurrentIsHalf", kIpc2221, Layer::Inner, {17.6, 400, kOunce, 10}, {CurrentAbove}},
        RangeCase{"InnerCurrentInside", kIpc2221, Layer::Inner, {17.5, 400, kOunce, 10}, {}},
        RangeCase{
            "Ipc2152Current", kIpc2152, Layer::Outer, {30.5, 400, kOunce, 10}, {CurrentAbove}},
        RangeCase{
            "ChartStartsAt10Degrees", kIpc2221, Layer::Outer, {3, 50, kOunce, 9}, {RiseBelow}},
        RangeCase{"Ipc2152StartsAt1Degree", kIpc2152, Layer::Outer, {3, 50, kOunce, 9}, {}},
        RangeCase{"BelowOneDegree", kIpc2152, Layer::Inner, {3, 50, kOunce, 0.5}, {RiseBelow}},
        RangeCase{"Hot", kIpc2152, Layer::Outer, {3, 50, kOunce, 101}, {RiseAbove}},
        RangeCase{"Wide", kIpc2221, Layer::Inner, {3, 401, kOunce, 10}, {WidthAbove}},
        RangeCase{"ThinCopper", kMain, Layer::Inner, {3, 50, 0.4 * kOunce, 10}, {CopperBelow}},
        RangeCase{"HeavyCopper", kIpc2152, Layer::Outer, {3, 50, 3.1 * kOunce, 10}, {CopperAbove}},
        RangeCase{"Everything",
                  kIpc2221,
                  Layer::Outer,
                  {40, 500, 4 * kOunce, 200},
                  {CurrentAbove, RiseAbove, WidthAbove, CopperAbove}}),
    [](const testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

// The typed weights at the ends of the range lie inside it.
TEST(TraceModels, RangeEndsAreTheTypedWeights) {
    for (const TraceModel model : kTraceModels) {
        const FittedRange range = FittedRangeOf(model, Layer::Inner);
        EXPECT_EQ(range.minCopperMils, Mils("1/2oz"));
        EXPECT_EQ(range.maxCopperMils, Mils("3oz"));
    }
}

} // namespace
} // namespace tracecurrent
