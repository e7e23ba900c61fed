#include "TraceDesign.h"
#include "ConductorFigures.h"
#include "SizeText.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace tracecurrent {
namespace {

constexpr double kOunce = 1.3779527559055118; // 35 µm = 35 / 25.4 mil

// What the window starts with.
DesignTexts Defaults() {
    return {"1", "1oz", "10", "10", "", "25"};
}

DesignInputs Read(Unknown unknown, const DesignTexts& texts) {
    const auto outcome = ReadDesignInputs(unknown, texts);
    EXPECT_TRUE(std::holds_alternative<DesignInputs>(outcome));
    return std::get<DesignInputs>(outcome);
}

DesignFailure FailureOf(Unknown unknown, const DesignTexts& texts) {
    const auto outcome = ReadDesignInputs(unknown, texts);
    EXPECT_TRUE(std::holds_alternative<DesignFailure>(outcome));
    return std::get<DesignFailure>(outcome);
}

TEST(ReadDesignInputs, ReadsEveryFieldButTheSolvedOne) {
    DesignTexts texts{"3A", "1oz", "0.5mm", "10℃", "2in", "-40°C"};
    const DesignInputs inputs = Read(Unknown::Current, texts);
    EXPECT_EQ(inputs.unknown, Unknown::Current);
    EXPECT_EQ(inputs.given.current, 0); // not read
    EXPECT_EQ(inputs.given.thicknessMils, kOunce);
    EXPECT_EQ(inputs.given.widthMils,
              std::get<Size>(ReadSize("0.5mm", Dimension::TraceWidth)).mils);
    EXPECT_EQ(inputs.given.rise, 10);
    EXPECT_EQ(inputs.lengthMils, 2000);
    EXPECT_EQ(inputs.ambient, -40);

    // Whatever the solved field holds, it is not read.
    for (const auto& [unknown, field] : {std::pair{Unknown::Current, &DesignTexts::current},
                                         std::pair{Unknown::Width, &DesignTexts::width},
                                         std::pair{Unknown::Rise, &DesignTexts::rise}}) {
        DesignTexts withGarbage = Defaults();
        withGarbage.*field = "？？";
        EXPECT_TRUE(std::holds_alternative<DesignInputs>(ReadDesignInputs(unknown, withGarbage)));
    }
}

TEST(ReadDesignInputs, EmptyLengthMeansNone) {
    DesignTexts texts = Defaults();
    for (const char* none : {"", "  ", "\t", "　"}) {
        texts.length = none;
        EXPECT_FALSE(Read(Unknown::Width, texts).lengthMils);
    }
}

// A length takes what a width takes, and centimetres and metres too.
TEST(ReadDesignInputs, LengthInAnyUnitOfLength) {
    DesignTexts texts = Defaults();
    for (const auto& [typed, mils] :
         {std::pair{"2in", 2000.0}, std::pair{"50.8 mm", 2000.0}, std::pair{"5.08cm", 2000.0},
          std::pair{"0.0508米", 2000.0}, std::pair{"1m", 39370.07874015748}}) {
        texts.length = typed;
        EXPECT_EQ(Read(Unknown::Width, texts).lengthMils, mils) << typed;
    }
}

struct InputFailureCase {
    const char* name;
    DesignTexts texts;
    DesignFailure failure;
};

void PrintTo(const InputFailureCase& c, std::ostream* os) {
    *os << c.name;
}

class InputFailures : public testing::TestWithParam<InputFailureCase> {};

TEST_P(InputFailures, NameTheFieldAndWhy) {
    EXPECT_EQ(FailureOf(Unknown::Width, GetParam().texts), GetParam().failure);
}

using enum InputProblem;
using enum DesignField;

INSTANTIATE_TEST_SUITE_P(
    Cases, InputFailures,
    testing::Values(
        InputFailureCase{"CurrentUnreadable",
                         {"3kg", "1oz", "", "10", "", "25"},
                         {Unreadable, Current, {ConversionProblem::UnknownUnit, "kg"}}},
        InputFailureCase{"ZeroCurrent", {"0mA", "1oz", "", "10", "", "25"}, {NotPositive, Current}},
        InputFailureCase{
            "NegativeCurrent", {"-1", "1oz", "", "10", "", "25"}, {NotPositive, Current}},
        InputFailureCase{"ThicknessUnreadable",
                         {"1", "", "", "10", "", "25"},
                         {Unreadable, Thickness, {ConversionProblem::NotANumber, ""}}},
        InputFailureCase{
            "ZeroThickness", {"1", "0oz", "", "10", "", "25"}, {NotPositive, Thickness}},
        InputFailureCase{"ZeroRise", {"1", "1oz", "", "0℃", "", "25"}, {NotPositive, Rise}},
        InputFailureCase{"RiseUnreadable",
                         {"1", "1oz", "", "10F", "", "25"},
                         {Unreadable, Rise, {ConversionProblem::UnknownUnit, "F"}}},
        InputFailureCase{"CommaInCurrent",
                         {"1，5", "1oz", "", "10", "", "25"},
                         {Unreadable, Current, {ConversionProblem::CommaInNumber, "1，5"}}},
        InputFailureCase{"AmbientInKelvin",
                         {"1", "1oz", "", "10K", "", "298Ｋ"},
                         {Unreadable, Ambient, {ConversionProblem::KelvinTemperature, "Ｋ"}}},
        // Written positive but rounding to nothing is too small, not zero or negative.
        InputFailureCase{"TinyCurrent", {"1e-400", "1oz", "", "10", "", "25"}, {TooSmall, Current}},
        InputFailureCase{
            "TinyThickness", {"1", "+5e-400mm", "", "10", "", "25"}, {TooSmall, Thickness}},
        InputFailureCase{"TinyRise", {"1", "1oz", "", "0.1e-399K", "", "25"}, {TooSmall, Rise}},
        InputFailureCase{
            "TinyLength", {"1", "1oz", "", "10", "１ｅ－４００ｍ", "25"}, {TooSmall, Length}},
        InputFailureCase{
            "NegativeTiny", {"-1e-400", "1oz", "", "10", "", "25"}, {NotPositive, Current}},
        InputFailureCase{
            "ZeroWithExponent", {"0e5", "1oz", "", "10", "", "25"}, {NotPositive, Current}},
        InputFailureCase{
            "ZeroPointZero", {"1", "0.000mm", "", "10", "", "25"}, {NotPositive, Thickness}},
        InputFailureCase{"LengthInOunces",
                         {"1", "1oz", "", "10", "1oz", "25"},
                         {Unreadable, Length, {ConversionProblem::OunceInWidth, "oz"}}},
        InputFailureCase{
            "NegativeLength", {"1", "1oz", "", "10", "-5mm", "25"}, {NotPositive, Length}},
        InputFailureCase{"AmbientUnreadable",
                         {"1", "1oz", "", "10", "", "室温"},
                         {Unreadable, Ambient, {ConversionProblem::NotANumber, "室温"}}},
        InputFailureCase{"AmbientEmpty",
                         {"1", "1oz", "", "10", "", ""},
                         {Unreadable, Ambient, {ConversionProblem::NotANumber, ""}}},
        InputFailureCase{"TooCold", {"1", "1oz", "", "10", "", "-234.5"}, {TooCold, Ambient}},
        // Copper melts at 1084 ℃: nothing is left to carry a current.
        InputFailureCase{"AtMeltingPoint", {"1", "1oz", "", "10", "", "1084"}, {TooHot, Ambient}},
        InputFailureCase{
            "FarAboveMeltingPoint", {"1", "1oz", "", "10", "", "1e6"}, {TooHot, Ambient}},
        // The first bad field in the window's order is the one told.
        InputFailureCase{"FirstOfSeveral",
                         {"x", "y", "", "z", "", ""},
                         {Unreadable, Current, {ConversionProblem::NotANumber, "x"}}}),
    [](const testing::TestParamInfo<InputFailureCase>& info) {
        return std::string(info.param.name);
    });

TEST(ReadDesignInputs, AmbientJustInsideItsLimits) {
    DesignTexts texts = Defaults();
    texts.ambient = "-234.45";
    EXPECT_EQ(Read(Unknown::Width, texts).ambient, -234.45);
    texts.ambient = "1083.99";
    EXPECT_EQ(Read(Unknown::Width, texts).ambient, 1083.99);
    EXPECT_NEAR(ResistanceVanishesAt(), -234.4529262086514, 1e-12);
}

// 3 A on 1 oz outer copper at 10 ℃: the widths of the three models side by side.
TEST(ComputeDesign, GivesEveryModelOnBothLayers) {
    DesignTexts texts = Defaults();
    texts.current = "3A";
    texts.length = "1in";
    const auto outcome = ComputeDesign(Read(Unknown::Width, texts));
    ASSERT_TRUE(std::holds_alternative<DesignResult>(outcome));
    const auto& result = std::get<DesignResult>(outcome);
    EXPECT_NEAR(result.cell(TraceModel::MainWindowFormula, Layer::Outer).point.widthMils,
                46.6235883254, 1e-8);
    EXPECT_NEAR(result.cell(TraceModel::Ipc2221, Layer::Outer).point.widthMils, 53.8201627275,
                1e-8);
    EXPECT_NEAR(result.cell(TraceModel::Ipc2152, Layer::Outer).point.widthMils, 73.7685909819,
                1e-8);
    EXPECT_NEAR(result.cell(TraceModel::Ipc2152, Layer::Inner).point.widthMils, 65.2343811533,
                1e-8);
    for (const TraceModel model : kTraceModels) {
        for (const Layer layer : kTraceLayers) {
            const DesignCell& cell = result.cell(model, layer);
            EXPECT_EQ(cell.point.current, 3);
            EXPECT_EQ(cell.point.rise, 10);
            EXPECT_EQ(cell.point.thicknessMils, kOunce);
            EXPECT_EQ(cell.exceeded, LimitsExceeded(model, layer, cell.point));
            EXPECT_EQ(cell.figures.temperature, 35);
            ASSERT_TRUE(cell.figures.resistance);
            // The same copper at the same temperature: resistance goes as 1/W.
            EXPECT_NEAR(*cell.figures.resistance * cell.point.widthMils, 0.052163877 * 10, 1e-9);
        }
    }
}

// Solving for the rise, each cell runs at a temperature of its own.
TEST(ComputeDesign, EachCellAtItsOwnTemperature) {
    const auto outcome = ComputeDesign(Read(Unknown::Rise, Defaults()));
    ASSERT_TRUE(std::holds_alternative<DesignResult>(outcome));
    const auto& result = std::get<DesignResult>(outcome);
    for (const TraceModel model : kTraceModels) {
        for (const Layer layer : kTraceLayers) {
            const DesignCell& cell = result.cell(model, layer);
            EXPECT_EQ(cell.figures.temperature, 25 + cell.point.rise);
            EXPECT_FALSE(cell.figures.resistance);
        }
    }
    EXPECT_GT(result.cell(TraceModel::MainWindowFormula, Layer::Inner).point.rise,
              result.cell(TraceModel::MainWindowFormula, Layer::Outer).point.rise);
}

// An answer, or a figure from it, that no double holds fails the whole computation, naming
// the first model and layer it happens to.
TEST(ComputeDesign, FailsWhereNoAnswerFits) {
    DesignTexts texts = Defaults();
    texts.current = "1e200";
    auto outcome = ComputeDesign(Read(Unknown::Rise, texts));
    ASSERT_TRUE(std::holds_alternative<DesignFailure>(outcome));
    EXPECT_EQ(
        std::get<DesignFailure>(outcome),
        (DesignFailure{OutOfReach, Current, {}, TraceModel::MainWindowFormula, Layer::Outer}));

    texts = Defaults();
    texts.current = "1e12";
    texts.length = "1e305in"; // the loss overflows
    outcome = ComputeDesign(Read(Unknown::Width, texts));
    ASSERT_TRUE(std::holds_alternative<DesignFailure>(outcome));
    EXPECT_EQ(std::get<DesignFailure>(outcome).problem, OutOfReach);
}

// IPC-2152 corrected for the board, worked from the fits apart from the program: 1 oz copper,
// 10 ℃ unless solved for, 25 ℃ around, 1 inch long. The factors, the base fit's answer and
// the corrected one; a width is the base fit's times M, a current or rise the base fit's at
// the width divided by M.
struct CorrectionCase {
    const char* name;
    Unknown unknown;
    Layer layer;
    DesignTexts texts;
    std::array<double, 3> factors; // M_b, M_p, M_k
    double product;
    double uncorrected;
    double corrected;
};

void PrintTo(const CorrectionCase& c, std::ostream* os) {
    *os << c.name;
}

class BoardCorrections : public testing::TestWithParam<CorrectionCase> {};

TEST_P(BoardCorrections, MatchTheWorkedFigures) {
    const CorrectionCase& c = GetParam();
    const DesignInputs inputs = Read(c.unknown, c.texts);
    const auto outcome = ComputeDesign(inputs);
    ASSERT_TRUE(std::holds_alternative<DesignResult>(outcome));
    const auto& result = std::get<DesignResult>(outcome);
    const auto near = [](double expected) { return 1e-9 * expected; };
    EXPECT_NEAR(AnswerOf(c.unknown, result.cell(TraceModel::Ipc2152, c.layer).point), c.uncorrected,
                near(c.uncorrected));

    ASSERT_TRUE(result.boardCorrection);
    const BoardFactors& factors = result.boardCorrection->factors;
    EXPECT_NEAR(factors.thickness.value, c.factors[0], 1e-12);
    EXPECT_NEAR(factors.plane.value, c.factors[1], 1e-12);
    EXPECT_NEAR(factors.material.value, c.factors[2], 1e-12);
    EXPECT_NEAR(factors.product(), c.product, 1e-12);
    for (const BoardField field :
         {BoardField::Thickness, BoardField::PlaneDistance, BoardField::Conductivity}) {
        EXPECT_FALSE(factors.of(field).beyondChart);
    }

    const DesignCell& cell = result.boardCorrection->cell(c.layer);
    EXPECT_NEAR(AnswerOf(c.unknown, cell.point), c.corrected, near(c.corrected));
    // The other quantities are the ones given: the trace's own width, not the base fit's.
    for (const Unknown other : {Unknown::Width, Unknown::Current, Unknown::Rise}) {
        if (other != c.unknown) {
            EXPECT_EQ(AnswerOf(other, cell.point), AnswerOf(other, inputs.given));
        }
    }
    EXPECT_EQ(cell.point.thicknessMils, kOunce);
    // At the corrected point: 0.04926 Ω per inch of 10 mil at 20 ℃, as 1/W, warmer by α.
    EXPECT_EQ(cell.figures.temperature, 25 + cell.point.rise);
    ASSERT_TRUE(cell.figures.resistance);
    const double resistance =
        0.04926 * (10 / cell.point.widthMils) * (1 + 0.00393 * (cell.figures.temperature - 20));
    EXPECT_NEAR(*cell.figures.resistance, resistance, 1e-12 * resistance);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoardCorrections,
    testing::Values(
        // A 1.6 mm board, a plane 0.2 mm away, 0.2 W/(m·K): M = 0.4834.
        CorrectionCase{"Width10AOuter",
                       Unknown::Width,
                       Layer::Outer,
                       {"10", "1oz", "", "10", "1in", "25", {"1.6mm", "0.2mm", "0.2"}},
                       {1.091996798192357, 0.4291534546953543, 1.0316080091064483},
                       0.4834467924730488,
                       598.7228428078494,
                       289.45063793580016},
        CorrectionCase{"Width10AInner",
                       Unknown::Width,
                       Layer::Inner,
                       {"10", "1oz", "", "10", "1in", "25", {"1.6mm", "0.2mm", "0.2"}},
                       {1.091996798192357, 0.4291534546953543, 1.0316080091064483},
                       0.4834467924730488,
                       521.9522129095848,
                       252.33612315534862},
        CorrectionCase{"Width3AOuter",
                       Unknown::Width,
                       Layer::Outer,
                       {"3A", "1oz", "", "10", "1in", "25", {"1.6 mm", "0.2mm", "0.2W/mK"}},
                       {1.091996798192357, 0.4291534546953543, 1.0316080091064483},
                       0.4834467924730488,
                       73.76859098188305,
                       35.66318869544763},
        CorrectionCase{"Width3AInner",
                       Unknown::Width,
                       Layer::Inner,
                       {"3A", "1oz", "", "10", "1in", "25", {"1.6mm", "0.2mm", "0.2"}},
                       {1.091996798192357, 0.4291534546953543, 1.0316080091064483},
                       0.4834467924730488,
                       65.23438115331597,
                       31.537352327534908},
        // No plane: the same board and material widen the trace, M = 1.127.
        CorrectionCase{"Width10AOuterNoPlane",
                       Unknown::Width,
                       Layer::Outer,
                       {"10", "1oz", "", "10", "1in", "25", {"1.6mm", "", "0.2"}},
                       {1.091996798192357, 1, 1.0316080091064483},
                       1.1265126429338335,
                       598.7228428078494,
                       674.4688520363285},
        // A 62 mil board, a plane 20 mil away, 0.2 W/(m·K): M = 0.5325.
        CorrectionCase{"CurrentFor100MilOuter",
                       Unknown::Current,
                       Layer::Outer,
                       {"", "1oz", "100", "10", "1in", "25", {"62", "20mil", "0.2 W/(m·K)"}},
                       {1.1051644540082572, 0.467106164052, 1.0316080091064483},
                       0.53254610376123,
                       3.5735112111933756,
                       5.1338095351803705},
        CorrectionCase{"RiseAt5AOuter",
                       Unknown::Rise,
                       Layer::Outer,
                       {"5", "1oz", "100", "", "1in", "25", {"62", "20", "0.2"}},
                       {1.1051644540082572, 0.467106164052, 1.0316080091064483},
                       0.53254610376123,
                       19.577160925419822,
                       9.485506022979374}),
    [](const testing::TestParamInfo<CorrectionCase>& info) {
        return std::string(info.param.name);
    });

// Blank conditions are none: no corrected cell. Conditions given leave the other cells as
// they are.
TEST(ComputeDesign, ConditionsTouchOnlyTheCorrectedCells) {
    DesignTexts texts = Defaults();
    texts.length = "1in";
    texts.board = {" ", "", "　"};
    const DesignInputs plain = Read(Unknown::Width, texts);
    EXPECT_FALSE(plain.board);
    const auto plainOutcome = ComputeDesign(plain);
    ASSERT_TRUE(std::holds_alternative<DesignResult>(plainOutcome));
    const auto& without = std::get<DesignResult>(plainOutcome);
    EXPECT_FALSE(without.boardCorrection);

    texts.board = {"1.6mm", "0.2mm", "0.2"};
    const auto outcome = ComputeDesign(Read(Unknown::Width, texts));
    ASSERT_TRUE(std::holds_alternative<DesignResult>(outcome));
    const auto& with = std::get<DesignResult>(outcome);
    ASSERT_TRUE(with.boardCorrection);
    for (const TraceModel model : kTraceModels) {
        for (const Layer layer : kTraceLayers) {
            const DesignCell& before = without.cell(model, layer);
            const DesignCell& after = with.cell(model, layer);
            EXPECT_EQ(after.point.widthMils, before.point.widthMils);
            EXPECT_EQ(after.exceeded, before.exceeded);
            EXPECT_EQ(after.figures.resistance, before.figures.resistance);
        }
    }
}

// The fitted range is checked at the base fit's point, and the corrected current can leave it
// where the uncorrected one does not: 25 A in 2946 mil of outer copper becomes 35.9 A with
// M = 0.5325, beyond the fit's 30 A.
TEST(ComputeDesign, CorrectedCellCheckedAgainstTheFittedRange) {
    const DesignTexts texts{"", "1oz", "2946.425118160065", "10", "", "25", {"62", "20", "0.2"}};
    const auto outcome = ComputeDesign(Read(Unknown::Current, texts));
    ASSERT_TRUE(std::holds_alternative<DesignResult>(outcome));
    const auto& result = std::get<DesignResult>(outcome);
    EXPECT_NEAR(result.cell(TraceModel::Ipc2152, Layer::Outer).point.current, 25, 1e-9);
    EXPECT_TRUE(result.cell(TraceModel::Ipc2152, Layer::Outer).exceeded.empty());
    const DesignCell& corrected = result.boardCorrection->cell(Layer::Outer);
    EXPECT_NEAR(corrected.point.current, 35.91572288271857, 1e-9);
    EXPECT_EQ(corrected.exceeded, std::vector{RangeLimit::CurrentAbove});
}

// The board conditions are read after the fields; the first failure is the one told.
TEST(ReadDesignInputs, BoardConditionsAfterTheFields) {
    DesignTexts texts = Defaults();
    texts.board = {"1.6mm", "0.2mm", "5 W/mK"};
    EXPECT_EQ(std::get<BoardFailure>(ReadDesignInputs(Unknown::Width, texts)),
              (BoardFailure{InputProblem::BeyondModel, BoardField::Conductivity}));
    texts.current = "0";
    EXPECT_EQ(std::get<DesignFailure>(ReadDesignInputs(Unknown::Width, texts)),
              (DesignFailure{NotPositive, Current}));

    texts = Defaults();
    texts.board = {"", "8", ""};
    const DesignInputs inputs = Read(Unknown::Width, texts);
    ASSERT_TRUE(inputs.board);
    EXPECT_EQ(*inputs.board, (BoardConditions{std::nullopt, 8.0, std::nullopt}));
}

// A corrected answer no double holds fails the whole computation, naming the corrected cell:
// a board thick enough leaves M so small that the base fit's width W/M overflows.
TEST(ComputeDesign, FailsWhereNoCorrectedAnswerFits) {
    DesignTexts texts = Defaults();
    texts.width = "1e100";
    texts.board.thickness = "1e300in";
    const auto outcome = ComputeDesign(Read(Unknown::Current, texts));
    ASSERT_TRUE(std::holds_alternative<DesignFailure>(outcome));
    EXPECT_EQ(std::get<DesignFailure>(outcome), (DesignFailure{.problem = OutOfReach,
                                                               .model = TraceModel::Ipc2152,
                                                               .layer = Layer::Outer,
                                                               .boardCorrected = true}));
}

// 2 A in 10 mil of 1 oz copper, 1 inch long, 10 ℃ over 25 ℃: the cross-section is
// 0.254 mm × 0.035 mm = 0.00889 mm², so 224.97 A/mm²; at 20 ℃ the resistance is
// 1.7241e-8 Ω·m × 0.0254 m / 8.89e-9 m² = 0.04926 Ω, and at 35 ℃ it is
// 1 + 0.00393 × 15 = 1.05895 times that, 0.052163877 Ω; the drop is 2 A × R, the loss 4 A² × R.
TEST(ConductorFigures, WorkedByHand) {
    const auto figures = FiguresOf({2, 10, kOunce, 10}, 25, 1000);
    ASSERT_TRUE(figures);
    EXPECT_EQ(figures->temperature, 35);
    EXPECT_NEAR(figures->density, 224.97187851518564, 1e-10);
    ASSERT_TRUE(figures->resistance && figures->drop && figures->loss);
    EXPECT_NEAR(*figures->resistance, 0.052163877, 1e-15);
    EXPECT_NEAR(*figures->drop, 0.104327754, 1e-15);
    EXPECT_NEAR(*figures->loss, 0.208655508, 1e-15);

    const auto at20 = FiguresOf({2, 10, kOunce, 10}, 10, 1000);
    ASSERT_TRUE(at20 && at20->resistance);
    EXPECT_NEAR(*at20->resistance, 0.04926, 1e-15);
}

// A conductor up to the board's limit is not flagged; one a hair hotter is, and its figures are
// computed all the same.
TEST(ConductorFigures, FlagsATraceHotterThanTheBoardTakes) {
    struct Case {
        double ambient;
        double rise;
        bool above;
    };
    for (const auto [ambient, rise, above] :
         {Case{25, 10, false}, Case{30, 100, false}, Case{-20, 150, false},
          Case{0, std::nextafter(130.0, 200.0), true}, Case{30, 100.001, true},
          Case{131, 1, true}}) {
        const auto figures = FiguresOf({2, 10, kOunce, rise}, ambient, 1000);
        ASSERT_TRUE(figures && figures->resistance);
        EXPECT_EQ(figures->temperature, ambient + rise);
        EXPECT_EQ(figures->aboveBoardLimit, above) << ambient << " + " << rise;
    }
}

// Copper melts at 1084 ℃: a conductor that hot is said to melt, not to run at a temperature.
TEST(ConductorFigures, MeltsAtCoppersMeltingPoint) {
    struct Case {
        double ambient;
        double rise;
        bool melted;
    };
    for (const auto [ambient, rise, melted] : {Case{25, 1000, false}, Case{84, 999.999, false},
                                               Case{84, 1000, true}, Case{25, 2470, true}}) {
        const auto figures = FiguresOf({5, 10, kOunce, rise}, ambient, 1000);
        ASSERT_TRUE(figures);
        EXPECT_EQ(figures->melted, melted) << ambient << " + " << rise;
    }
}

TEST(ConductorFigures, NoLengthNoResistance) {
    const auto figures = FiguresOf({2, 10, kOunce, 10}, 25, std::nullopt);
    ASSERT_TRUE(figures);
    EXPECT_FALSE(figures->resistance);
    EXPECT_FALSE(figures->drop);
    EXPECT_FALSE(figures->loss);
}

TEST(ConductorFigures, NothingBeyondTheDoubles) {
    constexpr double huge = std::numeric_limits<double>::max();
    EXPECT_TRUE(FiguresOf({2, 10, kOunce, 10}, 25, huge));
    EXPECT_FALSE(FiguresOf({1e10, 10, kOunce, 10}, 25, huge));
    EXPECT_FALSE(FiguresOf({huge, 10, kOunce, 10}, 25, std::nullopt));
    EXPECT_FALSE(FiguresOf({2, 10, kOunce, huge}, huge, std::nullopt));
    EXPECT_FALSE(FiguresOf({2, 1e-200, 1e-200, 10}, 25, std::nullopt));
    // A trace colder than where the linear law leaves copper no resistance.
    EXPECT_FALSE(FiguresOf({2, 10, kOunce, 1}, -300, 1000));
}

} // namespace
} // namespace tracecurrent
