#pragma once

#include "BoardConditions.h"
#include "CalcFailure.h"
#include "ConductorFigures.h"
#include "InputProblem.h"
#include "TraceModels.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tracecurrent {

// The trace design window's fields, in the order they are read.
enum class DesignField { Current, Thickness, Width, Rise, Length, Ambient };

inline constexpr std::array kDesignFields = {DesignField::Current, DesignField::Thickness,
                                             DesignField::Width,   DesignField::Rise,
                                             DesignField::Length,  DesignField::Ambient};

// The texts of the fields as typed. The one being solved for is not read; an empty length
// means none, and empty board conditions no correction.
struct DesignTexts {
    std::string current;
    std::string thickness;
    std::string width;
    std::string rise;
    std::string length;
    std::string ambient;
    BoardTexts board = {};
};

// What the texts say, in A, mil and ℃.
struct DesignInputs {
    Unknown unknown = Unknown::Width;
    TracePoint given;
    double ambient = 0;
    std::optional<double> lengthMils;
    std::optional<BoardConditions> board; // nothing when no condition is given
};

struct DesignFailure {
    InputProblem problem;
    DesignField field = DesignField::Current;         // for the problems of an input
    ConversionError conversion = {};                  // for Unreadable
    TraceModel model = TraceModel::MainWindowFormula; // for OutOfReach
    Layer layer = Layer::Outer;                       // for OutOfReach
    bool boardCorrected = false; // for OutOfReach: in IPC-2152 corrected for the board

    friend bool operator==(const DesignFailure&, const DesignFailure&) = default;
};

// One field's text, read and checked as ReadDesignInputs checks it: a size in mil (a bare
// number in mil, the thickness also as a copper weight, the length also in cm and m), a
// positive current in A or rise in ℃, or an ambient in ℃ between where copper's resistance
// would vanish and its melting point.
std::variant<double, DesignFailure> ReadDesignField(DesignField field, std::string_view text);

// Reads the fields, then the board conditions, telling the first failure: a board
// condition's as a BoardFailure.
std::variant<DesignInputs, DesignFailure, BoardFailure> ReadDesignInputs(Unknown unknown,
                                                                         const DesignTexts& texts);

// One model on one layer: the solved point, the fitted-range limits it lies beyond and what
// the trace does at it.
struct DesignCell {
    TracePoint point;
    std::vector<RangeLimit> exceeded;
    ConductorFigures figures;
};

// IPC-2152 on both layers corrected for the board's conditions: the cross-section the base
// fit asks for, times the factors' product M. A width is the base fit's times M; a current or
// a rise is the base fit's at the width divided by M. A cell's point is the trace's own and
// its figures are at that point; its fitted-range limits are those of the base fit's point
// (the width divided by M), and a factor beyond its chart is flagged in `factors`.
struct BoardCorrection {
    BoardFactors factors;
    std::array<DesignCell, kTraceLayers.size()> cells;

    const DesignCell& cell(Layer layer) const;
};

struct DesignResult {
    DesignInputs inputs;
    std::array<std::array<DesignCell, kTraceLayers.size()>, kTraceModels.size()> cells;
    std::optional<BoardCorrection> boardCorrection = {}; // when a board condition is given

    const DesignCell& cell(TraceModel model, Layer layer) const;
};

// Every model on both layers, and IPC-2152 corrected for the board when a condition is
// given. Fails as a whole, naming the first model and layer whose answer or figures cannot
// be held, the corrected cells last.
std::variant<DesignResult, DesignFailure> ComputeDesign(const DesignInputs& inputs);

} // namespace tracecurrent
