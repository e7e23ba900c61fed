/*
 * Checks the energy balance and Onderdonk fusing models against figures worked at high precision.
 * Some tests take the full route, where ReadFusingInputs turns texts into inputs and ComputeFusing
 * turns those into one cell per model; either step may return a failure instead. Others call
 * SolveFusing, FusingIntegral and AdiabaticLimitSeconds directly, to reach numbers the texts would
 * obscure. Tolerances are relative, because the expected values run from about 1e-13 to above 10.
 */
#include "FusingCurrent.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <variant>

namespace tracecurrent {
namespace {

// EXPECT is used because the function returns a value. If either step failed, std::get throws
// std::bad_variant_access, which ends the test as failed.
FusingResult Computed(FusingUnknown unknown, const FusingTexts& texts) {
    const auto inputs = ReadFusingInputs(unknown, texts);
    EXPECT_TRUE(std::holds_alternative<FusingInputs>(inputs));
    const auto result = ComputeFusing(std::get<FusingInputs>(inputs));
    EXPECT_TRUE(std::holds_alternative<FusingResult>(result));
    return std::get<FusingResult>(result);
}

// Picks the quantity that was solved for, so one test body can compare currents, times and widths.
double Answer(FusingUnknown unknown, const FusingPoint& point) {
    switch (unknown) {
    case FusingUnknown::Current:
        return point.current;
    case FusingUnknown::Time:
        return point.seconds;
    // Leaves the switch for the return after it, so the function returns a value on every path.
    case FusingUnknown::Width:
        break;
    }
    return point.widthMils;
}

// Worked apart from the program with mpmath at 30 digits. Energy balance: I = A·√(C/t),
// C = 8940·((1084 − Ta)·385 + 205350)/ρ̄, ρ̄ = 1.7241e-8·(1 + 0.00393·((Ta + 1084)/2 − 20)),
// A in m². Onderdonk: I = A_cmil·√(log10((1083 − Ta)/(234 + Ta) + 1)/(33·t)).
struct FusingCase {
    const char* name;
    FusingUnknown unknown;
    // In the order width, thickness, time, current, ambient; the text of the quantity to be solved
    // for is left empty.
    FusingTexts texts;
    // In the unit of the unknown: amperes for a current, seconds for a time.
    double energyBalance;
    double onderdonk;
};

// The suites in this file pass no name generator, so their tests are numbered and this printed
// name is what identifies a failing case.
void PrintTo(const FusingCase& c, std::ostream* os) {
    *os << c.name;
}

class FusingReference : public testing::TestWithParam<FusingCase> {};

TEST_P(FusingReference, MatchesTheWorkedFigures) {
    const FusingCase& c = GetParam();
    const FusingResult result = Computed(c.unknown, c.texts);
    const double energyBalance = Answer(c.unknown, result.cell(FusingModel::EnergyBalance).point);
    const double onderdonk = Answer(c.unknown, result.cell(FusingModel::Onderdonk).point);
    EXPECT_NEAR(energyBalance, c.energyBalance, c.energyBalance * 1e-9);
    EXPECT_NEAR(onderdonk, c.onderdonk, c.onderdonk * 1e-9);
}

// The rows can be checked against each other, since the current goes with the width and with 1/√t.
// From the first to the second it changes by 2.5/√10 = 0.7906, and 11.207 · 0.7906 = 8.860 A. For
// the third, 1 mm would carry 112.07 A for 10 ms, so 100 A takes 10 ms · 1.1207² = 12.56 ms.
INSTANTIATE_TEST_SUITE_P(Cases, FusingReference,
                         testing::Values(FusingCase{"current_0_1mm_10ms",
                                                    FusingUnknown::Current,
                                                    {"0.1mm", "35um", "10ms", "", "25"},
                                                    11.2069392676799190,
                                                    10.1051801901493037},
                                         FusingCase{"current_0_25mm_0_1s",
                                                    FusingUnknown::Current,
                                                    {"0.25mm", "35um", "0.1s", "", "25"},
                                                    8.85986342126199619,
                                                    7.98884639182129964},
                                         FusingCase{"time_1mm_100A",
                                                    FusingUnknown::Time,
                                                    {"1mm", "35um", "", "100A", "25"},
                                                    0.0125595487749466130,
                                                    0.0102114666675385917}));

// Solving each way from the answer of another gives back the quantity first given.
TEST(FusingRoundTrip, CurrentTimeWidth) {
    // Current, seconds, then width and thickness in mil: 0.1 mm is 3.937 mil and 35 µm is 1.378
    // mil. The current starts at zero because it is the first quantity solved for.
    const FusingPoint start{0, 0.01, 0.1 / 0.0254, 35 / 25.4};
    for (const FusingModel model : kFusingModels) {
        // All three ambients lie above Onderdonk's -234 ℃ and below both melting points, so each
        // model has an answer to give.
        for (const double ambient : {-40.0, 25.0, 300.0}) {
            const auto current = SolveFusing(model, FusingUnknown::Current, start, ambient);
            ASSERT_TRUE(current);
            FusingPoint point = start;
            point.current = *current;
            const auto time = SolveFusing(model, FusingUnknown::Time, point, ambient);
            ASSERT_TRUE(time);
            EXPECT_NEAR(*time, start.seconds, start.seconds * 1e-12);
            // Solved from the same point as the time, not from the time just found, so rounding in
            // one step does not carry into the other.
            const auto width = SolveFusing(model, FusingUnknown::Width, point, ambient);
            ASSERT_TRUE(width);
            EXPECT_NEAR(*width, start.widthMils, start.widthMils * 1e-12);
        }
    }
}

// 0.075·(8940·385·T)²/(0.3·1850·1100) on an outer trace and a quarter of it on an inner one,
// by mpmath.
struct LimitCase {
    // Copper thickness, the only dimension the limit depends on besides the layer.
    double micrometres;
    // Both limits are in seconds.
    double outer;
    double inner;
};

void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.micrometres << " µm";
}

class AdiabaticLimit : public testing::TestWithParam<LimitCase> {};

TEST_P(AdiabaticLimit, FromTheCopperAndTheLayer) {
    const LimitCase& c = GetParam();
    // The function takes the thickness in mil, 25.4 µm each, so 35 µm goes in as 1.378.
    const double mils = c.micrometres / 25.4;
    EXPECT_NEAR(AdiabaticLimitSeconds(mils, Layer::Outer), c.outer, c.outer * 1e-12);
    EXPECT_NEAR(AdiabaticLimitSeconds(mils, Layer::Inner), c.inner, c.inner * 1e-12);
}

// The limit grows with the square of the thickness: 70 µm gives four times the 35 µm value and 105
// µm nine times. The factor of four between layers also makes 70 µm inside equal to 35 µm outside,
// 1.7828 ms.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdiabaticLimit,
    testing::Values(LimitCase{35, 0.0017828228037162162, 0.00044570570092905405},
                    LimitCase{70, 0.0071312912148648649, 0.0017828228037162162},
                    LimitCase{105, 0.016045405233445946, 0.0040113513083614865}));

