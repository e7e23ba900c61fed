#pragma once

#include "BoardConditions.h"
#include "CalcFailure.h"
#include "InputProblem.h"
#include "PathElement.h"
#include "TraceModels.h"
#include "ViaCurrent.h"

#include <cstddef>
#include <optional>
#include <variant>
#include <vector>

namespace tracecurrent {

// The path's own inputs, as opposed to one element's, in the order they are read.
enum class PathInput { Current, Ambient, Rise, DropLimit };

// Why a path cannot be computed. One of:
// - an input's problem: `input`, with `conversion` when Unreadable; TooHot for the allowed
//   rise when ambient plus it reaches copper's melting point;
// - a board condition's problem: `board`, the failure as the board's reader tells it;
// - a field's problem in an element: `element` and `field`, with `conversion` when Unreadable;
// - OutOfReach for an element whose figures lie beyond the doubles: `element` alone;
// - OutOfReach for the totals: neither `input` nor `element`;
// - `runaway` with `element`: at the path's current the element's heat grows with its
//   temperature faster than the board takes it away, so the path has no steady state;
// - no element at all: `emptyPath`, the problem left as it is.
struct PathFailure {
    InputProblem problem = InputProblem::Unreadable;
    std::optional<PathInput> input = {};
    std::optional<BoardFailure> board = {};
    std::optional<std::size_t> element = {}; // 0-based, from the source
    std::optional<PathField> field = {};     // with `element`
    ConversionError conversion = {};         // for Unreadable
    bool runaway = false;
    bool emptyPath = false;

    friend bool operator==(const PathFailure&, const PathFailure&) = default;
};

// What one element does at the path's current, in the steady heat balance along the whole
// path: heat is conducted along the copper, so an element is warmed or cooled by its
// neighbours (see PathHeat).
struct PathElementFigures {
    PathElementKind kind = PathElementKind::Trace;
    double lengthMillimetres = 0; // a via group's: the board it spans
    // ℃, the largest along the element, and where it lies from the element's start.
    double rise = 0;
    double peakMillimetres = 0;
    // ℃: the rise the element would have on its own, as the other windows give it: by
    // IPC-2152 on the trace's layer, corrected for the board when conditions are given, for
    // a trace; by IPC-2221 with the inner coefficient for a via group, at the current one via
    // carries.
    double aloneRise = 0;
    // ℃: ambient plus rise; nothing once the copper melts, the rise then being only how far
    // the heat balance carries past the melting point.
    std::optional<double> temperature;
    bool melted = false;          // at or past copper's melting point somewhere along it
    bool aboveBoardLimit = false; // hotter than the board takes, melted or not
    // Integrated along the element at its local temperatures, never taken past the melting
    // point.
    double resistance = 0;     // Ω of the element (a via group: its vias in parallel)
    double drop = 0;           // V
    double loss = 0;           // W
    double density = 0;        // A/mm² in the copper (a via group: in one barrel)
    double allowedCurrent = 0; // A: the path current at which its peak reaches the allowed rise
    bool beyondAllowedRise = false;
    // The fitted-range limits of the point the element runs at alone, as the other windows
    // flag them: a trace's current, rise, width and copper; a via's plating, hole, rise and
    // the current one via carries. A trace's point is the one its model is read at, its width
    // divided by the board's factor.
    std::vector<RangeLimit> traceLimits;
    std::vector<ViaLimit> viaLimits;
    // The same of the point its allowed current puts it at alone: that current at the
    // allowed rise.
    std::vector<RangeLimit> allowedTraceLimits;
    std::vector<ViaLimit> allowedViaLimits;
};

// One point of the rise along the path, for a chart.
struct PathProfilePoint {
    std::size_t element = 0;
    double alongMillimetres = 0;      // from the element's start
    double fromSourceMillimetres = 0; // from the path's start
    double rise = 0;                  // ℃
};

struct PathResult {
    double current = 0;              // A
    double ambient = 0;              // ℃
    double allowedRise = 0;          // ℃
    std::optional<double> dropLimit; // V
    // The board's conditions its traces are corrected for, and the factors they give.
    std::optional<BoardConditions> board;
    BoardFactors boardFactors;
    std::vector<PathElementFigures> elements;
    std::vector<PathProfilePoint> profile; // from source to load
    double resistance = 0;                 // Ω, the sum
    double drop = 0;                       // V
    double loss = 0;                       // W
    // A: the largest current for which no point of the path exceeds the allowed rise, the
    // smallest element's.
    double allowedCurrent = 0;
    std::size_t hottest = 0; // the element with the largest rise, the first of equals
    // The allowed rise beyond the rise the models were fitted up to (IPC-2152's and the via
    // chart's 100 ℃), and ambient plus it hotter than the board takes: the allowed currents
    // are then extrapolations, or for a board that gives out first.
    bool allowedRiseBeyondFit = false;
    bool allowedAboveBoardLimit = false;
    bool melted = false;            // an element melts: the totals hold figures past it
    bool withinRise = false;        // every element within the allowed rise
    std::optional<bool> withinDrop; // when a limit is given
};

// How finely what has no closed form is taken: the points of the profile along each element,
// and the points a melting element's resistance is integrated over (Simpson's rule).
struct PathSampling {
    int profilePointsPerElement = 33;
    int meltedResistancePoints = 1025;
};

// Reads every text of the path, then computes each element and the totals. The first failure
// is told: the path's inputs first, then the board's conditions, then the elements' fields in
// order, then what lies beyond the doubles or has no steady state.
std::variant<PathResult, PathFailure> ComputePath(const PathTexts& texts,
                                                  const PathSampling& sampling = {});

} // namespace tracecurrent
