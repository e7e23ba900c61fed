#include "PathElement.h"

namespace tracecurrent {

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
    case PathField::Layer:
    case PathField::Count:
        break;
    }
    return element.count;
}

const std::string& TextOf(const PathElementTexts& element, PathField field) {
    return TextOf(const_cast<PathElementTexts&>(element), field);
}

} // namespace tracecurrent
