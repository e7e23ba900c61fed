#pragma once

#include "Choices.h"

#include <array>
#include <optional>
#include <vector>

namespace tracecurrent {

// The three ways of relating a trace's current to its size and temperature rise that the
// trace design window shows side by side.
enum class TraceModel {
    MainWindowFormula, // I = k·ΔT^0.44·(W·T)^0.75, the main window's own formula
    Ipc2221,           // the same with the published chart fit's exponent 0.725
    Ipc2152,           // Brooks & Adam's fit of the IPC-2152 data, ΔT = K·I^a·W^b·T^c
};

inline constexpr std::array kTraceModels = {TraceModel::MainWindowFormula, TraceModel::Ipc2221,
                                            TraceModel::Ipc2152};
inline constexpr std::array kTraceLayers = {Layer::Outer, Layer::Inner};

// A trace's four quantities. Solving finds one of them from the other three.
struct TracePoint {
    double current = 0;       // A
    double widthMils = 0;     // mil
    double thicknessMils = 0; // mil
    double rise = 0;          // ℃ above ambient
};

enum class Unknown { Width, Current, Rise };

// The quantity `unknown` names, of a point: its width, current or rise.
double AnswerOf(Unknown unknown, const TracePoint& point);

// The value of `unknown` for which `model` on `layer` holds with the other three quantities
// of `given` (the unknown's own field is ignored). Each direction is a closed form. Nothing
// when a given quantity is not a positive finite number, or when the answer lies beyond
// the normal doubles (it would overflow, or round to zero).
std::optional<double> SolveFor(TraceModel model, Layer layer, Unknown unknown,
                               const TracePoint& given);

// The inner-layer IPC-2152 fit was made at ½, 1, 2 and 3 oz of copper. Between two of these
// weights its coefficients are interpolated in ln(thickness), so an answer rises smoothly with
// the copper; at a fitted weight it is that weight's fit exactly.
struct InnerFitSpan {
    double lowerOunces;
    double upperOunces; // the same as lowerOunces at a fitted weight
};

// The fitted weights an inner-layer thickness lies between, for the window to name; nothing
// outside ½–3 oz, where the end fit is extrapolated.
std::optional<InnerFitSpan> InnerFitSpanOf(double thicknessMils);

// Where a model was fitted: outside, its answers are extrapolations.
struct FittedRange {
    double maxCurrent;    // A
    double minRise;       // ℃
    double maxRise;       // ℃
    double maxWidthMils;  // infinity where the source states no limit
    double minCopperMils; // ½ oz
    double maxCopperMils; // 3 oz
};

enum class RangeLimit { CurrentAbove, RiseBelow, RiseAbove, WidthAbove, CopperBelow, CopperAbove };

FittedRange FittedRangeOf(TraceModel model, Layer layer);

// Which limits of the model's fitted range the point lies beyond, in the order of RangeLimit.
std::vector<RangeLimit> LimitsExceeded(TraceModel model, Layer layer, const TracePoint& point);

} // namespace tracecurrent
