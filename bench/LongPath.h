#pragma once

#include "PathElement.h"

#include <vector>

namespace tracecurrent {

// A long net of short hops between layers: traces, on the outer and the inner layer in turn,
// between groups of four vias.
inline std::vector<PathElementTexts> LongPathElements(int count) {
    std::vector<PathElementTexts> elements;
    for (int i = 0; i < count; ++i) {
        PathElementTexts element;
        if (i % 2 == 0) {
            element.layer = i % 4 == 0 ? Layer::Outer : Layer::Inner;
            element.width = "100";
            element.thickness = "1oz";
            element.length = "50mm";
        } else {
            element.kind = PathElementKind::Via;
            element.hole = "0.3mm";
            element.plating = "25um";
            element.boardThickness = "1.6mm";
            element.count = "4";
        }
        elements.push_back(element);
    }
    return elements;
}

} // namespace tracecurrent
