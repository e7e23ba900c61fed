/*
 * Checks the via calculation from typed text to finished figures. ReadViaInputs turns six typed
 * strings into inputs or a failure, and ComputeVias turns those inputs into areas, resistances and
 * a row for the outer and the inner rating, or into a failure of its own. Computed chains the two
 * steps for cases that must succeed, while the ViaFailures suite walks them itself for cases that
 * must not. ViasNeeded, HeatAt and ReadViaCount are also called directly, at the edges of their
 * ranges. Most checks are tables of cases run through one parameterised body, and the tests share
 * no state.
 */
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
    // Positional: hole, plating, length, rise, ambient, current. Swapping two strings still
    // compiles, so keep this order when adding a case.
    ViaTexts texts;
    // The same copper area in both units, so a slip in the conversion shows even if one of them is
    // right: 0.0478307 mm² / 0.0254² = 74.1378 mil².
    double areaSquareMils;
    double areaSquareMillimetres;
    double outerPerVia; // A
    // A whole number held in a double, because counts may go up to 2^53.
    double outerVias;
    double innerPerVia; // A
    double innerVias;
    // Of one via at ambient plus the whole typed rise, not at the temperature its share of the
    // current gives it; ShareCase has that other figure.
    double resistance;        // Ω
    double thermalResistance; // K/W
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// the type. The suites in this file pass no name generator, so their tests are numbered and this
// printed name is what identifies a failing case.
void PrintTo(const ViaCase& c, std::ostream* os) {
    *os << c.name;
}

// For texts that must succeed. A function that returns a value can't use ASSERT_, so the EXPECT_
// lines only record the mismatch; std::get then throws std::bad_variant_access, which ends the
// test instead of going on with a wrong alternative.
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
    // The tolerance is relative, one part in 1e9, so it suits resistances near 1e-4 and areas near
    // 74 alike. It needs a positive expected value: zero would demand an exact match and a
    // negative one could never pass.
    const auto near = [](double actual, double expected) {
        EXPECT_NEAR(actual, expected, expected * 1e-9);
    };
    near(result.areaSquareMils, c.areaSquareMils);
    near(result.areaSquareMillimetres, c.areaSquareMillimetres);
    // Row 0 is the outer rating and row 1 the inner one; ViaShare asserts that order.
    near(result.rows[0].currentPerVia, c.outerPerVia);
    EXPECT_EQ(result.rows[0].vias, c.outerVias);
    near(result.rows[1].currentPerVia, c.innerPerVia);
    EXPECT_EQ(result.rows[1].vias, c.innerVias);
    near(result.resistance, c.resistance);
    near(result.thermalResistance, c.thermalResistance);
    // Ambient 25 plus rise 10. This, the 5 A below and the empty list of limits are fixed in the
    // body rather than in ViaCase, so a new case must keep those inputs and stay inside the rated
    // ranges.
    EXPECT_DOUBLE_EQ(result.temperature, 35);
    for (const ViaRow& row : result.rows) {
        // Sharing uses the rounded-up count: 5 A over 2 vias is 2.5 A each, over 4 it is 1.25 A.
        near(row.sharedCurrent, 5 / row.vias);
    }
    EXPECT_TRUE(result.exceeded.empty());
}

// First case: π · (0.4 + 0.035) · 0.035 = 0.04783 mm². 5 A / 2.9993 A = 1.67 goes up to 2 outer
// vias, and 5 A / 1.4997 A = 3.33 up to 4 inner ones. The second case types its current without a
// unit, which must read as amperes too.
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

// A via carrying its share warms by ΔT = (I / (k·A^0.725))^(1/0.44) and its drop and loss
// are taken at ambient plus that, not at the rated rise. Worked apart with mpmath at 30 digits
// from the same A, k and R as above.
struct ShareCase {
    const char* name;
    ViaTexts texts;
    // Picks which of the two rows the figures below belong to.
    Layer rating;
    double vias;
    // Warming above ambient at the shared current, so it stays below the typed rise whenever the
    // share is below the rating.
    double sharedRise;       // ℃
    double sharedResistance; // Ω
    // Share times sharedResistance: 2.5 A · 6.0305e-4 Ω = 1.5076e-3 V in the first case.
    double drop;             // V
    double loss;             // W
    // Loss of one via times the count: 3.7691e-3 W · 2 = 7.5381e-3 W in the first case.
    double totalLoss;        // W
};

void PrintTo(const ShareCase& c, std::ostream* os) {
    *os << c.name;
}

class ViaShare : public testing::TestWithParam<ShareCase> {};

