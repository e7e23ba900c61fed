#include "Recommendation.h"

#include <gtest/gtest.h>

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
    TraceModel model;
    RecommendationReason reason;
    double answer;
};

void PrintTo(const RecommendationCase& c, std::ostream* os) {
    *os << c.name;
}

class Recommends : public testing::TestWithParam<RecommendationCase> {};

TEST_P(Recommends, TheModelToDesignWithAndWhy) {
    const RecommendationCase& c = GetParam();
    const auto inputs = ReadDesignInputs(c.unknown, c.texts);
    ASSERT_TRUE(std::holds_alternative<DesignInputs>(inputs));
    const auto result = ComputeDesign(std::get<DesignInputs>(inputs));
    ASSERT_TRUE(std::holds_alternative<DesignResult>(result));
    const Recommendation recommendation =
        RecommendationFor(std::get<DesignResult>(result), c.layer);
    EXPECT_EQ(recommendation.model, c.model);
    EXPECT_EQ(recommendation.reason, c.reason);
    EXPECT_NEAR(recommendation.answer / c.answer, 1, 1e-9);
}

using enum RecommendationReason;
constexpr auto kIpc2221 = TraceModel::Ipc2221;
constexpr auto kIpc2152 = TraceModel::Ipc2152;

// The answers are worked by hand from the relations (see TraceModelsTest for the steps of
// the first ones); 3 oz = 4.1338582677 mil, 4 oz = 5.5118110236 mil.
INSTANTIATE_TEST_SUITE_P(
    Cases, Recommends,
    testing::Values(
        // 3 A on 1 oz at 10 ℃ lies inside every range: IPC-2152's 73.77 mil outside, and its
        // 65.23 mil inside although the others ask for more (117.5 and 140.0 mil).
        RecommendationCase{"Ipc2152Outer",
                           Unknown::Width,
                           {"3A", "1oz", "", "10", "", "25"},
                           Layer::Outer,
                           kIpc2152,
                           Ipc2152InRange,
                           73.7685909819},
        RecommendationCase{"Ipc2152InnerThoughNarrowest",
                           Unknown::Width,
                           {"3A", "1oz", "", "10", "", "25"},
                           Layer::Inner,
                           kIpc2152,
                           Ipc2152InRange,
                           65.2343811533},
        // 32 A, past IPC-2152's 30 A, on 3 oz outer copper at 100 ℃. 32 / (0.048 · 100^0.44)
        // = 87.8837825704; the area is that ^(1/0.75) = 390.7314070272 mil², 94.5197879856
        // mil, or ^(1/0.725) = 480.0134823700 mil², 116.1175471638 mil. Both inside their
        // ranges (to 35 A and 400 mil); IPC-2152's 235.1 mil is not.
        RecommendationCase{"WidestInRange",
                           Unknown::Width,
                           {"32", "3oz", "", "100", "", "25"},
                           Layer::Outer,
                           kIpc2221,
                           MostConservativeInRange,
                           116.1175471638},
        // The same 32 A in 300 mil of 3 oz outer: the area is 1240.1574803150 mil²;
        // 32 / (0.048 · 1240.157^0.75 = 208.9813969285) = 3.1900766119, ^(1/0.44) =
        // 13.9637649471 ℃; with ^0.725 = 174.8923071573, 3.8118695871, 20.9299532886 ℃.
        // IPC-2152's 75.56 ℃ is past its 30 A.
        RecommendationCase{"HottestInRange",
                           Unknown::Rise,
                           {"32", "3oz", "300", "", "", "25"},
                           Layer::Outer,
                           kIpc2221,
                           MostConservativeInRange,
                           20.9299532886},
        // Inside, 32 A is past every model's current: the inner k = 0.024 doubles the
        // quotient to 175.7675651409; ^(1/0.75) / T = 238.1749410294 mil, ^(1/0.725) / T =
        // 302.0728133976 mil. IPC-2152 inner 3 oz: W^1.15 = 262.5 · 32^1.9 · T^-1.52 / 100 =
        // 219.8132063481, W = 108.7848720860 mil.
        RecommendationCase{"WidestOfAll",
                           Unknown::Width,
                           {"32", "3oz", "", "100", "", "25"},
                           Layer::Inner,
                           kIpc2221,
                           AllOutOfRange,
                           302.0728133976},
        // 4 oz is past every model's copper. 100 mil at 20 ℃: 0.048 · 20^0.44 = 0.1793471317
        // times 551.1811023622^0.75 or ^0.725 is 20.4016444566 or 17.4233963763 A; IPC-2152:
        // I² = 20 · 5.5118110236 · 100^1.15 / 215.3 = 102.1598590122, I = 10.1074160403 A.
        RecommendationCase{"LowestCurrentOfAll",
                           Unknown::Current,
                           {"", "4oz", "100", "20", "", "25"},
                           Layer::Outer,
                           kIpc2152,
                           AllOutOfRange,
                           10.1074160403}),
    [](const testing::TestParamInfo<RecommendationCase>& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace tracecurrent
