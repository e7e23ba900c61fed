#pragma once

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
// - an input's problem: `input`, with `conversion` when Unreadable;
// - a field's problem in an element: `element` and `field`, with `conversion` when Unreadable;
// - OutOfReach for an element whose figures lie beyond the doubles: `element` alone;
// - OutOfReach for the totals: neither `input` nor `element`;
// - no element at all: `emptyPath`, the problem left as it is.
struct PathFailure {
    InputProblem problem = InputProblem::Unreadable;
    std::optional<PathInput> input = {};
    std::optional<std::size_t> element = {}; // 0-based, from the source
    std::optional<PathField> field = {};     // with `element`
    ConversionError conversion = {};         // for Unreadable
    bool emptyPath = false;

    friend bool operator==(const PathFailure&, const PathFailure&) = default;
};

// What one element does at the path's current. Each element is taken on its own: it is not
// warmed by its neighbours.
struct PathElementFigures {
    PathElementKind kind = PathElementKind::Trace;
    // By IPC-2152 on the trace's layer for a trace; by IPC-2221 with the inner coefficient
    // for a via group, at the current one via carries.
    double rise = 0; // ℃ at the path's current
    // ℃: ambient plus rise; nothing once the copper melts, the rise then being only how far
    // the model's heat balance carries past the melting point.
    std::optional<double> temperature;
    bool melted = false;          // at or past copper's melting point
    bool aboveBoardLimit = false; // hotter than the board takes, melted or not
    // Taken at the temperature, or past melting at the rise the model gives, as the other
    // windows take them.
    double resistance = 0;     // Ω of the element (a via group: its vias in parallel)
    double drop = 0;           // V
    double loss = 0;           // W
    double density = 0;        // A/mm² in the copper (a via group: in one barrel)
    double allowedCurrent = 0; // A: the most it carries within the allowed rise
    bool beyondAllowedRise = false;
    // The fitted-range limits of the point the element runs at, as the other windows flag
    // them: a trace's current, rise, width and copper; a via's plating, hole, rise and the
    // current one via carries.
    std::vector<RangeLimit> traceLimits;
    std::vector<ViaLimit> viaLimits;
};

struct PathResult {
    double current = 0;              // A
    double ambient = 0;              // ℃
    double allowedRise = 0;          // ℃
    std::optional<double> dropLimit; // V
    std::vector<PathElementFigures> elements;
    double resistance = 0;          // Ω, the sum
    double drop = 0;                // V
    double loss = 0;                // W
    double allowedCurrent = 0;      // A: the smallest element's
    std::size_t hottest = 0;        // the element with the largest rise, the first of equals
    bool withinRise = false;        // every element within the allowed rise
    std::optional<bool> withinDrop; // when a limit is given
};

// Reads every text of the path, then computes each element and the totals. The first failure
// is told: the path's inputs first, then the elements' fields in order, then what lies beyond
// the doubles.
std::variant<PathResult, PathFailure> ComputePath(const PathTexts& texts);

} // namespace tracecurrent