TEST_P(ViaShare, DropAndLossAreAtTheSharesTemperature) {
    const ShareCase& c = GetParam();
    const ViaResult result = Computed(c.texts);
    const ViaRow& row = result.rows.at(c.rating == Layer::Outer ? 0 : 1);
    // Stops here if the rows ever change order; the figures would otherwise be compared with the
    // other rating's.
    ASSERT_EQ(row.rating, c.rating);
    EXPECT_EQ(row.vias, c.vias);
    const auto near = [](double actual, double expected) {
        EXPECT_NEAR(actual, expected, expected * 1e-9);
    };
    near(row.sharedRise, c.sharedRise);
    // Built from the ambient as read, so that cases may differ in it: 25 + 6.611 = 31.611 ℃, but
    // 85 + 28.159 = 113.159 ℃ in the last one.
    near(row.sharedTemperature, result.inputs.ambient + c.sharedRise);
    near(row.sharedResistance, c.sharedResistance);
    near(row.dropPerVia, c.drop);
    near(row.lossPerVia, c.loss);
    near(row.totalLoss, c.totalLoss);
}

// The first rise is 10 · (2.5 / 2.9993)^(1/0.44) = 6.611 ℃. With equal rises the resistance is
// equal too, so twice the vias at half the current halve the total loss, 7.538e-3 W to 3.769e-3 W.
// The last case needs a single via, which makes its loss and total loss the same.
INSTANTIATE_TEST_SUITE_P(
    Cases, ViaShare,
    testing::Values(
        // 2.5 A of 2.999 A and 1.25 A of 1.500 A: the same fraction, the same rise, 6.611 ℃
        // rather than 10 ℃.
        ShareCase{"outer_5A_hole0_4mm",
                  {"0.4mm", "35um", "1.6mm", "10", "25", "5A"},
                  Layer::Outer,
                  2,
                  6.61108338100219273,
                  6.03050861900313535e-4,
                  1.50762715475078384e-3,
                  3.7690678868769596e-3,
                  7.53813577375391919e-3},
        ShareCase{"inner_5A_hole0_4mm",
                  {"0.4mm", "35um", "1.6mm", "10", "25", "5A"},
                  Layer::Inner,
                  4,
                  6.61108338100219273,
                  6.03050861900313535e-4,
                  7.53813577375391919e-4,
                  9.42266971719239899e-4,
                  3.7690678868769596e-3},
        // 1 A of 1.902 A and 0.6667 A of 0.9512 A: unequal fractions, unequal rises.
        ShareCase{"outer_2A_hole0_3mm",
                  {"0.3mm", "25um", "1.6mm", "10", "25", "2"},
                  Layer::Outer,
                  2,
                  2.3187539213576416,
                  1.11179419717348676e-3,
                  1.11179419717348676e-3,
                  1.11179419717348676e-3,
                  2.22358839434697353e-3},
        ShareCase{"inner_2A_hole0_3mm",
                  {"0.3mm", "25um", "1.6mm", "10", "25", "2"},
                  Layer::Inner,
                  3,
                  4.45868032262653273,
                  1.12088287228963182e-3,
                  7.47255248193087878e-4,
                  4.98170165462058585e-4,
                  1.49451049638617576e-3},
        ShareCase{"outer_3A_rise100_ambient85",
                  {"0.3mm", "25um", "1.6mm", "100", "85", "3"},
                  Layer::Outer,
                  1,
                  28.1592542723393664,
                  1.47637515614235351e-3,
                  4.42912546842706052e-3,
                  1.32873764052811816e-2,
                  1.32873764052811816e-2}));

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

// Doubles between 2 and 4 lie 2^-51 apart, so the hexadecimal cases are 3 plus exactly 4 and 5 of
// those units. Near 1e12 the unit is 2^-13, which makes 2^-12 only two units and no extra via;
// near 1e13 it is 2^-9, so 0.5 is 256 units and does add one. 1e-300 over 1e300 is too small for a
// double, yet the count is 1, not 0.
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
    // The deduced return type is the list by value, so it outlives the temporary ViaResult.
    const auto exceeded = [](const ViaTexts& texts) { return Computed(texts).exceeded; };
    using enum ViaLimit;
    EXPECT_EQ(exceeded({"0.3mm", "9um", "1.6mm", "10", "25", "1"}),
              std::vector<ViaLimit>{PlatingBelow});
    // 10 µm is the lower edge and still inside, as a rise of 100 ℃ is at the upper edge below.
    EXPECT_EQ(exceeded({"0.3mm", "10um", "1.6mm", "10", "25", "1"}), std::vector<ViaLimit>{});
    // Several limits at once: plating above its range, a 100 µm hole smaller than its 101 µm
    // plating, and a rise under 10 ℃. Vectors compare element by element, so the order of
    // reporting is fixed here as well.
    EXPECT_EQ(exceeded({"0.1mm", "101um", "1.6mm", "9", "25", "1"}),
              (std::vector<ViaLimit>{PlatingAbove, HoleBelowPlating, RiseBelow}));
    EXPECT_EQ(exceeded({"0.3mm", "25um", "1.6mm", "100", "25", "1"}), std::vector<ViaLimit>{});
    EXPECT_EQ(exceeded({"0.3mm", "25um", "1.6mm", "101", "25", "1"}),
              std::vector<ViaLimit>{RiseAbove});
}

