/*
 * Pins down the computed current, in places to the last bit, and what is left in CalcState when
 * the computation stops early. SelectLayer must come first, since without a layer ComputeCurrent
 * fails; the call then takes the rise, converts the two size texts to mils, refuses negative
 * sizes, multiplies them into the area and computes the current. Intermediate values are stored
 * along the way, so the tests look at the state as well as the returned variant.
 */
#include "ComputeCurrent.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <utility>

namespace tracecurrent {
namespace {

constexpr RiseFlags kAt10{true, false, false};
constexpr RiseFlags kAt20{false, true, false};
constexpr RiseFlags kAt30{false, false, true};

// The layer is the one thing chosen; the rise, area and current are still 0.
CalcState WithLayer(Layer layer) {
    CalcState state;
    SelectLayer(state, layer);
    return state;
}

TEST(ComputeCurrent, AreaOfDefaultsIsRoundedProductNotDecimal) {
    CalcState state = WithLayer(Layer::Outer);
    ASSERT_TRUE(std::holds_alternative<double>(ComputeCurrent(state, kAt10, "1.44", "10")));
    // 1.44 has no exact binary form, and its product with 10 rounds to the double just below 14.4.
    // Rounding the area to a decimal would lose this value.
    EXPECT_EQ(state.Area, 14.399999999999999);
    EXPECT_NE(state.Area, 14.4);
    EXPECT_EQ(state.Thickness, 1.44);
    EXPECT_EQ(state.TraceWidth, 10.0);
    EXPECT_EQ(state.TempRise, 10.0);
}

struct FigureCase {
    Layer layer;
    RiseFlags rise;
    const char* thickness;
    const char* width;
    // FormatNumber's text, with 15 significant digits and trailing zeros dropped:
    // 0.9772667131590702 rounds to 0.977266713159070 and shows as 0.97726671315907.
    const char* shown;
};

// Names the case in test listings by what it shows.
void PrintTo(const FigureCase& c, std::ostream* os) {
    *os << c.thickness << " x " << c.width << " -> " << c.shown;
}

class Figures : public testing::TestWithParam<FigureCase> {};

TEST_P(Figures, ShowFifteenDigits) {
    const FigureCase& c = GetParam();
    CalcState state = WithLayer(c.layer);
    const auto outcome = ComputeCurrent(state, c.rise, c.thickness, c.width);
    ASSERT_TRUE(std::holds_alternative<double>(outcome));
    EXPECT_EQ(std::get<double>(outcome), state.Current);
    EXPECT_EQ(FormatNumber(state.Current), c.shown);
}

// Inner figures are half the outer ones, as the coefficients 0.024 and 0.048 are. Going from 10 to
// 20 degrees multiplies the current by about 1.357, not 2. A zero size is valid and gives a
// current of 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Figures,
    testing::Values(FigureCase{Layer::Outer, kAt10, "1.44", "10", "0.97726671315907"},
                    FigureCase{Layer::Inner, kAt10, "1.44", "10", "0.488633356579535"},
                    FigureCase{Layer::Outer, kAt20, "1.44", "10", "1.32576425214216"},
                    FigureCase{Layer::Outer, kAt30, "1.44", "10", "1.58469781284127"},
                    FigureCase{Layer::Outer, kAt10, "0", "10", "0"},
                    FigureCase{Layer::Inner, kAt30, "1.44", "0", "0"},
                    // Full-width input from a Chinese input method.
                    FigureCase{Layer::Outer, kAt10, "１．４４", "１０", "0.97726671315907"}));

// Sizes typed with units that are exactly the defaults, 1.44 mil and 10 mil, give the very
// same doubles and so the same current to the last bit.
class UnitTextsOfTheDefaults : public testing::TestWithParam<std::pair<const char*, const char*>> {
};

TEST_P(UnitTextsOfTheDefaults, GiveTheDefaultFigure) {
    const auto& [thickness, width] = GetParam();
    CalcState state = WithLayer(Layer::Outer);
    const auto outcome = ComputeCurrent(state, kAt10, thickness, width);
    ASSERT_TRUE(std::holds_alternative<double>(outcome));
    EXPECT_EQ(state.Thickness, 1.44);
    EXPECT_EQ(state.TraceWidth, 10.0);
    EXPECT_EQ(state.Area, 14.399999999999999);
    EXPECT_EQ(std::get<double>(outcome), 0.9772667131590702);
    EXPECT_EQ(FormatNumber(state.Current), "0.97726671315907");
}

// Worked through: 36.576um / 25.4 = 1.44 mil, 0.254mm / 0.0254 = 10 mil, and 0.01in x 1000 = 10
// mil. One extra rounding in a conversion could miss by a bit and fail the exact comparisons.
INSTANTIATE_TEST_SUITE_P(Cases, UnitTextsOfTheDefaults,
                         testing::Values(std::pair{"36.576um", "0.254mm"},
                                         std::pair{"0.036576 mm", "0.01in"},
                                         std::pair{"0.00144\"", "254 µm"},
                                         std::pair{"1.44 mil", "10密耳"},
                                         std::pair{"３６．５７６微米", "０．０１英寸"}));

TEST(ComputeCurrent, OuterAt10MatchesTheDouble) {
    CalcState state = WithLayer(Layer::Outer);
    ComputeCurrent(state, kAt10, "1.44", "10");
    EXPECT_DOUBLE_EQ(state.Current, 0.9772667131590702);
}

TEST(ComputeCurrent, RiseIsReadFromTheSelectedChoiceNotTheLastSelection) {
    CalcState state = WithLayer(Layer::Outer);
    SelectRise(state, Rise::Deg30);
    ComputeCurrent(state, kAt20, "1.44", "10");
    EXPECT_EQ(state.TempRise, 20.0);
    EXPECT_EQ(FormatNumber(state.Current), "1.32576425214216");
}

TEST(ComputeCurrent, NoRiseSelectedKeepsTheStoredRise) {
    CalcState state = WithLayer(Layer::Outer);
    SelectRise(state, Rise::Deg30);
    // With no flag set, the 30 stored by SelectRise is used as it is.
    ComputeCurrent(state, RiseFlags{}, "1.44", "10");
    EXPECT_EQ(state.TempRise, 30.0);
    EXPECT_EQ(FormatNumber(state.Current), "1.58469781284127");
}

TEST(ComputeCurrent, NoLayerChosenIsAFailureNotZero) {
    CalcState state;
    state.Current = 5;
    const auto outcome = ComputeCurrent(state, kAt20, "1.44", "10");
    ASSERT_TRUE(std::holds_alternative<CalcFailure>(outcome));
    EXPECT_EQ(std::get<CalcFailure>(outcome),
              (CalcFailure{FailureKind::NoLayer, CalcStep::LayerCheck}));
    // Still 0 although kAt20 was passed, so the layer check comes before the rise is stored.
    EXPECT_EQ(state.TempRise, 0.0);
    EXPECT_EQ(state.Current, 5.0);
}

struct FailureCase {
    const char* name;
    const char* thickness;
    const char* width;
    CalcFailure failure;
};

class Failures : public testing::TestWithParam<FailureCase> {};

// A failing computation must not touch the last current.
TEST_P(Failures, StopAtTheirStepAndKeepTheCurrent) {
    const FailureCase& c = GetParam();
    CalcState state = WithLayer(Layer::Outer);
    state.Current = 0.5;
    const auto outcome = ComputeCurrent(state, kAt10, c.thickness, c.width);
    ASSERT_TRUE(std::holds_alternative<CalcFailure>(outcome));
    EXPECT_EQ(std::get<CalcFailure>(outcome), c.failure);
    EXPECT_EQ(state.Current, 0.5);
}

CalcFailure ConversionFailure(CalcStep step, ConversionProblem problem, const char* unread) {
    return {FailureKind::Conversion, step, ArithmeticFault::None, {problem, unread}};
}

// 1e308in passes the largest double, about 1.8e308, once turned into mils, so the width conversion
// itself fails and reports the whole text. 1e154in converts to 1e157 mil, and the area of 1e314
// overflows; 1e308 would have fitted, so the area is taken in mils. Ounces are accepted for
// thickness but refused for width, and when both sizes are negative the thickness is named.
INSTANTIATE_TEST_SUITE_P(
    Cases, Failures,
    testing::Values(
        FailureCase{"LettersThickness", "abc", "10",
                    ConversionFailure(CalcStep::Thickness, ConversionProblem::NotANumber, "abc")},
        FailureCase{"EmptyThickness", "", "10",
                    ConversionFailure(CalcStep::Thickness, ConversionProblem::NotANumber, "")},
        FailureCase{"EmptyWidth", "1.44", "",
                    ConversionFailure(CalcStep::TraceWidth, ConversionProblem::NotANumber, "")},
        FailureCase{"OunceWidth", "1oz", "10oz",
                    ConversionFailure(CalcStep::TraceWidth, ConversionProblem::OunceInWidth, "oz")},
        FailureCase{"UnknownUnitThickness", "35 kg", "10mil",
                    ConversionFailure(CalcStep::Thickness, ConversionProblem::UnknownUnit, "kg")},
        FailureCase{
            "WidthBeyondDoubles", "1oz", "1e308in",
            ConversionFailure(CalcStep::TraceWidth, ConversionProblem::OutOfRange, "1e308in")},
        FailureCase{
            "NegativeThickness", "-1.44", "10", {FailureKind::NegativeInput, CalcStep::Thickness}},
        FailureCase{
            "NegativeWidth", "1.44", "-10", {FailureKind::NegativeInput, CalcStep::TraceWidth}},
        FailureCase{
            "BothNegative", "-1.44", "-10", {FailureKind::NegativeInput, CalcStep::Thickness}},
        FailureCase{
            "NegativeOunces", "-HOZ", "10", {FailureKind::NegativeInput, CalcStep::Thickness}},
        FailureCase{"AreaOverflows",
                    "1e200",
                    "1e200",
                    {FailureKind::Arithmetic, CalcStep::Area, ArithmeticFault::Overflow}},
        FailureCase{"AreaOfUnitSizesOverflows",
                    "1e154in",
                    "1e154in",
                    {FailureKind::Arithmetic, CalcStep::Area, ArithmeticFault::Overflow}}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST(ComputeCurrent, ConversionFailureAtThicknessKeepsUpdatedRiseAndUntouchedRest) {
    CalcState state = WithLayer(Layer::Outer);
    ComputeCurrent(state, kAt10, "2", "3");
    // The rise is stored before the thickness text is read, so it moves to 30 while the first
    // call's 2, 3 and 6 remain. The width 7 is readable but not stored.
    ComputeCurrent(state, kAt30, "abc", "7");
    EXPECT_EQ(state.TempRise, 30.0);
    EXPECT_EQ(state.Thickness, 2.0);
    EXPECT_EQ(state.TraceWidth, 3.0);
    EXPECT_EQ(state.Area, 6.0);
}

TEST(ComputeCurrent, ValuesStoredBeforeAFailingStepStayStored) {
    CalcState state = WithLayer(Layer::Outer);
    ComputeCurrent(state, kAt10, "1e200", "1e200");
    EXPECT_EQ(state.Thickness, 1e200);
    EXPECT_EQ(state.TraceWidth, 1e200);
    // The infinite area is stored before the overflow is reported.
    EXPECT_EQ(state.Area, std::numeric_limits<double>::infinity());

    // A fresh state keeps the infinite area from carrying over, so the 0 below shows that a
    // negative width is stored and then refused before the area is computed.
    state = WithLayer(Layer::Outer);
    ComputeCurrent(state, kAt10, "1.44", "-1");
    EXPECT_EQ(state.Thickness, 1.44);
    EXPECT_EQ(state.TraceWidth, -1.0);
    EXPECT_EQ(state.Area, 0.0);
}

TEST(ComputeCurrent, NegativeZeroIsAValidZero) {
    CalcState state = WithLayer(Layer::Inner);
    // Negative zero is not less than zero, so it is not refused as negative, and the result must
    // not show as -0.
    const auto outcome = ComputeCurrent(state, kAt10, "-0", "10");
    ASSERT_TRUE(std::holds_alternative<double>(outcome));
    EXPECT_EQ(FormatNumber(std::get<double>(outcome)), "0");
}

TEST(ComputeCurrent, TinyValuesUnderflowWithoutFault) {
    CalcState state = WithLayer(Layer::Inner);
    // The area would be 1e-600, which rounds to 0 in a double; unlike overflow, this is an
    // ordinary result.
    const auto outcome = ComputeCurrent(state, kAt10, "1e-300", "1e-300");
    ASSERT_TRUE(std::holds_alternative<double>(outcome));
    EXPECT_EQ(std::get<double>(outcome), 0.0);
}

// Choosing a layer or a rise computes nothing: area and current wait for ComputeCurrent.
TEST(Selection, StoresOnlyItsOwnValue) {
    CalcState state;
    SelectLayer(state, Layer::Inner);
    EXPECT_EQ(state.Coefficient, 0.024);
    SelectLayer(state, Layer::Outer);
    EXPECT_EQ(state.Coefficient, 0.048);
    SelectRise(state, Rise::Deg20);
    EXPECT_EQ(state.TempRise, 20.0);
    EXPECT_EQ(state.Current, 0.0);
    EXPECT_EQ(state.Area, 0.0);
}

} // namespace
} // namespace tracecurrent
