#include "DesignCurves.h"

#include "ComputedDesign.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

namespace tracecurrent {
namespace {

const DesignCurve& CurveOf(const std::vector<DesignCurve>& curves, TraceModel model, Layer layer,
                           bool corrected = false) {
    const auto found = std::find_if(curves.begin(), curves.end(), [&](const DesignCurve& c) {
        return c.model == model && c.layer == layer && c.boardCorrected == corrected;
    });
    EXPECT_NE(found, curves.end());
    return *found;
}

// Each curve runs through its cell's solved point exactly, in every direction and with the
// board's correction, and runs along the charted span in order.
class CurvesThroughTheirCells : public testing::TestWithParam<Unknown> {};

TEST_P(CurvesThroughTheirCells, OnBothLayersOfEveryRow) {
    DesignTexts texts{"3A", "1oz", "100", "10", "", "25"};
    texts.board = {"1.6mm", "0.2mm", "0.2"};
    const DesignResult result = Computed(GetParam(), texts);
    const CurveAxes axes = CurveAxesOf(GetParam());
    const std::vector<DesignCurve> curves = DesignCurves(result);
    ASSERT_EQ(curves.size(), 8U);
    const CurveSpan span = ChartedSpan(result);
    for (const DesignCurve& curve : curves) {
        const DesignCell& cell = curve.boardCorrected ? result.boardCorrection->cell(curve.layer)
                                                      : result.cell(curve.model, curve.layer);
        const auto at =
            std::find_if(curve.points.begin(), curve.points.end(), [&](const TracePoint& p) {
                return AlongOf(axes, p) == AlongOf(axes, cell.point);
            });
        ASSERT_NE(at, curve.points.end());
        EXPECT_EQ(DrawnOf(axes, *at), DrawnOf(axes, cell.point));
        EXPECT_TRUE(std::is_sorted(curve.points.begin(), curve.points.end(),
                                   [&](const TracePoint& a, const TracePoint& b) {
                                       return AlongOf(axes, a) < AlongOf(axes, b);
                                   }));
        EXPECT_LE(AlongOf(axes, curve.points.front()), span.low * (1 + 1e-12));
        EXPECT_GE(AlongOf(axes, curve.points.back()), span.high * (1 - 1e-12));
    }
}

INSTANTIATE_TEST_SUITE_P(Directions, CurvesThroughTheirCells,
                         testing::Values(Unknown::Width, Unknown::Current, Unknown::Rise));

// Solving for the rise, each line is the model's rise against the current through the answer,
// at the width and copper given: a fifth to five times 3 A on 100 mil of 1 oz, IPC-2152's rise
// rising with the square of the current outside (ΔT = 215.3·I²·W^−1.15·T^−1, 7.048 ℃ at 3 A),
// the corrected one at the trace's own width. At one width every current-against-width line
// would cross at the one point given.
TEST(RiseCurves, RiseAgainstTheCurrentAtTheWidthGiven) {
    DesignTexts texts{"3A", "1oz", "100", "", "", "25"};
    texts.board = {"1.6mm", "0.2mm", "0.2"};
    const DesignResult result = Computed(Unknown::Rise, texts);
    const CurveSpan span = ChartedSpan(result);
    EXPECT_DOUBLE_EQ(span.low, 0.6);
    EXPECT_DOUBLE_EQ(span.high, 15);
    EXPECT_NEAR(result.cell(TraceModel::Ipc2152, Layer::Outer).point.rise, 7.047777933151, 1e-9);
    const std::vector<DesignCurve> curves = DesignCurves(result);
    for (const bool corrected : {false, true}) {
        const DesignCurve& outer = CurveOf(curves, TraceModel::Ipc2152, Layer::Outer, corrected);
        const double answer = corrected ? result.boardCorrection->cell(Layer::Outer).point.rise
                                        : result.cell(TraceModel::Ipc2152, Layer::Outer).point.rise;
        for (const TracePoint& point : outer.points) {
            EXPECT_EQ(point.widthMils, 100);
            EXPECT_NEAR(point.rise / (answer * (point.current / 3) * (point.current / 3)), 1,
                        1e-12);
        }
    }
}

// Along the current, IPC-2221's line lies in its range where its rise does, 10 to 100 ℃: on
// 100 mil of 1 oz outside, I = 0.048·ΔT^0.44·(100·T)^0.725 gives 4.701 A at 10 ℃ and
// 12.95 A at 100 ℃; inside, half.
TEST(RiseCurves, RangeEndsAlongTheCurrent) {
    const std::vector<DesignCurve> curves =
        DesignCurves(Computed(Unknown::Rise, {"3A", "1oz", "100", "", "", "25"}));
    const DesignCurve& outer = CurveOf(curves, TraceModel::Ipc2221, Layer::Outer);
    EXPECT_NEAR(outer.validFrom / 4.7009553363, 1, 1e-9);
    EXPECT_NEAR(outer.validTo / 12.9475061203, 1, 1e-9);
    const DesignCurve& inner = CurveOf(curves, TraceModel::Ipc2221, Layer::Inner);
    EXPECT_NEAR(inner.validFrom / 2.3504776681, 1, 1e-9);
    EXPECT_NEAR(inner.validTo / 6.4737530601, 1, 1e-9);
}

// 20 A on 1 oz at 100 ℃ charts widths of 54 to 1355 mil around IPC-2152's 271 mil outside.
// Worked apart from the program, T = 1.3779527559 mil: the main window's formula reaches 35 A
// outside at (35 / (0.048 · 100^0.44))^(1/0.75) / T = 319.5470027 mil, IPC-2221 17.5 A inside
// at (17.5 / (0.024 · 100^0.44))^(1/0.725) / T = 394.1841878 mil, and IPC-2152 30 A outside at
// (215.3 · 30² / (100 · T))^(1/1.15) = 546.3069250 mil.
struct EdgeCase {
    const char* name;
    TraceModel model;
    Layer layer;
    double validToMils;
};

class RangeEnds : public testing::TestWithParam<EdgeCase> {};

TEST_P(RangeEnds, WhereTheCurrentPassesTheFittedRange) {
    const EdgeCase& c = GetParam();
    const std::vector<DesignCurve> curves =
        DesignCurves(Computed(Unknown::Width, {"20A", "1oz", "", "100", "", "25"}));
    const DesignCurve& curve = CurveOf(curves, c.model, c.layer);
    EXPECT_EQ(curve.validFrom, 0);
    EXPECT_NEAR(curve.validTo / c.validToMils, 1, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, RangeEnds,
    testing::Values(EdgeCase{"MainWindowFormulaOuter", TraceModel::MainWindowFormula, Layer::Outer,
                             319.5470026610},
                    EdgeCase{"Ipc2221Inner", TraceModel::Ipc2221, Layer::Inner, 394.1841878126},
                    EdgeCase{"Ipc2152Outer", TraceModel::Ipc2152, Layer::Outer, 546.3069250062}),
    [](const testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

// Inside its range along the whole span, a curve is never dotted; on 4 oz copper, beyond the
// weights IPC-2152 was fitted at, it is dotted all along.
TEST(RangeEnds, AllInsideOrAllOutside) {
    const std::vector<DesignCurve> inside =
        DesignCurves(Computed(Unknown::Width, {"3A", "1oz", "", "10", "", "25"}));
    const DesignCurve& outer = CurveOf(inside, TraceModel::Ipc2152, Layer::Outer);
    EXPECT_EQ(outer.validFrom, 0);
    EXPECT_EQ(outer.validTo, std::numeric_limits<double>::infinity());
    const std::vector<DesignCurve> outside =
        DesignCurves(Computed(Unknown::Width, {"3A", "4oz", "", "10", "", "25"}));
    const DesignCurve& heavy = CurveOf(outside, TraceModel::Ipc2152, Layer::Outer);
    EXPECT_GT(heavy.validFrom, heavy.validTo);
}

// The span is a fifth to five times the recommended outer width, widened where a model asks
// for a width beyond it: 3 A on 1 oz at 10 ℃, IPC-2152's 73.77 mil outside, IPC-2221's 140.0
// inside well within.
TEST(ChartedSpan, AroundTheRecommendedWidth) {
    const DesignResult result = Computed(Unknown::Width, {"3A", "1oz", "", "10", "", "25"});
    const CurveSpan span = ChartedSpan(result);
    const double answer = result.cell(TraceModel::Ipc2152, Layer::Outer).point.widthMils;
    EXPECT_DOUBLE_EQ(span.low, answer / 5);
    EXPECT_DOUBLE_EQ(span.high, answer * 5);
}

} // namespace
} // namespace tracecurrent
