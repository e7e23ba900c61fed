#pragma once

#include "BoardConditions.h"
#include "Choices.h"

#include <array>
#include <string>
#include <vector>

namespace tracecurrent {

// A current path is a chain of elements in series, from source to load: trace segments and
// groups of vias in parallel.
enum class PathElementKind { Trace, Via };

// What an element's row holds; a trace has a layer and three sizes, a via group three sizes
// and a count.
enum class PathField {
    Layer,          // trace: outer or inner
    Width,          // trace
    Thickness,      // trace: the copper's
    Length,         // trace
    Hole,           // via: finished hole diameter
    Plating,        // via: copper on the barrel wall
    BoardThickness, // via: what the barrel spans
    Count,          // via: how many in parallel, a whole number
};

inline constexpr std::array kTraceFields = {PathField::Layer, PathField::Width,
                                            PathField::Thickness, PathField::Length};
inline constexpr std::array kViaGroupFields = {PathField::Hole, PathField::Plating,
                                               PathField::BoardThickness, PathField::Count};

// One element as typed. Only the fields of its kind are used; the sizes are read as the trace
// design and via windows read them (a bare number in mil), the count as a whole number. The
// name is the designer's own, optional ("L1 焊盘", "J1 缩颈"), and never read as a figure.
struct PathElementTexts {
    PathElementKind kind = PathElementKind::Trace;
    Layer layer = Layer::Outer;
    std::string width;
    std::string thickness;
    std::string length;
    std::string hole;
    std::string plating;
    std::string boardThickness;
    std::string count;
    std::string name;

    friend bool operator==(const PathElementTexts&, const PathElementTexts&) = default;
};

// A trace and a group of vias in parallel, as typed.
PathElementTexts TraceTexts(Layer layer, std::string width, std::string thickness,
                            std::string length);
PathElementTexts ViaGroupTexts(std::string hole, std::string plating, std::string boardThickness,
                               std::string count);

// The text of one of an element's sizes or its count, as typed; the layer is no text.
std::string& TextOf(PathElementTexts& element, PathField field);
const std::string& TextOf(const PathElementTexts& element, PathField field);

// The path's own inputs as typed, and its elements in order.
struct PathTexts {
    std::string current;   // A
    std::string ambient;   // ℃
    std::string rise;      // the allowed rise, ℃ or K
    std::string dropLimit; // optional; a bare number is mV
    std::vector<PathElementTexts> elements;
    BoardTexts board; // each condition optional, applied to every trace

    friend bool operator==(const PathTexts&, const PathTexts&) = default;
};

} // namespace tracecurrent
