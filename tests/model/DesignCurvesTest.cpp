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
// board's correction, and its widths rise across the charted span.
class CurvesThroughTheirCells : public testing::TestWithParam<Unknown> {};

TEST_P(CurvesThroughTheirCells, OnBothLayersOfEveryRow) {
    DesignTexts texts{"3A", "1oz", "100", "10", "", "25"};
    texts.board = {"1.6mm", "0.2mm", "0.2"};
    const DesignResult result = Computed(GetParam(), texts);
    const std::vector<DesignCurve> curves = DesignCurves(result);
    ASSERT_EQ(curves.size(), 8U);
    const WidthSpan span = ChartedWidths(result);
    for (const DesignCurve& curve : curves) {
        const DesignCell& cell = curve.boardCorrected ? result.boardCorrection->cell(curve.layer)
                                                      : result.cell(curve.model, curve.layer);
        const auto at =
            std::find_if(curve.points.begin(), curve.points.end(),
                         [&](const CurvePoint& p) { return p.widthMils == cell.point.widthMils; });
        ASSERT_NE(at, curve.points.end());
        EXPECT_EQ(at->current, cell.point.current);
        EXPECT_TRUE(std::is_sorted(
            curve.points.begin(), curve.points.end(),
            [](const CurvePoint& a, const CurvePoint& b) { return a.widthMils < b.widthMils; }));
        EXPECT_LE(curve.points.front().widthMils, span.lowMils * (1 + 1e-12));
        EXPECT_GE(curve.points.back().widthMils, span.highMils * (1 - 1e-12));
    }
}

INSTANTIATE_TEST_SUITE_P(Directions, CurvesThroughTheirCells,
                         testing::Values(Unknown::Width, Unknown::Current, Unknown::Rise));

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
    EXPECT_EQ(curve.validFromMils, 0);
    EXPECT_NEAR(curve.validToMils / c.validToMils, 1, 1e-9);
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
    EXPECT_EQ(outer.validFromMils, 0);
    EXPECT_EQ(outer.validToMils, std::numeric_limits<double>::infinity());
    const std::vector<DesignCurve> outside =
        DesignCurves(Computed(Unknown::Width, {"3A", "4oz", "", "10", "", "25"}));
    const DesignCurve& heavy = CurveOf(outside, TraceModel::Ipc2152, Layer::Outer);
    EXPECT_GT(heavy.validFromMils, heavy.validToMils);
}

// The span is a fifth to five times the recommended outer width, widened where a model asks
// for a width beyond it: 3 A on 1 oz at 10 ℃, IPC-2152's 73.77 mil outside, IPC-2221's 140.0
// inside well within.
TEST(ChartedWidths, AroundTheRecommendedWidth) {
    const DesignResult result = Computed(Unknown::Width, {"3A", "1oz", "", "10", "", "25"});
    const WidthSpan span = ChartedWidths(result);
    const double answer = result.cell(TraceModel::Ipc2152, Layer::Outer).point.widthMils;
    EXPECT_DOUBLE_EQ(span.lowMils, answer / 5);
    EXPECT_DOUBLE_EQ(span.highMils, answer * 5);
}

} // namespace
} // namespace tracecurrent
