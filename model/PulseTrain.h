#pragma once

#include "TraceHeating.h"

#include <optional>

namespace tracecurrent {

// A current switched on for `onSeconds` at the start of every `periodSeconds`, from time 0.
struct PulseTrain {
    double peakCurrent = 0; // A
    double onSeconds = 0;
    double periodSeconds = 0;

    double duty() const { return onSeconds / periodSeconds; }
    double rmsCurrent() const;
};

// What the train does once it has run long enough that each period repeats the last.
struct SettledTrain {
    // The copper's rise at the end of an on-time, its hottest; nothing when the copper melts
    // before the train settles (or when the RMS current's steady rise would melt it).
    std::optional<double> peakRise;
    double troughRise = 0; // ℃ at the start of an on-time, its coolest
    // IPC-2152's steady rise at the RMS current, which the faces are set for; nothing when it
    // would melt the copper.
    std::optional<double> rmsSteadyRise;
    double surfaceLoss = 0; // W/(m²·K)
    // The steady current whose faces the train heats: the one whose steady rise is the peak.
    double calibrationCurrent = 0; // A
};

// The train's settled state, worked exactly in time on the board's chain: over an on-time and
// an off-time the copper and board follow the chain's modes (its eigenvectors, from Eigen),
// so that a period maps the state at its start linearly onto the state at its end, and the
// settled state is the one that maps onto itself, one linear solve (Eigen's LU). The faces are
// those of the RMS current, the steady current that heats the board as the train does.
SettledTrain SettleTrain(const HeatedTrace& trace, const PulseTrain& train,
                         const HeatingGrid& grid = {});

// The settled peak with the faces set for `calibrationCurrent` held steadily, as they are
// once the peak is that current's steady rise; nothing where it does not settle short of
// melting.
std::optional<double> SettledPeakRise(const HeatedTrace& trace, const PulseTrain& train,
                                      double calibrationCurrent, const HeatingGrid& grid = {});

// How long the train runs before the copper's peak first reaches `rise`, to within a
// millionth of an on-time, on the faces of `calibrationCurrent` (a settled train's); nothing
// when it does not within `horizonSeconds`.
std::optional<double> TrainTimeToReach(const HeatedTrace& trace, const PulseTrain& train,
                                       double calibrationCurrent, double rise,
                                       double horizonSeconds, const HeatingGrid& grid = {});

} // namespace tracecurrent
