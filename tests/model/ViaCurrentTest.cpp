#include "ViaCurrent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <variant>

namespace tracecurrent {
namespace {

// The figures below were worked apart from the program, with mpmath at 30 digits:
// A = π·(d + t)·t, I = k·ΔT^0.44·A^0.725 (A in mil²), R = ρ20·(1 + α·(Ta + ΔT − 20))·L/A,
// θ = L/(401 W/(m·K)·A).
struct ViaCase {
    const char* name;
    ViaTexts texts;
    double areaSquareMils;
    double areaSquareMillimetres;
    double outerPerVia; // A
    double outerVias;
    double innerPerVia; // A
    double innerVias;
    double resistance;        // Ω
    double thermalResistance; // K/W
};

void PrintTo(const ViaCase& c, std::ostream* os) {
    *os << c.name;
}

ViaResult Computed(const ViaTexts& texts) {
    const auto inputs = ReadViaInputs(texts);
    EXPECT_TRUE(std::holds_alternative<ViaInputs>(inputs));
    const auto result = ComputeVias(std::get<ViaInputs>(inputs));
    EXPECT_TRUE(std::holds_alternative<ViaResult>(result));
    return std::get<ViaResult>(result);
}

class ViaReference : public testing::TestWithParam<ViaCase> {};

TEST_P(ViaReference, MatchesTheWorkedFigures) {
    const ViaCase& c = GetParam();
    const ViaResult result = Computed(c.texts);
    const auto near = [](double actual, double expected) {
        EXPECT_NEAR(actual, expected, expected * 1e-9);
    };
    near(result.areaSquareMils, c.areaSquareMils);
    near(result.areaSquareMillimetres, c.areaSquareMillimetres);
    near(result.rows[0].currentPerVia, c.outerPerVia);
    EXPECT_EQ(result.rows[0].vias, c.outerVias);
    near(result.rows[1].currentPerVia, c.innerPerVia);
    EXPECT_EQ(result.rows[1].vias, c.innerVias);
    near(result.resistance, c.resistance);
    near(result.thermalResistance, c.thermalResistance);
    EXPECT_DOUBLE_EQ(result.temperature, 35);
    // Each via carries its share of the current; the drop and losses follow from R.
    for (const ViaRow& row : result.rows) {
        near(row.sharedCurrent, 5 / row.vias);
        near(row.dropPerVia, row.sharedCurrent * c.resistance);
        near(row.totalLoss, 25 * c.resistance / row.vias);
    }
    EXPECT_TRUE(result.exceeded.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ViaReference,
                         testing::Values(ViaCase{"hole0_4mm_plating35um",
                                                 {"0.4mm", "35um", "1.6mm", "10", "25", "5A"},
                                                 74.1378079095179522,
                                                 0.0478307481509046021,
                                                 2.99930098004914673,
                                                 2,
                                                 1.49965049002457337,
                                                 4,
                                                 6.1073205520092900e-4,
                                                 83.4196639589966149},
                                         ViaCase{"hole0_3mm_plating25um",
                                                 {"0.3mm", "25um", "1.6mm", "10", "25", "5"},
                                                 39.5645116101696789,
                                                 0.0255254403104170701,
                                                 1.90233916414703798,
                                                 3,
                                                 0.951169582073518991,
                                                 6,
                                                 1.14441791266881772e-3,
                                                 156.315616464704426}));

struct CountCase {
    double current;
    double perVia;
    double vias;
};

void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.current << " A over " << c.perVia << " A";
}

class ViaCount : public testing::TestWithParam<CountCase> {};

// 2.1/0.7 and 1.05/0.35 divide to 3.0000000000000004 in doubles: a plain ceiling says 4.
// Up to 4 units in the last place above a whole number is that number, 5 units above is not;
// a whole number is its own count up to 2^53, and a fraction well above one still counts.
TEST_P(ViaCount, IsTheSmallestThatCarriesTheCurrent) {
    EXPECT_EQ(ViasNeeded(GetParam().current, GetParam().perVia), GetParam().vias);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ViaCount,
    testing::Values(CountCase{5, 2.5, 2}, CountCase{2.1, 0.7, 3}, CountCase{1.05, 0.35, 3},
                    CountCase{0.3, 0.1, 3}, CountCase{5, 2.4999, 3}, CountCase{5, 2.5000001, 2},
                    CountCase{1, 5, 1}, CountCase{1e-300, 1e300, 1},
                    CountCase{0x1.8000000000004p+1, 1, 3}, CountCase{0x1.8000000000005p+1, 1, 4},
                    CountCase{1e12 + 0x1p-12, 1, 1e12}, CountCase{1e13 + 1, 1, 1e13 + 1},
                    CountCase{1e13 + 0.5, 1, 1e13 + 1}, CountCase{1e15 + 1, 1, 1e15 + 1},
                    CountCase{0x1p53, 1, 0x1p53}, CountCase{3e15, 3, 1e15}));

TEST(ViaLimits, PlatingHoleAndRiseOutsideTheRating) {
    const auto exceeded = [](const ViaTexts& texts) { return Computed(texts).exceeded; };
    using enum ViaLimit;
    EXPECT_EQ(exceeded({"0.3mm", "9um", "1.6mm", "10", "25", "1"}),
              std::vector<ViaLimit>{PlatingBelow});
    EXPECT_EQ(exceeded({"0.3mm", "10um", "1.6mm", "10", "25", "1"}), std::vector<ViaLimit>{});
    EXPECT_EQ(exceeded({"0.1mm", "101um", "1.6mm", "9", "25", "1"}),
              (std::vector<ViaLimit>{PlatingAbove, HoleBelowPlating, RiseBelow}));
    EXPECT_EQ(exceeded({"0.3mm", "25um", "1.6mm", "100", "25", "1"}), std::vector<ViaLimit>{});
    EXPECT_EQ(exceeded({"0.3mm", "25um", "1.6mm", "101", "25", "1"}),
              std::vector<ViaLimit>{RiseAbove});
}

struct ViaFailureCase {
    const char* name;
    ViaTexts texts;
    ViaFailure failure;
};

void PrintTo(const ViaFailureCase& c, std::ostream* os) {
    *os << c.name;
}

class ViaFailures : public testing::TestWithParam<ViaFailureCase> {};

TEST_P(ViaFailures, AreTypedAndNameTheField) {
    const auto inputs = ReadViaInputs(GetParam().texts);
    if (const auto* failure = std::get_if<ViaFailure>(&inputs)) {
        EXPECT_EQ(*failure, GetParam().failure);
        return;
    }
    const auto result = ComputeVias(std::get<ViaInputs>(inputs));
    ASSERT_TRUE(std::holds_alternative<ViaFailure>(result));
    EXPECT_EQ(std::get<ViaFailure>(result), GetParam().failure);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ViaFailures,
    testing::Values(
        ViaFailureCase{"zeroHole",
                       {"0", "25um", "1.6mm", "10", "25", "1"},
                       {ViaProblem::NotPositive, ViaField::Hole}},
        ViaFailureCase{"negativeLength",
                       {"0.3mm", "25um", "-1.6mm", "10", "25", "1"},
                       {ViaProblem::NotPositive, ViaField::Length}},
        ViaFailureCase{
            "platingInOunces",
            {"0.3mm", "1oz", "1.6mm", "10", "25", "1"},
            {ViaProblem::Unreadable, ViaField::Plating, {ConversionProblem::OunceInWidth, "oz"}}},
        ViaFailureCase{
            "currentUnknownUnit",
            {"0.3mm", "25um", "1.6mm", "10", "25", "5kg"},
            {ViaProblem::Unreadable, ViaField::Current, {ConversionProblem::UnknownUnit, "kg"}}},
        ViaFailureCase{"riseTooSmall",
                       {"0.3mm", "25um", "1.6mm", "1e-400", "25", "1"},
                       {ViaProblem::TooSmall, ViaField::Rise}},
        ViaFailureCase{"ambientTooCold",
                       {"0.3mm", "25um", "1.6mm", "10", "-250", "1"},
                       {ViaProblem::TooCold, ViaField::Ambient}},
        ViaFailureCase{"ambientAtCoppersMeltingPoint",
                       {"0.3mm", "25um", "1.6mm", "10", "1084", "1"},
                       {ViaProblem::TooHot, ViaField::Ambient}},
        ViaFailureCase{"ambientInKelvin",
                       {"0.3mm", "25um", "1.6mm", "10", "298K", "1"},
                       {ViaProblem::Unreadable,
                        ViaField::Ambient,
                        {ConversionProblem::KelvinTemperature, "K"}}},
        ViaFailureCase{"countBeyondWholeNumbers",
                       {"0.3mm", "25um", "1.6mm", "10", "25", "1e300"},
                       {ViaProblem::OutOfReach}},
        ViaFailureCase{"resistanceBeyondTheDoubles",
                       {"1e-150", "1e-150", "1e300", "10", "25", "1"},
                       {ViaProblem::OutOfReach}},
        // A resistance that rounds to zero would make every drop and loss zero.
        ViaFailureCase{"resistanceBelowTheDoubles",
                       {"1e20", "10", "1e-305in", "10", "25", "1"},
                       {ViaProblem::OutOfReach}}));

} // namespace
} // namespace tracecurrent