struct HeatCase {
    double temperature;
    ConductorHeat heat;
};

void PrintTo(const HeatCase& c, std::ostream* os) {
    *os << c.temperature << " ℃";
}

class ViaHeat : public testing::TestWithParam<HeatCase> {};

// 130 ℃ is still within the board's limit; copper's melting point is already melting.
TEST_P(ViaHeat, FlagsBeyondTheBoardAndAtTheMeltingPoint) {
    EXPECT_EQ(HeatAt(GetParam().temperature), GetParam().heat);
}

// Each threshold has a case on either side, 0.001 ℃ apart, so moving one or changing which side
// owns it fails a case.
INSTANTIATE_TEST_SUITE_P(Cases, ViaHeat,
                         testing::Values(HeatCase{130, ConductorHeat::WithinBoardLimit},
                                         HeatCase{130.001, ConductorHeat::AboveBoardLimit},
                                         HeatCase{1083.999, ConductorHeat::AboveBoardLimit},
                                         HeatCase{1084, ConductorHeat::Melting}));

// 43.55 A per via by the outer coefficient, 21.78 A by the inner one, both beyond the chart;
// a 4 mm hole, 32.65 A and 16.33 A, within it.
TEST(ViaLimits, RatingsBeyondTheChartsCurrent) {
    // Both calls need just one via per row, which carries the full 8 A either way. The flag
    // therefore has to come from the rating of the via, not from the current asked for, and it
    // belongs to the row, not to the result as a whole.
    const ViaResult result = Computed({"6mm", "100um", "1.6mm", "10", "25", "8"});
    EXPECT_TRUE(result.exceeded.empty());
    for (const ViaRow& row : result.rows) {
        EXPECT_EQ(row.exceeded, std::vector<ViaLimit>{ViaLimit::CurrentAbove});
    }
    // Looping over a data member of the temporary keeps the whole ViaResult alive for the loop. An
    // accessor function returning a reference would not do that under C++20 rules.
    for (const ViaRow& row : Computed({"4mm", "100um", "1.6mm", "10", "25", "8"}).rows) {
        EXPECT_TRUE(row.exceeded.empty()) << row.currentPerVia;
    }
}

struct ViaFailureCase {
    const char* name;
    ViaTexts texts;
    // Problem, field, then the conversion detail with the offending unit. Whatever a case leaves
    // out is expected at its default, as in the OutOfReach cases, which name no field.
    ViaFailure failure;
};

void PrintTo(const ViaFailureCase& c, std::ostream* os) {
    *os << c.name;
}

class ViaFailures : public testing::TestWithParam<ViaFailureCase> {};

TEST_P(ViaFailures, AreTypedAndNameTheField) {
    const auto inputs = ReadViaInputs(GetParam().texts);
    // The failure may come from either step. A reading failure must end the test here, since there
    // are no ViaInputs to compute with and std::get below would throw.
    if (const auto* failure = std::get_if<ViaFailure>(&inputs)) {
        EXPECT_EQ(*failure, GetParam().failure);
        return;
    }
    const auto result = ComputeVias(std::get<ViaInputs>(inputs));
    // Fatal, because the next line can only take a ViaFailure out of the variant.
    ASSERT_TRUE(std::holds_alternative<ViaFailure>(result));
    EXPECT_EQ(std::get<ViaFailure>(result), GetParam().failure);
}

