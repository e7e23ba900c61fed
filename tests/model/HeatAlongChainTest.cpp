#include "HeatAlongChain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tracecurrent {
namespace {

// Copper's conductivity over a 100 mil × 35 µm and a 20 mil × 35 µm cross-section, heated
// and cooled as a 1 oz outer trace at 5 A about is.
HeatSegment Wide(double lengthMetres) {
    return {lengthMetres, 401 * 8.89e-8, 4.944, 1.906e-2, 0.2716};
}

HeatSegment Narrow(double lengthMetres) {
    return {lengthMetres, 401 * 1.778e-8, 24.72, 0.0953, 0.2937};
}

double OwnRise(const HeatSegment& segment) {
    return segment.heatAtAmbient / (segment.lossPerKelvin - segment.heatPerKelvin);
}

ChainProfile Solved(const std::vector<HeatSegment>& chain) {
    const auto solved = SolveHeatAlongChain(chain);
    EXPECT_TRUE(std::holds_alternative<ChainProfile>(solved));
    return std::get<ChainProfile>(solved);
}

// An independent solution: finite volumes of equal length within each segment, neighbours
// joined through their two half-cells in series, the ends closed, solved by elimination.
// Returns the rise of every cell's centre, in order.
std::vector<double> FiniteVolumes(const std::vector<HeatSegment>& chain, int cellsPerSegment) {
    std::vector<double> dx, conductance, gain, source;
    for (const HeatSegment& segment : chain) {
        for (int k = 0; k < cellsPerSegment; ++k) {
            dx.push_back(segment.lengthMetres / cellsPerSegment);
            conductance.push_back(segment.conductance);
            gain.push_back(segment.lossPerKelvin - segment.heatPerKelvin);
            source.push_back(segment.heatAtAmbient);
        }
    }
    const std::size_t n = dx.size();
    std::vector<double> lower(n), diagonal(n), upper(n), load(n);
    for (std::size_t i = 0; i < n; ++i) {
        diagonal[i] += gain[i] * dx[i];
        load[i] = source[i] * dx[i];
        if (i + 1 < n) {
            const double join =
                1 / (dx[i] / (2 * conductance[i]) + dx[i + 1] / (2 * conductance[i + 1]));
            diagonal[i] += join;
            diagonal[i + 1] += join;
            upper[i] = -join;
            lower[i + 1] = -join;
        }
    }
    for (std::size_t i = 1; i < n; ++i) {
        const double factor = lower[i] / diagonal[i - 1];
        diagonal[i] -= factor * upper[i - 1];
        load[i] -= factor * load[i - 1];
    }
    std::vector<double> rise(n);
    for (std::size_t i = n; i-- > 0;) {
        rise[i] = (load[i] - (i + 1 < n ? upper[i] * rise[i + 1] : 0)) / diagonal[i];
    }
    return rise;
}

struct ChainCase {
    const char* name;
    std::vector<HeatSegment> chain;
};

void PrintTo(const ChainCase& c, std::ostream* os) {
    *os << c.name;
}

class Chains : public testing::TestWithParam<ChainCase> {};

// Finite volumes converge on the closed form as the cells are halved: second order, so the
// gap falls about fourfold each time until the volumes' own rounding is reached, and at the
// finest it is within 1e-5 of the peak.
TEST_P(Chains, FiniteVolumesConvergeOnTheClosedForm) {
    const std::vector<HeatSegment>& chain = GetParam().chain;
    const ChainProfile profile = Solved(chain);
    double peak = 0;
    for (std::size_t s = 0; s < chain.size(); ++s) {
        peak = std::max(peak, profile.peak(s).rise);
    }
    double previousGap = 0;
    for (const int cells : {100, 200, 400, 800}) {
        const std::vector<double> volumes = FiniteVolumes(chain, cells);
        double gap = 0;
        for (std::size_t s = 0; s < chain.size(); ++s) {
            for (int k = 0; k < cells; ++k) {
                const double centre = (k + 0.5) * chain[s].lengthMetres / cells;
                gap = std::max(
                    gap, std::abs(volumes[s * cells + std::size_t(k)] - profile.riseAt(s, centre)));
            }
        }
        if (previousGap > 1e-7 * peak) {
            EXPECT_LT(gap, previousGap / 3) << cells << " cells a segment";
        }
        previousGap = gap;
    }
    EXPECT_LT(previousGap, 1e-5 * peak);
}

// What the current makes along the chain, the board takes: the ends pass no heat.
TEST_P(Chains, HeatMadeIsHeatLost) {
    const std::vector<HeatSegment>& chain = GetParam().chain;
    const ChainProfile profile = Solved(chain);
    double made = 0;
    double lost = 0;
    for (std::size_t s = 0; s < chain.size(); ++s) {
        const double heated = profile.meanRise(s) * chain[s].lengthMetres;
        made += chain[s].heatAtAmbient * chain[s].lengthMetres + chain[s].heatPerKelvin * heated;
        lost += chain[s].lossPerKelvin * heated;
    }
    EXPECT_NEAR(made / lost, 1, 1e-9);
}

// The peak is the largest rise along the segment, found where it lies; and every rise lies
// between the least and the largest the segments settle at alone.
TEST_P(Chains, PeakIsTheLargestRise) {
    const std::vector<HeatSegment>& chain = GetParam().chain;
    const ChainProfile profile = Solved(chain);
    double least = INFINITY;
    double most = 0;
    for (const HeatSegment& segment : chain) {
        least = std::min(least, OwnRise(segment));
        most = std::max(most, OwnRise(segment));
    }
    for (std::size_t s = 0; s < chain.size(); ++s) {
        const SegmentPeak peak = profile.peak(s);
        EXPECT_NEAR(profile.riseAt(s, peak.positionMetres), peak.rise, 1e-12 * peak.rise);
        for (int k = 0; k <= 1000; ++k) {
            const double rise = profile.riseAt(s, chain[s].lengthMetres * k / 1000);
            EXPECT_LE(rise, peak.rise * (1 + 1e-12)) << "segment " << s << " at " << k;
            EXPECT_GE(rise, least * (1 - 1e-12));
            EXPECT_LE(rise, most * (1 + 1e-12));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Chains,
    testing::Values(ChainCase{"NeckBetweenWideTraces", {Wide(0.05), Narrow(0.002), Wide(0.05)}},
                    ChainCase{"WideIntoNarrow", {Wide(0.03), Narrow(0.03)}},
                    ChainCase{"ShortHops",
                              {Narrow(0.0005), Wide(0.0002), Narrow(0.001), Wide(0.0004)}},
                    ChainCase{"LongAndShort", {Wide(0.5), Narrow(0.0001), Wide(0.002)}}),
    [](const testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.name); });

// Far from its ends a long uniform segment settles at its own rise, however long it is.
TEST(HeatAlongChain, LongSegmentSettlesAtItsOwnRise) {
    for (const double length : {0.4, 2.0, 2000.0}) {
        const HeatSegment segment = Narrow(length);
        const ChainProfile profile = Solved({Narrow(0.001), segment, Wide(0.01)});
        EXPECT_NEAR(profile.riseAt(1, length / 2), OwnRise(segment), 1e-9 * OwnRise(segment))
            << length << " m";
    }
}

// Segments much shorter than their cooling length, nearly pure conduction, lose no digits:
// a uniform segment cut into a thousand pieces a micrometre long is still uniform.
TEST(HeatAlongChain, ShortPiecesOfOneSegmentAreUniform) {
    const std::vector<HeatSegment> pieces(1000, Narrow(1e-6));
    const ChainProfile profile = Solved(pieces);
    for (std::size_t s = 0; s < pieces.size(); s += 111) {
        EXPECT_NEAR(profile.peak(s).rise, OwnRise(pieces[s]), 1e-12 * OwnRise(pieces[s]));
    }
}

// A segment whose heat grows with its temperature at least as fast as its loss has no
// steady state: it is named, the first of them.
TEST(HeatAlongChain, RunawayIsNamed) {
    HeatSegment hot = Narrow(0.002);
    hot.lossPerKelvin = hot.heatPerKelvin;
    HeatSegment hotter = Narrow(0.002);
    hotter.lossPerKelvin = hotter.heatPerKelvin / 2;
    const auto solved = SolveHeatAlongChain({Wide(0.05), hot, Wide(0.05), hotter});
    ASSERT_TRUE(std::holds_alternative<HeatRunaway>(solved));
    EXPECT_EQ(std::get<HeatRunaway>(solved), HeatRunaway{1});
}

} // namespace
} // namespace tracecurrent