// Pulses a thousandth either side of the limits of 35 µm copper, 1.7828 ms outer and
// 0.44571 ms inner; the README's 10 ms is far beyond both.
struct FlagCase {
    const char* name;
    Layer layer;
    // Kept as text so that the pulse passes through the same unit reading as a user's input.
    const char* time;
    bool beyond;
};

void PrintTo(const FlagCase& c, std::ostream* os) {
    *os << c.name;
}

class LongPulseFlag : public testing::TestWithParam<FlagCase> {};

TEST_P(LongPulseFlag, MarksPulsesPastTheLayersLimit) {
    const FlagCase& c = GetParam();
    // Not const, because the layer is still to be set: the texts have no entry for it.
    auto inputs = ReadFusingInputs(FusingUnknown::Current, {"0.1mm", "35um", c.time, "", "25"});
    ASSERT_TRUE(std::holds_alternative<FusingInputs>(inputs));
    // Must come before ComputeFusing, which judges the pulse by the layer it finds in the inputs.
    std::get<FusingInputs>(inputs).layer = c.layer;
    const auto result = ComputeFusing(std::get<FusingInputs>(inputs));
    ASSERT_TRUE(std::holds_alternative<FusingResult>(result));
    // The limit comes from the copper and the layer alone, so both models must raise the same
    // flag.
    for (const FusingModel model : kFusingModels) {
        EXPECT_EQ(std::get<FusingResult>(result).cell(model).beyondAdiabatic, c.beyond);
    }
}

