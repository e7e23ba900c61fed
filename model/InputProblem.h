#pragma once

#include <optional>
#include <string_view>

namespace tracecurrent {

// Why an input, or what was computed from the inputs, cannot be used; the same in every
// window, so that one set of sentences tells each.
enum class InputProblem {
    Unreadable,  // the field's text is not a value of its kind: see the failure's conversion
    NotPositive, // zero or negative where only a positive value makes sense
    TooSmall,    // positive as typed, but too small for the doubles: "1e-400" rounds to 0
    NotWhole,    // a count with a fraction: "2.5" vias
    TooMany,     // a count beyond kLargestCount: "9007199254740993" vias
    TooCold,     // an ambient at or below where copper's resistance would vanish
    TooHot,      // an ambient at or above copper's melting point: nothing left to heat
    // A value a model has no answer for although copper does: an ambient past the melting
    // point Onderdonk's formula assumes, a board conductivity beyond the material chart.
    BeyondModel,
    OutOfReach, // an answer, or a figure from it, lies beyond the numbers held
    // A value that cannot hold beside another input: a copper plane farther from the trace
    // than the board is thick.
    Contradicts,
};

// The largest count taken: beyond 2^53 the doubles no longer hold every whole number, and a
// count typed beyond it would be taken as another.
inline constexpr double kLargestCount = 9007199254740992.0;

// What keeps `value`, read from `text`, from being a positive quantity, or nothing when it is
// one. A value that reads as zero or less is not positive, unless it was written as a
// positive number and only rounded to zero: then it is too small.
std::optional<InputProblem> ProblemOfPositive(std::string_view text, double value);

} // namespace tracecurrent
