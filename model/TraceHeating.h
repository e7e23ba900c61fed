#pragma once

#include "BoardConditions.h"
#include "Choices.h"

#include <optional>
#include <vector>

namespace tracecurrent {

// A long trace on its board, as the overload model takes it.
struct HeatedTrace {
    Layer layer = Layer::Outer;
    double widthMils = 0;
    double thicknessMils = 0;
    double ambient = 25; // ℃: the copper's, the board's and the air's at the start
    std::optional<BoardConditions> board; // nothing: IPC-2152's base board

    friend bool operator==(const HeatedTrace&, const HeatedTrace&) = default;
};

// How finely the board and the time are cut, named so that a test can refine both and compare.
struct HeatingGrid {
    int cellsPerDecade = 12;        // board cells per tenfold distance from the copper
    double firstCellMetres = 1e-7;  // the board cell against the copper
    int stepsPerDecade = 40;        // time steps per tenfold time
    double firstStepSeconds = 1e-9; // the first step, from the current's start
};

// IPC-2152's steady rise of the trace on its layer at `current` (Brooks and Adam's fit,
// corrected for the board when conditions are given): the model's long-time limit. Nothing
// when it lies beyond the doubles.
std::optional<double> Ipc2152SteadyRise(const HeatedTrace& trace, double current);
// The current whose IPC-2152 steady rise is `rise`, the same fit solved the other way; 0 when
// it lies beyond the doubles.
double Ipc2152SteadyCurrent(const HeatedTrace& trace, double rise);

// The board's cross-section under and beside the trace as a chain of cells from the copper
// outwards (see TraceHeating.cpp), with the coefficient of the loss from the board's faces to
// the air set for one current so that the steady rise is IPC-2152's.
struct ThermalChain {
    std::vector<double> capacity;    // J/(m·K) per cell; cell 0 is the copper
    std::vector<double> conductance; // W/(m·K) between cell i and i + 1
    std::vector<double> faceWidth;   // m: how much of each cell's face meets the air
    double surfaceLoss = 0;          // W/(m²·K), the faces' coefficient
    double heatingAtAmbient = 0;     // W/m: I²·R′ at the ambient
    double heatingPerKelvin = 0;     // W/(m·K): what each kelvin of the copper's rise adds
    // Nothing where the copper melts before it would settle.
    std::optional<double> steadyRise; // ℃
    // No coefficient holds the copper even at its melting point: its resistance grows with
    // its temperature faster than the board can shed the heat, and the faces take the largest
    // coefficient tried.
    bool runaway = false;
    double meltingRise = 0; // ℃ above the ambient at which the copper melts
    double latentHeat = 0;  // J/m to melt it through once there
};

// The chain of `trace` carrying `current` steadily, with the faces' coefficient set so that
// its steady rise is IPC-2152's at that current.
ThermalChain ChainFor(const HeatedTrace& trace, double current, const HeatingGrid& grid = {});

// The chain of `trace` with its faces' coefficient set for `calibrationCurrent`, heated by
// `current`: a pulse train's peak heats a board whose faces are set for its RMS current.
ThermalChain ChainFor(const HeatedTrace& trace, double calibrationCurrent, double current,
                      const HeatingGrid& grid);

struct RiseSample {
    double seconds = 0;
    double rise = 0; // ℃, the copper's
};

// A current switched on at time 0 and held.
struct HeatingRun {
    std::vector<RiseSample> samples; // at the end of each step, in time order
    std::optional<double> meltedAt;  // s: when the copper has melted through
    std::optional<double> steadyRise;
    double surfaceLoss = 0; // W/(m²·K)
    // Per metre of trace over the run: what the current put in, what the copper and board
    // hold (the latent heat of melting among it) and what the faces gave to the air.
    double heatIn = 0;     // J/m
    double heatStored = 0; // J/m
    double heatLost = 0;   // J/m
};

// The copper's rise from the ambient under `current` from time 0 until `seconds` (the last
// sample at or after it), or until it reaches `stopAtRise` (the last sample then lies at or
// beyond it), or until it melts through; marched by backward Euler on steps growing by the
// same factor, so that each decade of time from the first step on has the same number.
HeatingRun RunHeating(const HeatedTrace& trace, double current, double seconds,
                      std::optional<double> stopAtRise = std::nullopt,
                      const HeatingGrid& grid = {});

// The same on a chain already set up.
HeatingRun RunHeating(const ThermalChain& chain, double seconds, std::optional<double> stopAtRise,
                      const HeatingGrid& grid);

// The run's rise at `seconds`, read off straight between its samples on logarithmic time, the
// rise of the first sample scaled down before it; nothing past the run's end or once melted.
std::optional<double> RiseAt(const HeatingRun& run, double seconds);

// When the run first reaches `rise`, between its samples as RiseAt reads them; nothing when
// it never does.
std::optional<double> TimeToReach(const HeatingRun& run, double rise);

// Thomas algorithm: solves the symmetric tridiagonal system with `diagonal` and the
// off-diagonal `beside` (beside[i] couples i and i + 1) for `rhs`, in place. False when a
// pivot is not positive, which a system of positive capacities and losses never has.
bool SolveTridiagonal(const std::vector<double>& diagonal, const std::vector<double>& beside,
                      std::vector<double>& rhs);

} // namespace tracecurrent
