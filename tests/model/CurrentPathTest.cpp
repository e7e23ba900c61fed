#include "CurrentPath.h"

#include "ConductorFigures.h"
#include "NumberText.h"
#include "SignificantText.h"
#include "TraceDesign.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace tracecurrent {
namespace {

// 5 A from a 25 ℃ ambient, 10 ℃ allowed: an outer trace, a group of four vias, an inner trace
// and a narrow outer neck.
PathTexts ReferencePath() {
    return {.current = "5",
            .ambient = "25",
            .rise = "10",
            .dropLimit = "50mV",
            .elements = {TraceTexts(Layer::Outer, "100", "1oz", "50mm"),
                         ViaGroupTexts("0.3mm", "25um", "1.6mm", "4"),
                         TraceTexts(Layer::Inner, "150", "1oz", "30mm"),
                         TraceTexts(Layer::Outer, "20", "1oz", "2mm")},
            .board = {}};
}

// A failure is recorded without stopping the caller, which then gets an empty PathResult. Callers
// that index into the elements therefore assert their count first.
PathResult Computed(const PathTexts& texts) {
    const auto outcome = ComputePath(texts);
    if (const auto* failure = std::get_if<PathFailure>(&outcome)) {
        // GoogleTest's fatal assertions return without a value, so they cannot be used in a
        // function that returns a result; ADD_FAILURE can.
        ADD_FAILURE() << "failed: problem " << static_cast<int>(failure->problem);
        return {};
    }
    return std::get<PathResult>(outcome);
}

// The reference figures are given to four significant figures.
void ExpectFourFigures(double actual, double reference) {
    // The place value of the fourth significant figure. For 53.17 the logarithm floors to 1,
    // giving 10^-2 and a tolerance of 0.005; for 0.2952 it floors to -1, giving 10^-4 and 0.00005.
    // A reference of zero would leave no tolerance at all.
    const double lastPlace = std::pow(10.0, std::floor(std::log10(std::abs(reference))) - 3);
    EXPECT_NEAR(actual, reference, lastPlace / 2);
}

// Worked apart from the program: IPC-2152 by Brooks & Adam for the traces (1 oz = 35 µm),
// IPC-2221 with k = 0.024 on the barrel π·(d + t)·t for one via carrying 5 A / 4, and
// ρ = 1.7241e-8 Ω·m·(1 + 0.00393·(T − 20)) at each element's own temperature. Each holds for
// the element alone: a path of it alone, whose ends pass no heat, is uniform at exactly that.
struct ReferenceRow {
    // Zero-based position in ReferencePath's elements; only the printed row number counts from
    // one.
    std::size_t index;
    PathElementKind kind;
    // Measured above the 25 ℃ ambient, so the neck's 124.6 means 149.6 ℃, which is what puts it
    // over the board limit.
    double rise;           // ℃
    // For the vias this is the whole group in parallel, carrying the full 5 A: 0.2952 mΩ · 5 A =
    // 1.476 mV.
    double milliohms;      // of the element
    double millivolts;     // across it
    double milliwatts;     // in it
    // The outer trace has 2.54 mm · 0.035 mm = 0.0889 mm², so 5 A gives 56.24. A barrel has π ·
    // 0.325 · 0.025 = 0.02553 mm² and carries 1.25 A, which gives 48.97.
    double density;        // A/mm², in one barrel for the vias
    // For the vias this is the total of the group, four times the 0.951 A of one barrel.
    double allowedCurrent; // A at a 10 ℃ rise
    bool aboveBoardLimit;  // hotter than 130 ℃
    // Empty by default, which stands for an element inside its model's fitted ranges, so only a
    // row outside them has to spell this out.
    std::vector<RangeLimit> traceLimits = {};
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failing row would be shown as raw bytes.
void PrintTo(const ReferenceRow& row, std::ostream* os) {
    *os << "row " << row.index + 1;
}

class ReferencePathRows : public testing::TestWithParam<ReferenceRow> {};

TEST_P(ReferencePathRows, MatchTheWorkedFiguresAlone) {
    const ReferenceRow& row = GetParam();
    PathTexts alone = ReferencePath();
    alone.elements = {ReferencePath().elements.at(row.index)};
    const PathResult result = Computed(alone);
    const PathElementFigures& figures = result.elements.front();
    EXPECT_EQ(figures.kind, row.kind);
    ExpectFourFigures(figures.aloneRise, row.rise);
    EXPECT_NEAR(figures.rise, figures.aloneRise, 1e-12 * figures.aloneRise);
    // In the whole path its rise alone is the same.
    EXPECT_EQ(Computed(ReferencePath()).elements.at(row.index).aloneRise, figures.aloneRise);
    ASSERT_TRUE(figures.temperature);
    ExpectFourFigures(*figures.temperature, 25 + row.rise);
    EXPECT_FALSE(figures.melted);
    EXPECT_EQ(figures.aboveBoardLimit, row.aboveBoardLimit);
    ExpectFourFigures(figures.resistance * 1e3, row.milliohms);
    ExpectFourFigures(figures.drop * 1e3, row.millivolts);
    ExpectFourFigures(figures.loss * 1e3, row.milliwatts);
    ExpectFourFigures(figures.density, row.density);
    ExpectFourFigures(figures.allowedCurrent, row.allowedCurrent);
    // Each of them carries less than 5 A within 10 ℃.
    EXPECT_TRUE(figures.beyondAllowedRise);
    EXPECT_EQ(figures.traceLimits, row.traceLimits);
    EXPECT_TRUE(figures.viaLimits.empty());
}

// The neck's resistance can be followed by hand: 2 mm of 0.508 mm · 0.035 mm copper is 1.939 mΩ at
// 20 ℃, and at 149.6 ℃ the factor 1 + 0.00393 · 129.6 = 1.509 brings it to 2.927 mΩ.
INSTANTIATE_TEST_SUITE_P(Cases, ReferencePathRows,
                         testing::Values(ReferenceRow{0, PathElementKind::Trace, 19.58, 10.63,
                                                      53.17, 265.8, 56.24, 3.574, false},
                                         ReferenceRow{1, PathElementKind::Via, 18.61, 0.2952, 1.476,
                                                      7.381, 48.97, 3.805, false},
                                         ReferenceRow{2, PathElementKind::Trace, 10.56, 4.116,
                                                      20.58, 102.9, 37.50, 4.858, false},
                                         // Past IPC-2152's 100 ℃, and past what the board takes.
                                         ReferenceRow{3,
                                                      PathElementKind::Trace,
                                                      124.6,
                                                      2.927,
                                                      14.64,
                                                      73.18,
                                                      281.2,
                                                      1.416,
                                                      true,
                                                      {RangeLimit::RiseAbove}}));

TEST(ComputePath, ReferencePathTotals) {
    const PathResult result = Computed(ReferencePath());
    EXPECT_EQ(result.hottest, 3U);
    EXPECT_FALSE(result.withinRise);
    ASSERT_TRUE(result.dropLimit);
    EXPECT_DOUBLE_EQ(*result.dropLimit, 0.05);
    EXPECT_EQ(result.withinDrop, false);

    PathTexts noLimit = ReferencePath();
    noLimit.dropLimit = " ";
    EXPECT_FALSE(Computed(noLimit).withinDrop.has_value());
    PathTexts looseLimit = ReferencePath();
    looseLimit.dropLimit = "0.1V";
    EXPECT_EQ(Computed(looseLimit).withinDrop, true);
}

// The path carries what its weakest element carries: at that current the weakest element
// rises by exactly the allowed rise, and every other one by less.
struct WeakestCase {
    // Also used as the test's name suffix, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    std::vector<PathElementTexts> elements;
    // Zero-based index into this case's own elements, not into ReferencePath's.
    std::size_t weakest;
};

void PrintTo(const WeakestCase& c, std::ostream* os) {
    *os << c.name;
}

class PathAllowedCurrent : public testing::TestWithParam<WeakestCase> {};

// The first run, at 5 A, finds the allowed current; the second run carries exactly that current
// and checks the rises it causes.
TEST_P(PathAllowedCurrent, IsTheWeakestElements) {
    PathTexts texts = ReferencePath();
    texts.elements = GetParam().elements;
    const PathResult result = Computed(texts);
    ASSERT_EQ(result.elements.size(), texts.elements.size());
    // Compared exactly, because the path's figure is expected to be the weakest element's own
    // double with no further arithmetic on it.
    EXPECT_EQ(result.allowedCurrent, result.elements.at(GetParam().weakest).allowedCurrent);

    // ComputePath takes only texts, so the number goes through FormatNumber. The text must keep
    // enough digits for the rise to come back to 10 within 1e-9.
    texts.current = FormatNumber(result.allowedCurrent);
    const PathResult atAllowed = Computed(texts);
    ASSERT_EQ(atAllowed.elements.size(), texts.elements.size());
    for (std::size_t i = 0; i < atAllowed.elements.size(); ++i) {
        const double rise = atAllowed.elements[i].rise;
        if (i == GetParam().weakest) {
            EXPECT_NEAR(rise, 10, 1e-9) << "element " << i;
        } else {
            EXPECT_LT(rise, 10) << "element " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PathAllowedCurrent,
    testing::Values(WeakestCase{"NarrowNeckLast", ReferencePath().elements, 3},
                    WeakestCase{"OuterTraceFirst",
                                {TraceTexts(Layer::Outer, "100", "1oz", "50mm"),
                                 ViaGroupTexts("0.3mm", "25um", "1.6mm", "4"),
                                 TraceTexts(Layer::Inner, "150", "1oz", "30mm")},
                                0},
                    WeakestCase{"LoneVia",
                                {TraceTexts(Layer::Inner, "150", "1oz", "30mm"),
                                 ViaGroupTexts("0.3mm", "25um", "1.6mm", "1")},
                                1}),
    [](const testing::TestParamInfo<WeakestCase>& info) { return std::string(info.param.name); });

struct FailureCase {
    const char* name;
    PathTexts texts;
    // Compared as a whole, so members left at their defaults are part of the expectation too.
    PathFailure failure;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

// The elements stay valid, so a failure can only come from these four inputs. Passing an empty
// dropLimit sets no limit and adds no problem of its own.
PathTexts WithInputs(const char* current, const char* ambient, const char* rise,
                     const char* dropLimit) {
    PathTexts texts = ReferencePath();
    texts.current = current;
    texts.ambient = ambient;
    texts.rise = rise;
    texts.dropLimit = dropLimit;
    return texts;
}

PathTexts WithElement(std::size_t index, const PathElementTexts& element) {
    PathTexts texts = ReferencePath();
    texts.elements.at(index) = element;
    return texts;
}

PathTexts WithoutElements() {
    PathTexts texts = ReferencePath();
    texts.elements.clear();
    return texts;
}

// A thickness that cannot be read in row 3, and a width in row 4.
PathTexts TwoBadRows() {
    PathTexts texts = WithElement(2, TraceTexts(Layer::Inner, "150", "1oz 35um", "30mm"));
    // This row is bad as well, but the expected failure names only index 2, which pins down that
    // the earlier row is reported.
    texts.elements.at(3).width = "narrow";
    return texts;
}

// Leaves the element and field members at their defaults, so a failure that also pointed at an
// element would not compare equal.
PathFailure InputFailure(InputProblem problem, PathInput input,
                         const ConversionError& conversion = {}) {
    return {.problem = problem, .input = input, .conversion = conversion};
}

// The counterpart for one element's field; element is zero-based, so the via group is 1.
PathFailure FieldFailure(InputProblem problem, std::size_t element, PathField field,
                         const ConversionError& conversion = {}) {
    return {.problem = problem, .element = element, .field = field, .conversion = conversion};
}

class PathFailures : public testing::TestWithParam<FailureCase> {};

TEST_P(PathFailures, NameWhereAndWhy) {
    const auto outcome = ComputePath(GetParam().texts);
    ASSERT_TRUE(std::holds_alternative<PathFailure>(outcome));
    EXPECT_EQ(std::get<PathFailure>(outcome), GetParam().failure);
}

using enum InputProblem;
using enum ConversionProblem;

INSTANTIATE_TEST_SUITE_P(
    Cases, PathFailures,
    testing::Values(
        FailureCase{"CurrentUnreadable", WithInputs("5kg", "25", "10", ""),
                    InputFailure(Unreadable, PathInput::Current, {UnknownUnit, "kg"})},
        FailureCase{"ZeroCurrent", WithInputs("0A", "25", "10", ""),
                    InputFailure(NotPositive, PathInput::Current)},
        FailureCase{"AmbientUnreadable", WithInputs("5", "室温", "10", ""),
                    InputFailure(Unreadable, PathInput::Ambient, {NotANumber, "室温"})},
        FailureCase{"AmbientTooCold", WithInputs("5", "-300", "10", ""),
                    InputFailure(TooCold, PathInput::Ambient)},
        FailureCase{"RiseEmpty", WithInputs("5", "25", "", ""),
                    InputFailure(Unreadable, PathInput::Rise, {NotANumber, ""})},
        FailureCase{"NegativeRise", WithInputs("5", "25", "-10K", ""),
                    InputFailure(NotPositive, PathInput::Rise)},
        FailureCase{"DropLimitUnreadable", WithInputs("5", "25", "10", "50mA"),
                    InputFailure(Unreadable, PathInput::DropLimit, {UnknownUnit, "mA"})},
        FailureCase{"ZeroDropLimit", WithInputs("5", "25", "10", "0mV"),
                    InputFailure(NotPositive, PathInput::DropLimit)},
        // Written positive, but below the smallest double: too small, not zero.
        FailureCase{"TinyDropLimit", WithInputs("5", "25", "10", "1e-400mV"),
                    InputFailure(TooSmall, PathInput::DropLimit)},
        // The path's own inputs before any element, the first of them first.
        FailureCase{"InputsBeforeElements", WithInputs("x", "y", "10", ""),
                    InputFailure(Unreadable, PathInput::Current, {NotANumber, "x"})},
        FailureCase{"NoVias", WithElement(1, ViaGroupTexts("0.3mm", "25um", "1.6mm", "0")),
                    FieldFailure(NotPositive, 1, PathField::Count)},
        FailureCase{"HalfAVia", WithElement(1, ViaGroupTexts("0.3mm", "25um", "1.6mm", "2.5")),
                    FieldFailure(NotWhole, 1, PathField::Count)},
        FailureCase{"CountUnreadable",
                    WithElement(1, ViaGroupTexts("0.3mm", "25um", "1.6mm", "4x")),
                    FieldFailure(Unreadable, 1, PathField::Count, {UnknownUnit, "x"})},
        FailureCase{"PlatingNotPositive",
                    WithElement(1, ViaGroupTexts("0.3mm", "-25um", "1.6mm", "4")),
                    FieldFailure(NotPositive, 1, PathField::Plating)},
        FailureCase{"FirstBadRowNamed", TwoBadRows(),
                    FieldFailure(Unreadable, 2, PathField::Thickness, {TwoUnits, "35um"})},
        FailureCase{"EmptyPath", WithoutElements(), PathFailure{.emptyPath = true}},
        // The board's conditions after the path's inputs, before the elements.
        FailureCase{"BoardBeforeElements",
                    [] {
                        PathTexts texts = TwoBadRows();
                        texts.board.conductivity = "导热好";
                        return texts;
                    }(),
                    PathFailure{.problem = Unreadable,
                                .board = BoardFailure{Unreadable, BoardField::Conductivity,
                                                      {NotANumber, "导热好"}}}},
        // A trace a hair wide would rise past any temperature the doubles hold.
        FailureCase{"RiseBeyondTheDoubles",
                    WithElement(0, TraceTexts(Layer::Outer, "1e-300", "1oz", "50mm")),
                    PathFailure{.problem = OutOfReach, .element = 0}}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// A 1 mil trace at 20 A melts: it says so, gives no temperature, and every figure stays a
// number.
TEST(ComputePath, MeltingElementStaysFinite) {
    PathTexts texts = ReferencePath();
    texts.current = "20";
    texts.elements = {TraceTexts(Layer::Outer, "1", "1oz", "10mm")};
    const PathResult result = Computed(texts);
    ASSERT_EQ(result.elements.size(), 1U);
    const PathElementFigures& melted = result.elements.front();
    EXPECT_TRUE(melted.melted);
    EXPECT_FALSE(melted.temperature);
    // Both flags must be set even though there is no temperature to compare with a limit.
    EXPECT_TRUE(melted.aboveBoardLimit);
    EXPECT_TRUE(melted.beyondAllowedRise);
    for (const double figure : {melted.rise, melted.resistance, melted.drop, melted.loss,
                                melted.density, melted.allowedCurrent, result.resistance,
                                result.drop, result.loss, result.allowedCurrent}) {
        // Infinity would pass the check against zero below, so finiteness needs a check of its
        // own.
        EXPECT_TRUE(std::isfinite(figure));
        EXPECT_GT(figure, 0);
    }
    EXPECT_FALSE(result.withinRise);
}

// A long uniform trace cut into rows rises along them all by exactly what IPC-2152 gives it
// alone, on either layer, corrected for the board as the trace design window corrects it.
struct UniformCase {
    const char* name;
    Layer layer;
    BoardTexts board;
};

void PrintTo(const UniformCase& c, std::ostream* os) {
    *os << c.name;
}

class UniformPath : public testing::TestWithParam<UniformCase> {};

TEST_P(UniformPath, RisesAsIpc2152Alone) {
    const UniformCase& c = GetParam();
    PathTexts texts = ReferencePath();
    texts.board = c.board;
    texts.elements.assign(3, TraceTexts(c.layer, "20", "1oz", "200mm"));
    const PathResult result = Computed(texts);

    const auto inputs = ReadDesignInputs(Unknown::Rise, {.current = "5",
                                                         .thickness = "1oz",
                                                         .width = "20",
                                                         .rise = "",
                                                         .length = "",
                                                         .ambient = "25",
                                                         .board = c.board});
    ASSERT_TRUE(std::holds_alternative<DesignInputs>(inputs));
    const auto design = ComputeDesign(std::get<DesignInputs>(inputs));
    ASSERT_TRUE(std::holds_alternative<DesignResult>(design));
    const auto& designed = std::get<DesignResult>(design);
    const double sized = designed.boardCorrection
                             ? designed.boardCorrection->cell(c.layer).point.rise
                             : designed.cell(TraceModel::Ipc2152, c.layer).point.rise;
    for (const PathElementFigures& element : result.elements) {
        EXPECT_EQ(element.aloneRise, sized);
        EXPECT_NEAR(element.rise, sized, 1e-9 * sized);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UniformPath,
    testing::Values(UniformCase{"Outer", Layer::Outer, {}}, UniformCase{"Inner", Layer::Inner, {}},
                    UniformCase{"OuterOnBoard", Layer::Outer, {"1.6mm", "0.2mm", "0.3"}},
                    UniformCase{"InnerOnBoard", Layer::Inner, {"62mil", "", "0.2"}}),
    [](const testing::TestParamInfo<UniformCase>& info) { return std::string(info.param.name); });

// A neck between two 100 mil traces 50 mm long, all 1 oz outer.
PathTexts NeckDown(const char* current, const char* width = "20", const char* length = "2mm") {
    PathTexts texts = ReferencePath();
    texts.current = current;
    texts.elements = {TraceTexts(Layer::Outer, "100", "1oz", "50mm"),
                      TraceTexts(Layer::Outer, width, "1oz", length),
                      TraceTexts(Layer::Outer, "100", "1oz", "50mm")};
    return texts;
}

// At 10 A a 5 mil neck 10 mm long melts; the wide traces beside it do not.
PathTexts MeltingNeck() {
    return NeckDown("10", "5", "10mm");
}

// A 20 mil neck 2 mm long between 100 mil traces, 1 oz outer at 5 A: a 3-D finite-element
// model of the board puts its peak at 28.2 ℃, where the neck alone would rise by 124.6 ℃;
// the wide traces stay near their own 19.58 ℃ away from it.
TEST(ComputePath, NeckDownIsCooledByItsNeighbours) {
    const PathResult result = Computed(NeckDown("5"));
    const PathElementFigures& neck = result.elements.at(1);
    EXPECT_NEAR(neck.rise, 28.2, 2.82);
    EXPECT_NEAR(neck.peakMillimetres, 1, 1e-6);
    ExpectFourFigures(neck.aloneRise, 124.6);
    EXPECT_EQ(result.hottest, 1U);
    ASSERT_FALSE(result.profile.empty());
    for (const PathProfilePoint& end : {result.profile.front(), result.profile.back()}) {
        EXPECT_NEAR(end.rise, 19.58, 0.2);
    }
    EXPECT_NEAR(result.profile.back().fromSourceMillimetres, 102, 1e-9);
}

// Between hot outer traces and vias an inner trace runs warmer than alone, and vias joined to
// wide copper cooler; every rise stays between the least and the largest alone.
TEST(ComputePath, NeighboursWarmAndCool) {
    PathTexts texts = ReferencePath();
    texts.elements = {TraceTexts(Layer::Outer, "100", "1oz", "50mm"),
                      ViaGroupTexts("0.3mm", "25um", "1.6mm", "4"),
                      TraceTexts(Layer::Inner, "150", "1oz", "30mm"),
                      ViaGroupTexts("0.3mm", "25um", "1.6mm", "4"),
                      TraceTexts(Layer::Outer, "100", "1oz", "50mm")};
    const PathResult result = Computed(texts);
    const auto& elements = result.elements;
    EXPECT_GT(elements.at(2).rise, elements.at(2).aloneRise + 1);
    for (const std::size_t via : {1U, 3U}) {
        EXPECT_LT(elements.at(via).rise, elements.at(via).aloneRise - 1);
    }
    for (const PathProfilePoint& point : result.profile) {
        EXPECT_GE(point.rise, elements.at(2).aloneRise);
        EXPECT_LE(point.rise, elements.at(0).aloneRise);
    }
}

// What the profile is sampled at and a melting element's resistance integrated over changes
// no figure shown when it is halved.
TEST(ComputePath, HalvedSamplingShowsTheSameFigures) {
    for (const PathTexts& texts : {ReferencePath(), MeltingNeck()}) {
        const PathResult fine = Computed(texts);
        const auto coarse = std::get<PathResult>(ComputePath(texts, {17, 513}));
        ASSERT_EQ(fine.elements.size(), coarse.elements.size());
        for (std::size_t i = 0; i < fine.elements.size(); ++i) {
            const PathElementFigures& a = fine.elements[i];
            const PathElementFigures& b = coarse.elements[i];
            for (const auto& [x, y] : {std::pair{a.rise, b.rise},
                                       {a.resistance, b.resistance},
                                       {a.loss, b.loss},
                                       {a.allowedCurrent, b.allowedCurrent}}) {
                EXPECT_EQ(FormatSignificant(x), FormatSignificant(y)) << "element " << i;
            }
        }
    }
}

// A neck that melts in the path is said to melt; its resistance is taken at most at the
// melting point, at least at the ambient.
TEST(ComputePath, MeltingNeckIsNotTakenPastMelting) {
    const PathResult result = Computed(MeltingNeck());
    const PathElementFigures& neck = result.elements.at(1);
    ASSERT_TRUE(neck.melted);
    EXPECT_FALSE(neck.temperature);
    EXPECT_FALSE(result.elements.front().melted);
    EXPECT_TRUE(result.melted);
    const double perLength = 10e-3 / (0.127e-3 * 35e-6);
    const auto atTemperature = [perLength](double celsius) {
        return kCopperResistivityAt20 * (1 + kCopperTemperatureCoefficient * (celsius - 20)) *
               perLength;
    };
    EXPECT_LE(neck.resistance, atTemperature(kCopperMeltingPoint));
    EXPECT_GT(neck.resistance, atTemperature(25));
}

} // namespace
} // namespace tracecurrent