// The 1.7810 ms pulse appears twice with opposite answers: it is just inside the outer limit but
// about four times the inner one. That case fails if the layer is ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, LongPulseFlag,
    testing::Values(FlagCase{"outerInside", Layer::Outer, "1.7810ms", false},
                    FlagCase{"outerBeyond", Layer::Outer, "1.7846ms", true},
                    FlagCase{"innerInside", Layer::Inner, "445.26us", false},
                    FlagCase{"innerBeyond", Layer::Inner, "446.15us", true},
                    FlagCase{"innerInsideOuterLimitBeyond", Layer::Inner, "1.7810ms", true},
                    FlagCase{"outerTenMilliseconds", Layer::Outer, "10ms", true}));

// Each model's Q up to the ambient where it has nothing left to heat: 1083 ℃ for Onderdonk,
// whose fraction (1083 − Ta)/(234 + Ta) is then tiny (log10 of 1 plus it would keep only a few
// digits), 1084 ℃ for the energy balance. By mpmath at 40 digits, at the doubles read.
struct IntegralCase {
    const char* name;
    FusingModel model;
    double ambient;
    // In A²·s/mil⁴, empty where the model has no heat left to take up. For the energy balance just
    // below 1084 ℃, C is about 2.055e16 A²·s/m⁴, and one mil² is 6.4516e-10 m², so 2.055e16 ·
    // (6.4516e-10)² = 0.00855.
    std::optional<double> integral;
};

void PrintTo(const IntegralCase& c, std::ostream* os) {
    *os << c.name;
}

class IntegralNearMelting : public testing::TestWithParam<IntegralCase> {};

TEST_P(IntegralNearMelting, KeepsItsDigitsOrHasNone) {
    const IntegralCase& c = GetParam();
    const auto integral = FusingIntegral(c.model, c.ambient);
    // Settles first whether there should be a value, so the dereference below happens only when
    // both sides have one.
    ASSERT_EQ(integral.has_value(), c.integral.has_value());
    if (c.integral) {
        EXPECT_NEAR(*integral, *c.integral, *c.integral * 1e-13);
    }
}

// Ten nanokelvins below 1083 ℃ the fraction is 1e-8/1317, about 7.6e-12. The energy balance does
// not fade out like that: the 205350 J/kg of melting is still to be supplied just below 1084 ℃, so
// its value stays near 0.00855 and then stops.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntegralNearMelting,
    testing::Values(
        IntegralCase{"onderdonkTenNanokelvinsBelow", FusingModel::Onderdonk, 1082.99999999,
                     1.6199448923547066801e-13},
        IntegralCase{"onderdonkATenthBelow", FusingModel::Onderdonk, 1082.9,
                     1.6200235291830624606e-6},
        IntegralCase{"onderdonkAtItsMeltingPoint", FusingModel::Onderdonk, 1083, std::nullopt},
        IntegralCase{"onderdonkBetweenTheMeltingPoints", FusingModel::Onderdonk, 1083.5,
                     std::nullopt},
        IntegralCase{"energyBalanceBetweenTheMeltingPoints", FusingModel::EnergyBalance, 1083.5,
                     0.0085632129894620738598},
        IntegralCase{"energyBalanceJustBelowMelting", FusingModel::EnergyBalance, 1083.999999,
                     0.0085535709631327953643},
        IntegralCase{"energyBalanceAtMelting", FusingModel::EnergyBalance, 1084, std::nullopt}));

