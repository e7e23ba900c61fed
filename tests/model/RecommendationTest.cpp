#include "Recommendation.h"

#include "ComputedDesign.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <variant>

namespace tracecurrent {
namespace {

struct RecommendationCase {
    const char* name;
    Unknown unknown;
    DesignTexts texts;
    Layer layer;
    double answer;
    std::vector<RangeLimit> exceeded;
    double ipc2221Ratio; // IPC-2221's answer over the recommended one
    bool ipc2221InRange;
};

void PrintTo(const RecommendationCase& c, std::ostream* os) {
    *os << c.name;
}

class Recommends : public testing::TestWithParam<RecommendationCase> {};

TEST_P(Recommends, Ipc2152WithTheOthersAsRatios) {
    const RecommendationCase& c = GetParam();
    const Recommendation recommendation = RecommendationFor(Computed(c.unknown, c.texts), c.layer);
    EXPECT_EQ(recommendation.model, TraceModel::Ipc2152);
    EXPECT_FALSE(recommendation.boardCorrected);
    EXPECT_NEAR(recommendation.answer / c.answer, 1, 1e-9);
    EXPECT_EQ(recommendation.exceeded, c.exceeded);
    ASSERT_EQ(recommendation.others.size(), 2U);
    EXPECT_EQ(recommendation.others.at(0).model, TraceModel::MainWindowFormula);
    const ModelComparison& ipc2221 = recommendation.others.at(1);
    EXPECT_EQ(ipc2221.model, TraceModel::Ipc2221);
    EXPECT_NEAR(ipc2221.ratio / c.ipc2221Ratio, 1, 1e-9);
    EXPECT_EQ(ipc2221.inRange, c.ipc2221InRange);
}

using enum RangeLimit;

// The answers are worked by hand from the relations (see TraceModelsTest for the steps of
// the first ones); 1 oz = 1.3779527559 mil, 3 oz = 4.1338582677 mil.
INSTANTIATE_TEST_SUITE_P(
    Cases, Recommends,
    testing::Values(
        // 3 A on 1 oz at 10 ℃ lies inside every range. IPC-2221: 3 / (k · 10^0.44), ^(1/0.725),
        // over T is 53.82016272753 mil outside (k = 0.048) and 140.00991555299 mil inside
        // (k = 0.024), against IPC-2152's 73.77 and 65.23 mil.
        RecommendationCase{"InRangeOuter",
                           Unknown::Width,
                           {"3A", "1oz", "", "10", "", "25"},
                           Layer::Outer,
                           73.7685909819,
                           {},
                           53.8201627275 / 73.7685909819,
                           true},
        RecommendationCase{"InRangeInner",
                           Unknown::Width,
                           {"3A", "1oz", "", "10", "", "25"},
                           Layer::Inner,
                           65.2343811533,
                           {},
                           140.0099155530 / 65.2343811533,
                           true},
        // Just past IPC-2152's 30 A on 1 oz outer at 100 ℃: W = (215.3 · 30.01² / (100 · T))
        // ^(1/1.15) = 546.6236636836 mil, extrapolated and still IPC-2152's, a hair wider than
        // the 546.3069250043 mil of 30 A. IPC-2221: 30.01 / (0.048 · 100^0.44), ^(1/0.725),
        // over T is 318.8294588176 mil, inside its 35 A.
        RecommendationCase{"PastItsCurrent",
                           Unknown::Width,
                           {"30.01A", "1oz", "", "100", "", "25"},
                           Layer::Outer,
                           546.6236636836,
                           {CurrentAbove},
                           318.8294588176 / 546.6236636836,
                           true}),
    [](const testing::TestParamInfo<RecommendationCase>& info) {
        return std::string(info.param.name);
    });

// With the board given, the recommendation is the corrected IPC-2152 cell, and the other models
// are compared with it. 10 A on 1 oz outer at 10 ℃: W = (215.3 · 10² / (10 · T))^(1/1.15) =
// 598.7228428 mil; a 1.6 mm board (M_b 1.0919968), a plane 0.2 mm away (M_p 0.4291535) and
// 0.2 W/(m·K) (M_k 1.0316080) give M = 0.4834468 and 289.4506379 mil. IPC-2221 asks for
// 283.2 mil (TraceModelsTest): (10 / (0.048 · 10^0.44))^(1/0.725) / T = 283.2416196 mil.
TEST(RecommendsOnABoard, CorrectedIpc2152ComparedWithTheOthers) {
    DesignTexts texts{"10A", "1oz", "", "10", "", "25"};
    texts.board = {"1.6mm", "0.2mm", "0.2"};
    const Recommendation recommendation =
        RecommendationFor(Computed(Unknown::Width, texts), Layer::Outer);
    EXPECT_EQ(recommendation.model, TraceModel::Ipc2152);
    EXPECT_TRUE(recommendation.boardCorrected);
    EXPECT_NEAR(recommendation.answer / 289.4506379368, 1, 1e-9);
    ASSERT_EQ(recommendation.others.size(), 2U);
    const ModelComparison& ipc2221 = recommendation.others.at(1);
    EXPECT_EQ(ipc2221.model, TraceModel::Ipc2221);
    EXPECT_NEAR(ipc2221.ratio / (283.2416195607 / 289.4506379368), 1, 1e-9);
    EXPECT_TRUE(recommendation.factorsBeyondChart.empty());
}

// A plane 0.1 mm below, the usual prepreg of a 4-layer board, lies nearer than the plane chart's
// 0.144 mm: the corrected answer rests on an extrapolated factor, M_p = 0.0031298662911 ·
// 3.937007874 + 0.40450883823 = 0.4168312, though IPC-2152's own range holds (20 A on 2 oz
// at 10 ℃). Uncorrected, nothing is extrapolated.
TEST(RecommendsOnABoard, SaysWhichFactorIsExtrapolated) {
    DesignTexts texts{"20A", "2oz", "", "10", "", "25"};
    texts.board = {"1.6mm", "0.1mm", "0.3"};
    const DesignResult result = Computed(Unknown::Width, texts);
    EXPECT_NEAR(result.boardCorrection->factors.plane.value, 0.4168312, 1e-7);
    for (const Layer layer : kTraceLayers) {
        const Recommendation recommendation = RecommendationFor(result, layer);
        EXPECT_TRUE(recommendation.exceeded.empty());
        EXPECT_EQ(recommendation.factorsBeyondChart,
                  std::vector<BoardField>{BoardField::PlaneDistance});
    }
    texts.board = {};
    EXPECT_TRUE(RecommendationFor(Computed(Unknown::Width, texts), Layer::Outer)
                    .factorsBeyondChart.empty());
}

// Scans of one quantity along a line of the others: the recommended answer must never move
// against the scanned quantity, on either layer and at any copper weight, in or out of
// IPC-2152's fitted range. A recommendation that hands over from one model to another at a
// range edge fails these.
struct MonotoneCase {
    const char* name;
    Unknown unknown;
    std::string DesignTexts::*scanned; // rises from 0.01 to 1000 along the scan
    std::string DesignTexts::*fixed;   // the rise or the width, held on each scan
};

void PrintTo(const MonotoneCase& c, std::ostream* os) {
    *os << c.name;
}

class NeverReverses : public testing::TestWithParam<MonotoneCase> {};

TEST_P(NeverReverses, AsTheScannedQuantityRises) {
    const MonotoneCase& c = GetParam();
    const char* coppers[] = {"0.25oz", "0.5oz", "0.75oz", "1oz", "1.5oz",
                             "2oz",    "2.5oz", "3oz",    "4oz"};
    const char* fixedValues[] = {"1", "10", "45", "100", "150"};
    for (const Layer layer : kTraceLayers) {
        for (const char* copper : coppers) {
            for (const char* fixed : fixedValues) {
                double previous = 0;
                for (int step = 0; step <= 250; ++step) { // 50 steps a decade
                    DesignTexts texts{"", copper, "", "", "", "25"};
                    texts.*c.scanned = std::to_string(std::pow(10.0, -2 + step / 50.0));
                    texts.*c.fixed = fixed;
                    const double answer =
                        RecommendationFor(Computed(c.unknown, texts), layer).answer;
                    EXPECT_GT(answer, previous)
                        << (layer == Layer::Outer ? "outer " : "inner ") << copper << ", " << fixed
                        << ", " << texts.*c.scanned;
                    previous = answer;
                }
            }
        }
    }
}

// The recommended width and rise rise with the current, the recommended current with the
// width.
INSTANTIATE_TEST_SUITE_P(
    Scans, NeverReverses,
    testing::Values(
        MonotoneCase{"WidthWithCurrent", Unknown::Width, &DesignTexts::current, &DesignTexts::rise},
        MonotoneCase{"CurrentWithWidth", Unknown::Current, &DesignTexts::width, &DesignTexts::rise},
        MonotoneCase{"RiseWithCurrent", Unknown::Rise, &DesignTexts::current, &DesignTexts::width}),
    [](const testing::TestParamInfo<MonotoneCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tracecurrent
