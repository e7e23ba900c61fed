#include "HeatAlongChain.h"

#include <algorithm>
#include <cmath>

namespace tracecurrent {
namespace {

// sinh(a)/sinh(b) for 0 ≤ a ≤ b, b > 0, without overflow however long the segment.
double SinhRatio(double a, double b) {
    if (b > 20) {
        return std::exp(a - b) * -std::expm1(-2 * a) / -std::expm1(-2 * b);
    }
    return std::sinh(a) / std::sinh(b);
}

} // namespace

double ChainProfile::riseAt(std::size_t segment, double positionMetres) const {
    const Solved& s = segments_.at(segment);
    const double x = std::clamp(positionMetres, 0.0, s.lengthMetres);
    const double start = nodeRises_.at(segment) - s.ownRise;
    const double end = nodeRises_.at(segment + 1) - s.ownRise;
    const double length = s.m * s.lengthMetres;
    return s.ownRise + start * SinhRatio(s.m * (s.lengthMetres - x), length) +
           end * SinhRatio(s.m * x, length);
}

// Within a segment the rise is θ∞ + P·e^(−m·x) + Q·e^(−m·(L − x)): its one turning point, where
// P·e^(−m·x) = Q·e^(−m·(L − x)), is a peak when the segment is cooler at both ends than it
// would settle at alone.
SegmentPeak ChainProfile::peak(std::size_t segment) const {
    const Solved& s = segments_.at(segment);
    SegmentPeak best{nodeRises_.at(segment), 0};
    if (nodeRises_.at(segment + 1) > best.rise) {
        best = {nodeRises_.at(segment + 1), s.lengthMetres};
    }
    const double start = nodeRises_.at(segment) - s.ownRise;
    const double end = nodeRises_.at(segment + 1) - s.ownRise;
    const double length = s.m * s.lengthMetres;
    const double decay = std::exp(-length);
    const double spread = -std::expm1(-2 * length);
    const double p = (start - end * decay) / spread;
    const double q = (end - start * decay) / spread;
    if (p < 0 && q < 0) {
        const double turn = (s.lengthMetres + std::log(p / q) / s.m) / 2;
        if (turn > 0 && turn < s.lengthMetres) {
            const double rise = riseAt(segment, turn);
            if (rise > best.rise) {
                best = {rise, turn};
            }
        }
    }
    return best;
}

// ∫(θ − θ∞)dx over the segment is (θa − θ∞ + θb − θ∞)·tanh(m·L/2)/m.
double ChainProfile::meanRise(std::size_t segment) const {
    const Solved& s = segments_.at(segment);
    const double ends = nodeRises_.at(segment) + nodeRises_.at(segment + 1) - 2 * s.ownRise;
    const double length = s.m * s.lengthMetres;
    return s.ownRise + ends * std::tanh(length / 2) / length;
}

// Heat flowing from a node into a segment is conductance·m·(coth(mL)·(θa − θ∞) −
// csch(mL)·(θb − θ∞)). Written as a coupling b = conductance·m·csch(mL) between the two nodes
// and an excess e = conductance·m·tanh(mL/2) = conductance·m·(coth − csch) that ties each node
// to θ∞, the nodes' equations form a symmetric tridiagonal system. It is solved by the Thomas
// algorithm carried in the excesses (each pivot's margin over its coupling to the next node),
// which are all positive and are never found as a difference: a chain of segments much
// shorter than their cooling lengths, nearly pure conduction, loses no digits.
std::variant<ChainProfile, HeatRunaway> SolveHeatAlongChain(const std::vector<HeatSegment>& chain) {
    ChainProfile profile;
    const std::size_t n = chain.size();
    std::vector<double> coupling(n);
    std::vector<double> excess(n);
    profile.segments_.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const HeatSegment& segment = chain[i];
        const double netLoss = segment.lossPerKelvin - segment.heatPerKelvin;
        if (!(netLoss > 0)) {
            return HeatRunaway{i};
        }
        const double m = std::sqrt(netLoss / segment.conductance);
        const double length = m * segment.lengthMetres;
        profile.segments_.push_back({segment.lengthMetres, segment.heatAtAmbient / netLoss, m});
        // conductance·m/sinh(mL), which tends to conductance/L for a short segment.
        coupling[i] = length > 700 ? 0
                                   : segment.conductance / segment.lengthMetres *
                                         (length / std::sinh(length));
        excess[i] = segment.conductance * m * std::tanh(length / 2);
    }

    // Node i joins segment i − 1 on its left and segment i on its right.
    const auto left = [&](const std::vector<double>& of, std::size_t node) {
        return node > 0 ? of[node - 1] : 0.0;
    };
    const auto right = [&](const std::vector<double>& of, std::size_t node) {
        return node < n ? of[node] : 0.0;
    };
    const auto ownRise = [&](std::size_t i) { return profile.segments_[i].ownRise; };
    std::vector<double> margin(n + 1); // the pivot less its coupling to the next node
    std::vector<double> load(n + 1);
    for (std::size_t node = 0; node <= n; ++node) {
        margin[node] = left(excess, node) + right(excess, node);
        load[node] = (node > 0 ? excess[node - 1] * ownRise(node - 1) : 0) +
                     (node < n ? excess[node] * ownRise(node) : 0);
        if (node > 0) {
            const double b = coupling[node - 1];
            const double pivot = b + margin[node - 1];
            margin[node] += b * margin[node - 1] / pivot;
            load[node] += b * load[node - 1] / pivot;
        }
    }
    profile.nodeRises_.assign(n + 1, 0);
    for (std::size_t node = n + 1; node-- > 0;) {
        const double b = right(coupling, node);
        const double next = node < n ? profile.nodeRises_[node + 1] : 0;
        profile.nodeRises_[node] = (load[node] + b * next) / (b + margin[node]);
    }
    return profile;
}

} // namespace tracecurrent
