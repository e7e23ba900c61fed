#include "InputProblem.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string_view>

namespace tracecurrent {
namespace {

struct PositiveCase {
    std::string_view text;
    double value; // as the field's reader made it of the text
    std::optional<InputProblem> problem;
};

class PositiveValues : public testing::TestWithParam<PositiveCase> {};

TEST_P(PositiveValues, TellZeroFromTooSmall) {
    EXPECT_EQ(ProblemOfPositive(GetParam().text, GetParam().value), GetParam().problem);
}

using enum InputProblem;

INSTANTIATE_TEST_SUITE_P(
    Cases, PositiveValues,
    testing::Values(PositiveCase{"2.5", 2.5, std::nullopt},
                    PositiveCase{"1e-300", 1e-300, std::nullopt}, PositiveCase{"0", 0, NotPositive},
                    PositiveCase{"0e5mm", 0, NotPositive}, PositiveCase{"-3", -3, NotPositive},
                    // Rounded to zero, with a sign that says it never was positive.
                    PositiveCase{"-1e-400", -0.0, NotPositive}, PositiveCase{"1e-400", 0, TooSmall},
                    PositiveCase{"１ｅ－４００ｍｍ", 0, TooSmall},
                    PositiveCase{"nan", std::numeric_limits<double>::quiet_NaN(), NotPositive}));

} // namespace
} // namespace tracecurrent
