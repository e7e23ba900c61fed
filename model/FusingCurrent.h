#pragma once

#include "CalcFailure.h"
#include "Choices.h"
#include "InputProblem.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tracecurrent {

// Two ways of telling when a current melts a trace, both adiabatic: all the heat stays in the
// copper.
enum class FusingModel {
    EnergyBalance, // heat the copper to its melting point and melt it, at a mean resistivity
    Onderdonk,     // Onderdonk's formula for the fusing of copper conductors
};

inline constexpr std::array kFusingModels = {FusingModel::EnergyBalance, FusingModel::Onderdonk};

enum class FusingUnknown { Current, Time, Width };

inline constexpr std::array kFusingUnknowns = {FusingUnknown::Current, FusingUnknown::Time,
                                               FusingUnknown::Width};

// A trace's quantities as they meet at the moment it fuses.
struct FusingPoint {
    double current = 0;       // A
    double seconds = 0;       // from the current's start to the copper melting through
    double widthMils = 0;     // mil
    double thicknessMils = 0; // mil
};

// The fusing window's fields, in the order they are read.
enum class FusingField { Width, Thickness, Time, Current, Ambient };

inline constexpr std::array kFusingFields = {FusingField::Width, FusingField::Thickness,
                                             FusingField::Time, FusingField::Current,
                                             FusingField::Ambient};

// The texts of the fields as typed. The one being solved for is not read.
struct FusingTexts {
    std::string width;
    std::string thickness;
    std::string time;
    std::string current;
    std::string ambient;
};

struct FusingInputs {
    FusingUnknown unknown = FusingUnknown::Current;
    FusingPoint given;
    double ambient = 0;         // ℃
    Layer layer = Layer::Outer; // what the trace loses its heat to: see AdiabaticLimitSeconds
};

struct FusingFailure {
    InputProblem problem;
    FusingField field = FusingField::Width;         // for the problems of an input
    ConversionError conversion = {};                // for Unreadable
    FusingModel model = FusingModel::EnergyBalance; // for OutOfReach

    friend bool operator==(const FusingFailure&, const FusingFailure&) = default;
};

// Onderdonk's formula reckons copper's resistance from −234 ℃, where it would vanish, and its
// melting at 1083 ℃, the figure of its source, kept inside the formula; copper melts at
// kCopperMeltingPoint, 1084 ℃. The ambient must lie between −234 ℃ and 1083 ℃.
inline constexpr double kFusingColdest = -234;
inline constexpr double kOnderdonkMeltingPoint = 1083;

// One field's text, read and checked as ReadFusingInputs checks it: a size in mil, a time in
// seconds, a current in A or an ambient in ℃.
std::variant<double, FusingFailure> ReadFusingField(FusingField field, std::string_view text);

// Every field but the one being solved for, the first failure told.
std::variant<FusingInputs, FusingFailure> ReadFusingInputs(FusingUnknown unknown,
                                                           const FusingTexts& texts);

// Both models have I²·t = Q·(W·T)²: the square of the cross-section, in mil⁴, times Q, which
// depends on the ambient alone. Q in A²·s/mil⁴; nothing outside the ambients the model has an
// answer for: below copper's melting point for the energy balance, below 1083 ℃ for Onderdonk.
std::optional<double> FusingIntegral(FusingModel model, double ambient);

// The unknown of `given` (its own field ignored) by `model`, in closed form. Nothing when the
// answer lies beyond the normal doubles; the given quantities must be positive and finite.
std::optional<double> SolveFusing(FusingModel model, FusingUnknown unknown,
                                  const FusingPoint& given, double ambient);

// The longest pulse for which the models, keeping all the heat in the copper, are within about
// 10 % of the current that really fuses the trace: 0.075·(ρc_Cu·T)²/(k·ρc)_FR-4 on an outer
// trace, a quarter of that on an inner one, which has the board on both faces. Longer pulses
// lose more heat to the board and fuse later, or at a higher current, than the models say.
double AdiabaticLimitSeconds(double thicknessMils, Layer layer);

// The fraction of (ρc_Cu·T)²/(k·ρc)_FR-4 an outer trace's limit is.
inline constexpr double kAdiabaticTimeFraction = 0.075;

struct FusingCell {
    FusingPoint point;
    bool beyondAdiabatic = false; // the time exceeds AdiabaticLimitSeconds
};

struct FusingResult {
    FusingInputs inputs;
    double adiabaticLimit = 0; // s
    std::array<FusingCell, kFusingModels.size()> cells;

    const FusingCell& cell(FusingModel model) const;
};

// Both models, failing as a whole on the first answer that cannot be held.
std::variant<FusingResult, FusingFailure> ComputeFusing(const FusingInputs& inputs);

} // namespace tracecurrent
