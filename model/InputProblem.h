#pragma once

namespace tracecurrent {

// Why an input, or what was computed from the inputs, cannot be used; the same in every
// window, so that one set of sentences tells each.
enum class InputProblem {
    Unreadable,  // the field's text is not a value of its kind: see the failure's conversion
    NotPositive, // zero or negative where only a positive value makes sense
    TooSmall,    // positive as typed, but too small for the doubles: "1e-400" rounds to 0
    NotWhole,    // a count with a fraction: "2.5" vias
    TooCold,     // an ambient at or below where copper's resistance would vanish
    TooHot,      // an ambient at or above copper's melting point: nothing left to heat
    // A value a model has no answer for although copper does: an ambient past the melting
    // point Onderdonk's formula assumes, a board conductivity beyond the material chart.
    BeyondModel,
    OutOfReach, // an answer, or a figure from it, lies beyond the numbers held
};

} // namespace tracecurrent
