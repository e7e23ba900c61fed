#include "PathHeat.h"

#include "ConductorFigures.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tracecurrent {
namespace {

// The current at which the element alone reaches `rise`.
double AloneCurrentAt(const ElementHeat& element, double rise) {
    return element.atCurrent * std::pow(rise / element.aloneRise, 1 / element.exponent);
}

// 1/m, the length over which a disturbance along the element dies away by e, at `current`.
double CoolingLength(const ElementHeat& element, double current, double ambient) {
    const HeatSegment segment = SegmentOf(element, current, ambient);
    return std::sqrt(segment.conductance / (segment.lossPerKelvin - segment.heatPerKelvin));
}

// The elements around `index` whose influence on it is kept: outwards from it until
// kNeighbourReach cooling lengths of copper lie between, or the path ends.
struct Stretch {
    std::size_t first;
    std::size_t last;
};

Stretch StretchAround(std::size_t index, const std::vector<double>& coolingLengths,
                      const std::vector<ElementHeat>& elements) {
    Stretch stretch{index, index};
    for (double reach = 0; stretch.first > 0 && reach < kNeighbourReach;) {
        --stretch.first;
        reach += elements[stretch.first].lengthMetres / coolingLengths[stretch.first];
    }
    for (double reach = 0; stretch.last + 1 < elements.size() && reach < kNeighbourReach;) {
        ++stretch.last;
        reach += elements[stretch.last].lengthMetres / coolingLengths[stretch.last];
    }
    return stretch;
}

} // namespace

double ElementHeat::aloneRiseAt(double current) const {
    return aloneRise * std::pow(current / atCurrent, exponent);
}

HeatSegment SegmentOf(const ElementHeat& element, double current, double ambient) {
    const double perArea = current * current / element.areaSquareMetres;
    const double atAmbient =
        kCopperResistivityAt20 * (1 + kCopperTemperatureCoefficient * (ambient - 20));
    HeatSegment segment;
    segment.lengthMetres = element.lengthMetres;
    segment.conductance = kCopperThermalConductivity * element.areaSquareMetres;
    segment.heatAtAmbient = perArea * atAmbient;
    segment.heatPerKelvin = perArea * kCopperResistivityAt20 * kCopperTemperatureCoefficient;
    // Alone and long, the element settles where loss·ΔT = heatAtAmbient + heatPerKelvin·ΔT.
    const double rise = element.aloneRiseAt(current);
    segment.lossPerKelvin = segment.heatAtAmbient / rise + segment.heatPerKelvin;
    return segment;
}

std::vector<HeatSegment> ChainAt(const std::vector<ElementHeat>& elements, double current,
                                 double ambient) {
    std::vector<HeatSegment> chain;
    chain.reserve(elements.size());
    for (const ElementHeat& element : elements) {
        chain.push_back(SegmentOf(element, current, ambient));
    }
    return chain;
}

// Along the path every rise lies between the least and the largest its elements have alone
// (the heat balance's maximum principle), so an element's peak reaches the allowed rise
// between the least and the largest current at which one of its stretch reaches it alone.
std::variant<std::vector<double>, HeatRunaway>
AllowedCurrents(const std::vector<ElementHeat>& elements, double ambient, double allowedRise) {
    const std::size_t n = elements.size();
    std::vector<double> aloneAllowed(n);
    for (std::size_t i = 0; i < n; ++i) {
        aloneAllowed[i] = AloneCurrentAt(elements[i], allowedRise);
    }
    const auto [lowest, highest] = std::minmax_element(aloneAllowed.begin(), aloneAllowed.end());
    // The shortest cooling length over those currents: a power law in the current, so at
    // either end.
    std::vector<double> coolingLengths(n);
    for (std::size_t i = 0; i < n; ++i) {
        coolingLengths[i] = std::min(CoolingLength(elements[i], *lowest, ambient),
                                     CoolingLength(elements[i], *highest, ambient));
    }

    std::vector<double> allowed(n);
    std::vector<HeatSegment> chain;
    for (std::size_t i = 0; i < n; ++i) {
        const Stretch stretch = StretchAround(i, coolingLengths, elements);
        const auto from = aloneAllowed.begin() + std::ptrdiff_t(stretch.first);
        const auto [low, high] =
            std::minmax_element(from, from + std::ptrdiff_t(stretch.last - stretch.first + 1));
        double below = std::log(*low);
        double above = std::log(*high);
        if (!(above - below > 1e-15)) {
            allowed[i] = *low;
            continue;
        }
        std::optional<HeatRunaway> runaway;
        // ln(peak / allowed rise) at the current e^t.
        const auto excess = [&](double t) {
            chain.clear();
            for (std::size_t j = stretch.first; j <= stretch.last; ++j) {
                chain.push_back(SegmentOf(elements[j], std::exp(t), ambient));
            }
            const auto solved = SolveHeatAlongChain(chain);
            if (const auto* away = std::get_if<HeatRunaway>(&solved)) {
                runaway = HeatRunaway{stretch.first + away->segment};
                return std::numeric_limits<double>::infinity();
            }
            const double peak = std::get<ChainProfile>(solved).peak(i - stretch.first).rise;
            return std::log(peak / allowedRise);
        };
        // From the element's own answer, the next guess by its own exponent; then secants,
        // falling back to halving where one would leave the bracket.
        double t0 = std::clamp(std::log(aloneAllowed[i]), below, above);
        double f0 = excess(t0);
        double t1 = std::clamp(t0 - f0 / elements[i].exponent, below, above);
        for (int step = 0; step < 200 && !runaway; ++step) {
            const double f1 = excess(t1);
            if (f1 == 0 || std::abs(t1 - t0) < 1e-13) {
                break;
            }
            (f1 < 0 ? below : above) = t1;
            double next = t1 - f1 * (t1 - t0) / (f1 - f0);
            if (!(next > below && next < above)) {
                next = (below + above) / 2;
            }
            t0 = t1;
            f0 = f1;
            t1 = next;
        }
        if (runaway) {
            return *runaway;
        }
        allowed[i] = std::exp(t1);
    }
    return allowed;
}

} // namespace tracecurrent
