#pragma once

#include "HeatAlongChain.h"

#include <cstddef>
#include <optional>
#include <variant>
#include <vector>

namespace tracecurrent {

// An element of a current path as the heat balance along the path takes it: its copper, and
// the rise it has on its own, by its model, at any current. The model's rise is a power law
// in the current, ΔT = ΔT0·(I/I0)^exponent, for the traces (IPC-2152 at a given width and
// copper) and the via groups (IPC-2221 at a given barrel) alike.
struct ElementHeat {
    double areaSquareMetres = 0; // the copper's cross-section; a via group's barrels together
    double lengthMetres = 0;
    double aloneRise = 0; // ℃ on its own at `atCurrent`
    double atCurrent = 0; // A
    double exponent = 0;  // of the current in the rise

    double aloneRiseAt(double current) const;
};

// The element as a segment of the chain at `current`, above `ambient`: copper conducting heat
// along its length, its resistance heating it at the local temperature (ρ20 and α of
// ConductorFigures), and a loss to the board per unit length chosen so that a long uniform
// stretch of it settles at exactly the rise its model gives it alone.
HeatSegment SegmentOf(const ElementHeat& element, double current, double ambient);

// The chain of `elements` at `current`.
std::vector<HeatSegment> ChainAt(const std::vector<ElementHeat>& elements, double current,
                                 double ambient);

// For each element, the path current at which its peak along the path reaches `allowedRise`,
// and the element that runs away first, if any does on the way. Each element is found on the
// stretch of the path around it beyond which its neighbours' influence has died away to
// `kNeighbourReach` cooling lengths (e^-30 of it), by a safeguarded secant in the logarithms
// of the current and the peak, to 1e-13 of the current.
inline constexpr double kNeighbourReach = 30;
std::variant<std::vector<double>, HeatRunaway>
AllowedCurrents(const std::vector<ElementHeat>& elements, double ambient, double allowedRise);

} // namespace tracecurrent
