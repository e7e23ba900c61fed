#pragma once

#include <cstddef>
#include <variant>
#include <vector>

namespace tracecurrent {

// One stretch of a chain of conductors in series, of one cross-section, as the steady heat
// balance along the chain sees it. With θ its rise above ambient and x the distance along it:
//   conductance·θ'' + heatAtAmbient + heatPerKelvin·θ − lossPerKelvin·θ = 0,
// heat conducted along the copper, made by the current (more as the copper warms, its
// resistance growing linearly with temperature) and lost to the board.
struct HeatSegment {
    double lengthMetres = 0;
    double conductance = 0;   // W·m/K: k·A, heat conducted along per K/m of gradient
    double heatAtAmbient = 0; // W/m made by the current at the ambient temperature
    double heatPerKelvin = 0; // W/(m·K): how much more it makes per kelvin of rise
    double lossPerKelvin = 0; // W/(m·K): taken into the board per kelvin of rise
};

// A segment whose heat grows with its temperature at least as fast as the board takes it
// away: it has no steady state of its own, and the chain is not solved (the conservative call,
// its neighbours not being counted on to hold it).
struct HeatRunaway {
    std::size_t segment = 0;

    friend bool operator==(const HeatRunaway&, const HeatRunaway&) = default;
};

struct SegmentPeak {
    double rise = 0;           // K, the largest along the segment
    double positionMetres = 0; // where it lies, from the segment's start
};

// The rise along a chain whose heat balance has a steady state. Temperature and heat flow are
// continuous where segments meet; the two ends of the chain pass no heat.
class ChainProfile;

std::variant<ChainProfile, HeatRunaway> SolveHeatAlongChain(const std::vector<HeatSegment>& chain);

class ChainProfile {
public:
    // The rise at `positionMetres` from the start of `segment`, within its length.
    double riseAt(std::size_t segment, double positionMetres) const;
    SegmentPeak peak(std::size_t segment) const;
    // The rise averaged over the segment's length.
    double meanRise(std::size_t segment) const;
    std::size_t segments() const { return segments_.size(); }

private:
    friend std::variant<ChainProfile, HeatRunaway>
    SolveHeatAlongChain(const std::vector<HeatSegment>& chain);

    // A segment's own constants: the rise it would settle at alone, θ∞ = heat/(loss − gain),
    // and m = √((loss − gain)/conductance), the inverse of its cooling length.
    struct Solved {
        double lengthMetres;
        double ownRise;
        double m;
    };

    std::vector<Solved> segments_;
    std::vector<double> nodeRises_; // at the chain's ends and where segments meet
};

// Solves the chain exactly: within a segment the equation is linear with constant
// coefficients, so its solution is known in closed form (the cooling fin's), and the rises
// where segments meet follow from one tridiagonal system, in time linear in the segments.
// The segments' sizes and conductances must be positive and finite.
std::variant<ChainProfile, HeatRunaway> SolveHeatAlongChain(const std::vector<HeatSegment>& chain);

} // namespace tracecurrent
