#pragma once

#include "CalcFailure.h"
#include "ConductorFigures.h"
#include "TraceModels.h"

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tracecurrent {

// The trace design window's fields, in the order they are read.
enum class DesignField { Current, Thickness, Width, Rise, Length, Ambient };

// The texts of the fields as typed. The one being solved for is not read; an empty length
// means none.
struct DesignTexts {
    std::string current;
    std::string thickness;
    std::string width;
    std::string rise;
    std::string length;
    std::string ambient;
};

// What the texts say, in A, mil and ℃.
struct DesignInputs {
    Unknown unknown = Unknown::Width;
    TracePoint given;
    double ambient = 0;
    std::optional<double> lengthMils;
};

enum class DesignProblem {
    Unreadable,  // the field's text is not a value of its kind: see `conversion`
    NotPositive, // zero or negative where only a positive value makes sense
    TooSmall,    // positive as typed, but too small for the doubles: "1e-400" rounds to 0
    TooCold,     // an ambient at or below ResistanceVanishesAt()
    TooHot,      // an ambient at or above kCopperMeltingPoint
    OutOfReach,  // a model's answer, or a figure from it, lies beyond the numbers held
};

struct DesignFailure {
    DesignProblem problem;
    DesignField field = DesignField::Current;         // for the problems of an input
    ConversionError conversion = {};                  // for Unreadable
    TraceModel model = TraceModel::MainWindowFormula; // for OutOfReach
    Layer layer = Layer::Outer;                       // for OutOfReach

    friend bool operator==(const DesignFailure&, const DesignFailure&) = default;
};

std::variant<DesignInputs, DesignFailure> ReadDesignInputs(Unknown unknown,
                                                           const DesignTexts& texts);

// One model on one layer: the solved point, the fitted-range limits it lies beyond and what
// the trace does at it.
struct DesignCell {
    TracePoint point;
    std::vector<RangeLimit> exceeded;
    ConductorFigures figures;
};

struct DesignResult {
    DesignInputs inputs;
    std::array<std::array<DesignCell, kTraceLayers.size()>, kTraceModels.size()> cells;

    const DesignCell& cell(TraceModel model, Layer layer) const;
};

// Every model on both layers. Fails as a whole, naming the first model and layer whose
// answer or figures cannot be held.
std::variant<DesignResult, DesignFailure> ComputeDesign(const DesignInputs& inputs);

} // namespace tracecurrent