struct FusingFailureCase {
    const char* name;
    FusingUnknown unknown;
    FusingTexts texts;
    // Holds the problem and the field, then the conversion detail and the model where the case has
    // them.
    FusingFailure failure;
};

void PrintTo(const FusingFailureCase& c, std::ostream* os) {
    *os << c.name;
}

class FusingFailures : public testing::TestWithParam<FusingFailureCase> {};

// A failure may come from reading or from computing. The test accepts either source and checks
// only that the failure itself is the expected one.
TEST_P(FusingFailures, AreTypedAndNameTheField) {
    const FusingFailureCase& c = GetParam();
    const auto inputs = ReadFusingInputs(c.unknown, c.texts);
    if (const auto* failure = std::get_if<FusingFailure>(&inputs)) {
        EXPECT_EQ(*failure, c.failure);
        // There are no inputs to compute with after a reading failure, so std::get below would
        // throw.
        return;
    }
    const auto result = ComputeFusing(std::get<FusingInputs>(inputs));
    ASSERT_TRUE(std::holds_alternative<FusingFailure>(result));
    EXPECT_EQ(std::get<FusingFailure>(result), c.failure);
}

// The ambient has three outcomes: -234 ℃ makes Onderdonk's denominator zero and is too cold, 1083
// ℃ up to 1084 ℃ is beyond one model only, and 1084 ℃ is too hot. The last two cases read well but
// leave the range of a double when computed: 1e300 · 1e300 overflows, and 1e-200 · 1e-200 rounds
// to zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, FusingFailures,
    testing::Values(
        FusingFailureCase{"zeroTime",
                          FusingUnknown::Current,
                          {"0.1mm", "35um", "0ms", "", "25"},
                          {InputProblem::NotPositive, FusingField::Time}},
        FusingFailureCase{"negativeCurrent",
                          FusingUnknown::Width,
                          {"", "35um", "10ms", "-1", "25"},
                          {InputProblem::NotPositive, FusingField::Current}},
        FusingFailureCase{"widthTooSmall",
                          FusingUnknown::Time,
                          {"1e-400mm", "35um", "", "1", "25"},
                          {InputProblem::TooSmall, FusingField::Width}},
        FusingFailureCase{
            "timeUnknownUnit",
            FusingUnknown::Current,
            {"0.1mm", "35um", "10min", "", "25"},
            {InputProblem::Unreadable, FusingField::Time, {ConversionProblem::UnknownUnit, "min"}}},
        FusingFailureCase{"ambientAtMelting",
                          FusingUnknown::Current,
                          {"0.1mm", "35um", "10ms", "", "1084"},
                          {InputProblem::TooHot, FusingField::Ambient}},
        FusingFailureCase{"ambientAtOnderdonksMelting",
                          FusingUnknown::Current,
                          {"0.1mm", "35um", "10ms", "", "1083"},
                          {InputProblem::BeyondModel, FusingField::Ambient}},
        FusingFailureCase{"ambientBetweenTheMeltingPoints",
                          FusingUnknown::Time,
                          {"0.1mm", "35um", "", "1", "1083.5"},
                          {InputProblem::BeyondModel, FusingField::Ambient}},
        FusingFailureCase{"ambientTooCold",
                          FusingUnknown::Current,
                          {"0.1mm", "35um", "10ms", "", "-234"},
                          {InputProblem::TooCold, FusingField::Ambient}},
        FusingFailureCase{
            "currentBeyondTheDoubles",
            FusingUnknown::Current,
            {"1e300", "1e300", "10ms", "", "25"},
            {InputProblem::OutOfReach, FusingField::Width, {}, FusingModel::EnergyBalance}},
        FusingFailureCase{
            "timeRoundsToZero",
            FusingUnknown::Time,
            {"1e-200", "1e-200", "", "1e200", "25"},
            {InputProblem::OutOfReach, FusingField::Width, {}, FusingModel::EnergyBalance}}));

} // namespace
} // namespace tracecurrent
