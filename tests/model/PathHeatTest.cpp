#include "PathHeat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace tracecurrent {
namespace {

constexpr double kAmbient = 25;

// 1 oz copper (35 µm): a 100 mil and a 20 mil outer trace and a group of four 0.3 mm vias
// plated 25 µm through 1.6 mm, each rising as its model has it at 5 A.
ElementHeat Wide(double lengthMetres) {
    return {2.54e-3 * 35e-6, lengthMetres, 19.577161, 5, 2};
}

ElementHeat Neck(double lengthMetres) {
    return {0.508e-3 * 35e-6, lengthMetres, 124.613535, 5, 2};
}

ElementHeat Vias() {
    return {4 * std::numbers::pi * 0.325e-3 * 25e-6, 1.6e-3, 18.606461, 5, 1 / 0.44};
}

// Alone and long, an element settles at the rise its model gives it, at any current.
TEST(PathHeat, LongElementAloneHasItsModelsRise) {
    for (const ElementHeat& element : {Wide(1), Neck(1), Vias()}) {
        for (const double current : {0.5, 5.0, 40.0}) {
            const HeatSegment segment = SegmentOf(element, current, kAmbient);
            const double settles =
                segment.heatAtAmbient / (segment.lossPerKelvin - segment.heatPerKelvin);
            EXPECT_NEAR(settles, element.aloneRiseAt(current), 1e-12 * settles);
        }
    }
}

struct AllowedCase {
    const char* name;
    std::vector<ElementHeat> elements;
};

void PrintTo(const AllowedCase& c, std::ostream* os) {
    *os << c.name;
}

class AllowedCurrentsOf : public testing::TestWithParam<AllowedCase> {};

// At each element's allowed current the whole path, solved at once, brings that element's
// peak to the allowed rise.
TEST_P(AllowedCurrentsOf, BringEachPeakToTheAllowedRise) {
    const std::vector<ElementHeat>& elements = GetParam().elements;
    const auto allowed = AllowedCurrents(elements, kAmbient, 10);
    ASSERT_TRUE(std::holds_alternative<std::vector<double>>(allowed));
    const auto& currents = std::get<std::vector<double>>(allowed);
    ASSERT_EQ(currents.size(), elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const auto solved = SolveHeatAlongChain(ChainAt(elements, currents[i], kAmbient));
        ASSERT_TRUE(std::holds_alternative<ChainProfile>(solved));
        EXPECT_NEAR(std::get<ChainProfile>(solved).peak(i).rise, 10, 1e-9) << "element " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AllowedCurrentsOf,
    testing::Values(AllowedCase{"Neck", {Wide(0.05), Neck(0.002), Wide(0.05)}},
                    AllowedCase{"ViaChain", {Wide(0.05), Vias(), Neck(0.03), Vias(), Wide(0.05)}},
                    AllowedCase{"Alone", {Neck(0.01)}},
                    // Far more elements than one stretch holds.
                    AllowedCase{"Long",
                                {Wide(0.05), Vias(), Wide(0.05), Vias(), Wide(0.05), Vias(),
                                 Neck(0.002), Wide(0.05), Vias(), Wide(0.05), Vias(), Wide(0.05),
                                 Vias(), Wide(0.05), Neck(0.05), Wide(0.05)}}),
    [](const testing::TestParamInfo<AllowedCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tracecurrent
