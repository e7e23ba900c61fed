#include "InputProblem.h"

#include "TextScan.h"

namespace tracecurrent {

std::optional<InputProblem> ProblemOfPositive(std::string_view text, double value) {
    if (value > 0) {
        return std::nullopt;
    }
    return value == 0 && WrittenPositive(text) ? InputProblem::TooSmall : InputProblem::NotPositive;
}

} // namespace tracecurrent
