#pragma once

#include "InputProblem.h"

#include <QString>

namespace tracecurrent {

// The sentence that tells what is wrong with the value of the field called `field`, worded
// the same in every window; `optional` for a field that may be left empty. Empty for what
// each window words itself: a text not understood, a model's own limit, an answer out of
// reach.
QString InputProblemText(InputProblem problem, const QString& field, bool optional = false);

} // namespace tracecurrent
