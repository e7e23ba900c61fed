#include "chart/ChartContent.h"

#include <array>

namespace tracecurrent {

QColor SeriesColour(std::size_t index) {
    // Okabe and Ito's palette for colour-blind readers.
    static const std::array colours = {QColor(0, 114, 178), QColor(213, 94, 0), QColor(0, 158, 115),
                                       QColor(204, 121, 167)};
    return colours.at(index % colours.size());
}

} // namespace tracecurrent
