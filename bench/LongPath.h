#pragma once

#include "PathElement.h"

#include <cstddef>
#include <vector>

namespace tracecurrent {

// A long net of short hops between layers: traces, on the outer and the inner layer in turn,
// between groups of four vias.
inline std::vector<PathElementTexts> LongPathElements(int count) {
    std::vector<PathElementTexts> elements;
    elements.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        elements.push_back(
            i % 2 == 0 ? TraceTexts(i % 4 == 0 ? Layer::Outer : Layer::Inner, "100", "1oz", "50mm")
                       : ViaGroupTexts("0.3mm", "25um", "1.6mm", "4"));
    }
    return elements;
}

} // namespace tracecurrent