// 1e-400 is positive as typed but below the smallest double, so it counts as TooSmall rather than
// NotPositive. 1e300 A at about 1.9 A per via reads well but needs far more than 2^53 vias, so
// that case fails in ComputeVias.
INSTANTIATE_TEST_SUITE_P(
    Cases, ViaFailures,
    testing::Values(
        ViaFailureCase{"zeroHole",
                       {"0", "25um", "1.6mm", "10", "25", "1"},
                       {InputProblem::NotPositive, ViaField::Hole}},
        ViaFailureCase{"negativeLength",
                       {"0.3mm", "25um", "-1.6mm", "10", "25", "1"},
                       {InputProblem::NotPositive, ViaField::Length}},
        ViaFailureCase{
            "platingInOunces",
            {"0.3mm", "1oz", "1.6mm", "10", "25", "1"},
            {InputProblem::Unreadable, ViaField::Plating, {ConversionProblem::OunceInWidth, "oz"}}},
        ViaFailureCase{
            "currentUnknownUnit",
            {"0.3mm", "25um", "1.6mm", "10", "25", "5kg"},
            {InputProblem::Unreadable, ViaField::Current, {ConversionProblem::UnknownUnit, "kg"}}},
        ViaFailureCase{"riseTooSmall",
                       {"0.3mm", "25um", "1.6mm", "1e-400", "25", "1"},
                       {InputProblem::TooSmall, ViaField::Rise}},
        ViaFailureCase{"ambientTooCold",
                       {"0.3mm", "25um", "1.6mm", "10", "-250", "1"},
                       {InputProblem::TooCold, ViaField::Ambient}},
        ViaFailureCase{"ambientAtCoppersMeltingPoint",
                       {"0.3mm", "25um", "1.6mm", "10", "1084", "1"},
                       {InputProblem::TooHot, ViaField::Ambient}},
        ViaFailureCase{"ambientInKelvin",
                       {"0.3mm", "25um", "1.6mm", "10", "298K", "1"},
                       {InputProblem::Unreadable,
                        ViaField::Ambient,
                        {ConversionProblem::KelvinTemperature, "K"}}},
        ViaFailureCase{"countBeyondWholeNumbers",
                       {"0.3mm", "25um", "1.6mm", "10", "25", "1e300"},
                       {InputProblem::OutOfReach}},
        ViaFailureCase{"resistanceBeyondTheDoubles",
                       {"1e-150", "1e-150", "1e300", "10", "25", "1"},
                       {InputProblem::OutOfReach}},
        // A resistance that rounds to zero would make every drop and loss zero.
        ViaFailureCase{"resistanceBelowTheDoubles",
                       {"1e20", "10", "1e-305in", "10", "25", "1"},
                       {InputProblem::OutOfReach}}));

struct TypedCountCase {
    const char* name;
    const char* text;
    // Either the count or the reason for refusing it. Counts must be written as doubles: a plain 4
    // would be a narrowing conversion, which std::variant doesn't accept.
    std::variant<double, ViaCountFailure> read;
};

void PrintTo(const TypedCountCase& c, std::ostream* os) {
    *os << c.name;
}

class TypedViaCount : public testing::TestWithParam<TypedCountCase> {};

// A typed count is taken up to the most vias ComputeVias gives, 2^53, and no further: the
// doubles beyond it skip whole numbers, and near it they round a fraction to a whole number.
TEST_P(TypedViaCount, IsAWholeNumberUpToTheLargest) {
    // Variants are equal only if they hold the same alternative with equal contents, so this
    // checks success or failure, the problem and its detail together.
    EXPECT_EQ(ReadViaCount(GetParam().text), GetParam().read);
}

// 9007199254740993 is 2^53 + 1 and 9007199254740991.5 is half below 2^53; as doubles both round to
// exactly 2^53. The expected TooMany and NotWhole can't be told from the rounded value alone, so
// the typed digits have to count. The two ends differ as well: 1e-400 is TooSmall, while 1e400 is
// Unreadable and carries its text.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedViaCount,
    testing::Values(TypedCountCase{"four", "4", 4.0},
                    TypedCountCase{"fullWidthWithBlanks", " ４\u3000", 4.0},
                    TypedCountCase{"largest", "9007199254740992", 0x1p53},
                    TypedCountCase{"largestInExponentForm", "9.007199254740992e15", 0x1p53},
                    TypedCountCase{"oneBeyondTheLargest", "9007199254740993",
                                   ViaCountFailure{InputProblem::TooMany}},
                    TypedCountCase{"farBeyond", "1e300", ViaCountFailure{InputProblem::TooMany}},
                    TypedCountCase{"halfBelowTheLargest", "9007199254740991.5",
                                   ViaCountFailure{InputProblem::NotWhole}},
                    TypedCountCase{"half", "2.5", ViaCountFailure{InputProblem::NotWhole}},
                    TypedCountCase{"zero", "0", ViaCountFailure{InputProblem::NotPositive}},
                    TypedCountCase{"belowTheDoubles", "1e-400",
                                   ViaCountFailure{InputProblem::TooSmall}},
                    TypedCountCase{"beyondTheDoubles", "1e400",
                                   ViaCountFailure{InputProblem::Unreadable,
                                                   {ConversionProblem::OutOfRange, "1e400"}}},
                    TypedCountCase{"withAUnit", "4x",
                                   ViaCountFailure{InputProblem::Unreadable,
                                                   {ConversionProblem::UnknownUnit, "x"}}}));

} // namespace
} // namespace tracecurrent
