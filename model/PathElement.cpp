/*
 * Builds the texts of either kind of element and finds the string behind a field, so that code
 * handling fields one by one needs no switch of its own.
 */
#include "PathElement.h"

#include <utility>

namespace tracecurrent {

PathElementTexts TraceTexts(Layer layer, std::string width, std::string thickness,
                            std::string length) {
    PathElementTexts trace;
    trace.layer = layer;
    trace.width = std::move(width);
    trace.thickness = std::move(thickness);
    trace.length = std::move(length);
    return trace;
}

PathElementTexts ViaGroupTexts(std::string hole, std::string plating, std::string boardThickness,
                               std::string count) {
    PathElementTexts vias;
    // An element is a trace unless told otherwise. The trace's members keep their defaults, and
    // the defaulted comparison counts them too.
    vias.kind = PathElementKind::Via;
    vias.hole = std::move(hole);
    vias.plating = std::move(plating);
    vias.boardThickness = std::move(boardThickness);
    vias.count = std::move(count);
    return vias;
}

std::string& TextOf(PathElementTexts& element, PathField field) {
    switch (field) {
    case PathField::Width:
        return element.width;
    case PathField::Thickness:
        return element.thickness;
    case PathField::Length:
        return element.length;
    case PathField::Hole:
        return element.hole;
    case PathField::Plating:
        return element.plating;
    case PathField::BoardThickness:
        return element.boardThickness;
    // Layer has no string: callers must not pass it, as they would get the count's.
    case PathField::Layer:
    case PathField::Count:
        break;
    }
    return element.count;
}

const std::string& TextOf(const PathElementTexts& element, PathField field) {
    // The other overload writes nothing, so casting const away lets both share one switch.
    return TextOf(const_cast<PathElementTexts&>(element), field);
}

} // namespace tracecurrent
