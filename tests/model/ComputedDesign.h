#pragma once

#include "TraceDesign.h"

#include <gtest/gtest.h>

#include <variant>

namespace tracecurrent {

// A design read and computed from texts that must both succeed.
inline DesignResult Computed(Unknown unknown, const DesignTexts& texts) {
    const auto inputs = ReadDesignInputs(unknown, texts);
    EXPECT_TRUE(std::holds_alternative<DesignInputs>(inputs));
    const auto result = ComputeDesign(std::get<DesignInputs>(inputs));
    EXPECT_TRUE(std::holds_alternative<DesignResult>(result));
    return std::get<DesignResult>(result);
}

} // namespace tracecurrent
