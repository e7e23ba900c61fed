/*
 * Turns typed board texts into conditions and checks what comes out: an empty optional when
 * nothing is given, values in mils and W/(m·K), or a failure naming the field and the problem.
 * Successful conditions then go through FactorsOf, whose product must equal the one factor that
 * was set. Two parameterised suites feed rows of cases through the same test body, one for
 * refusals and one for the ends of the chart. The last tests call the factor functions directly,
 * without any text.
 */
#include "BoardConditions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

namespace tracecurrent {
namespace {

constexpr double kMilsPerMillimetre = 1000 / 25.4;

// An empty optional means nothing was given, which is not a failure. ASSERT macros can't be used
// in a function that returns a value, so on a failure the EXPECT records it and std::get then
// throws, ending the test.
std::optional<BoardConditions> Read(const BoardTexts& texts) {
    const auto outcome = ReadBoardConditions(texts);
    EXPECT_TRUE(std::holds_alternative<std::optional<BoardConditions>>(outcome));
    return std::get<std::optional<BoardConditions>>(outcome);
}

TEST(ReadBoardConditions, NothingWhenNoConditionIsGiven) {
    // The last text is a full-width space, which must count as blank like the ASCII ones.
    for (const char* none : {"", "  ", "\t", "　"}) {
        EXPECT_FALSE(Read({none, none, none})) << '"' << none << '"';
    }
}

// Each condition alone: the others stay not given, and their factors 1.
TEST(ReadBoardConditions, ReadsTheConditionsGiven) {
    auto conditions = Read({"1.6mm", "", ""});
    ASSERT_TRUE(conditions);
    EXPECT_NEAR(*conditions->thicknessMils, 1.6 * kMilsPerMillimetre, 1e-12);
    EXPECT_FALSE(conditions->planeDistanceMils);
    EXPECT_FALSE(conditions->conductivity);

    // Full-width digits and letters read as their ASCII forms, and a lone space still means not
    // given.
    conditions = Read({"", "８ｍｉｌ", " "});
    ASSERT_TRUE(conditions);
    // Comparing the optional itself with a number also fails cleanly when it is empty.
    EXPECT_EQ(conditions->planeDistanceMils, 8);
    EXPECT_FALSE(conditions->thicknessMils);

    // A bare number is taken as mils here, and 0.062in must come out as exactly 62.
    conditions = Read({"0.062in", "20", "0.2 W/(m·K)"});
    ASSERT_TRUE(conditions);
    EXPECT_EQ(conditions->thicknessMils, 62);
    EXPECT_EQ(conditions->planeDistanceMils, 20);
    EXPECT_EQ(conditions->conductivity, 0.2);

    // A plane on the board's far face.
    conditions = Read({"62", "62", ""});
    ASSERT_TRUE(conditions);
    EXPECT_EQ(conditions->planeDistanceMils, 62);
}

struct FailureCase {
    const char* name;
    BoardTexts texts;
    // Rows that set no conversion error compare against a default one, so a NotPositive or
    // TooSmall failure must not carry a stray conversion error.
    BoardFailure failure;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FailureCase.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class BoardFailures : public testing::TestWithParam<FailureCase> {};

TEST_P(BoardFailures, NameTheConditionAndWhy) {
    const auto outcome = ReadBoardConditions(GetParam().texts);
    ASSERT_TRUE(std::holds_alternative<BoardFailure>(outcome));
    EXPECT_EQ(std::get<BoardFailure>(outcome), GetParam().failure);
}

using enum InputProblem;
using enum BoardField;

// Row names become test names, so they must be unique and free of spaces and punctuation. The
// 1e-400 rows are positive as written but underflow a double, hence TooSmall and not NotPositive.
// In FirstOfSeveral all three texts are bad, and only the thickness is reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoardFailures,
    testing::Values(
        FailureCase{"ThicknessUnreadable",
                    {"1.6厘米", "", ""},
                    {Unreadable, Thickness, {ConversionProblem::UnknownUnit, "厘米"}}},
        FailureCase{"DistanceInOunces",
                    {"", "1oz", ""},
                    {Unreadable, PlaneDistance, {ConversionProblem::OunceInWidth, "oz"}}},
        FailureCase{"ConductivityUnreadable",
                    {"", "", "0.2 W/(m·K"},
                    {Unreadable, Conductivity, {ConversionProblem::UnknownUnit, "W/(m·K"}}},
        FailureCase{"ConductivityInBtu",
                    {"", "", "０．１ ＢＴＵ"},
                    {Unreadable, Conductivity, {ConversionProblem::UnknownUnit, "ＢＴＵ"}}},
        FailureCase{"ZeroThickness", {"0mm", "", ""}, {NotPositive, Thickness}},
        FailureCase{"NegativeDistance", {"", "-0.2mm", ""}, {NotPositive, PlaneDistance}},
        FailureCase{"ZeroConductivity", {"", "", "0"}, {NotPositive, Conductivity}},
        FailureCase{"TinyDistance", {"", "1e-400mm", ""}, {TooSmall, PlaneDistance}},
        FailureCase{"TinyConductivity", {"", "", "1e-400W/mK"}, {TooSmall, Conductivity}},
        // An aluminium-backed board's dielectric, and alumina.
        FailureCase{"MetalCore", {"", "", "2.2"}, {BeyondModel, Conductivity}},
        FailureCase{"Ceramic", {"", "", "24 W/mK"}, {BeyondModel, Conductivity}},
        // The plane is in the board: at most its thickness away, as on the far face.
        FailureCase{"PlaneBeyondTheBoard", {"1.6mm", "5mm", ""}, {Contradicts, PlaneDistance}},
        FailureCase{"PlaneJustBeyondTheBoard", {"62", "62.001", ""}, {Contradicts, PlaneDistance}},
        FailureCase{"FirstOfSeveral",
                    {"x", "-1", "5"},
                    {Unreadable, Thickness, {ConversionProblem::NotANumber, "x"}}}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// The material factor falls to 0.1 at about 1.33 W/(m·K): just below it is read, just above it
// refused.
TEST(ReadBoardConditions, ConductivityUpToWhereTheMaterialFactorFallsToATenth) {
    // The factor is 1 at about 0.2385 and falls by about 0.821 per W/(m·K), so it loses 0.9 after
    // about 1.096 more, at 1.3347. The texts 1.33 and 1.335 lie on either side.
    EXPECT_NEAR(ConductivityBeyondChart(), 1.334658533248247, 1e-12);
    const auto conditions = Read({"", "", "1.33"});
    ASSERT_TRUE(conditions);
    EXPECT_NEAR(FactorsOf(*conditions).material.value, 0.10382487484788161, 1e-12);
    EXPECT_EQ(std::get<BoardFailure>(ReadBoardConditions({"", "", "1.335"})),
              (BoardFailure{BeyondModel, Conductivity}));
}

// A condition typed at a charted end is within the chart; a little beyond is flagged, and its
// factor extrapolated. The factors at the ends, worked from the fits.
struct ChartEndCase {
    BoardField field;
    const char* text;
    double factor;
    bool beyond;
};

void PrintTo(const ChartEndCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ChartEnds : public testing::TestWithParam<ChartEndCase> {};

TEST_P(ChartEnds, FlagOnlyBeyond) {
    const ChartEndCase& c = GetParam();
    BoardTexts texts;
    // The explicit reference return type matters: a deduced type would give a copy, and the
    // assignment below would leave texts blank.
    const auto text = [&texts](BoardField field) -> std::string& {
        return field == Thickness       ? texts.thickness
               : field == PlaneDistance ? texts.planeDistance
                                        : texts.conductivity;
    };
    text(c.field) = c.text;
    const auto conditions = Read(texts);
    ASSERT_TRUE(conditions);
    const BoardFactors factors = FactorsOf(*conditions);
    EXPECT_NEAR(factors.of(c.field).value, c.factor, 1e-9);
    EXPECT_EQ(factors.of(c.field).beyondChart, c.beyond);
    // Exact equality is fair because the other two factors are exactly 1.
    EXPECT_EQ(factors.product(), factors.of(c.field).value);
    for (const BoardField other : {Thickness, PlaneDistance, Conductivity}) {
        if (other != c.field) {
            EXPECT_EQ(factors.of(other).value, 1);
            EXPECT_FALSE(factors.of(other).beyondChart);
        }
    }
}

// Rows come in pairs, a charted end and a small step outside it. Lengths typed in millimetres are
// converted to mils, and the end itself must still count as inside afterwards.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChartEnds,
    testing::Values(ChartEndCase{Thickness, "0.72mm", 1.9955051164979527, false},
                    ChartEndCase{Thickness, "0.71mm", 2.0166890886415683, true},
                    ChartEndCase{Thickness, "2.36mm", 0.8142917172803139, false},
                    ChartEndCase{Thickness, "2.37 毫米", 0.8116962538750044, true},
                    ChartEndCase{PlaneDistance, "0.144mm", 0.42225296208505514, false},
                    ChartEndCase{PlaneDistance, "0.143mm", 0.4221297390027283, true},
                    ChartEndCase{PlaneDistance, "2.4mm", 0.700244235814252, false},
                    ChartEndCase{PlaneDistance, "2.41mm", 0.7014764666375197, true},
                    ChartEndCase{Conductivity, "0.18", 1.0480289495358035, false},
                    ChartEndCase{Conductivity, "0.179", 1.0488499965572713, true},
                    ChartEndCase{Conductivity, "0.34W/mK", 0.9166614261009622, false},
                    ChartEndCase{Conductivity, "0.341", 0.9158403790794944, true}));

// The plane's line reaches 1 at about 190 mil; farther away a plane is as no plane.
TEST(BoardFactors, PlaneFactorNeverAboveOne) {
    // The line climbs about 0.00313 per mil, so 190.27 would give about 1.00003 and is held at
    // exactly 1.
    EXPECT_NEAR(PlaneFactor(180), 0.967884770628, 1e-12);
    EXPECT_NEAR(PlaneFactor(190.26), 0.9999971987746858, 1e-12);
    EXPECT_EQ(PlaneFactor(190.27), 1);
    EXPECT_EQ(PlaneFactor(1e6), 1);
}

// The base board and material are the base chart's: their factors are 1.
TEST(BoardFactors, OneForTheBaseBoard) {
    EXPECT_NEAR(BoardThicknessFactor(70.7797869253844), 1, 1e-12);
    EXPECT_NEAR(MaterialFactor(0.2384971972128269), 1, 1e-12);
    const BoardFactors none = FactorsOf({});
    EXPECT_EQ(none.product(), 1);
}

} // namespace
} // namespace tracecurrent
