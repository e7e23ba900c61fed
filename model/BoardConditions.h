#pragma once

#include "CalcFailure.h"
#include "InputProblem.h"

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tracecurrent {

// The board around a trace, as far as IPC-2152 corrects its base charts for it. Those charts
// hold for a board about 70.8 mil (1.8 mm) thick, of a material conducting about
// 0.24 W/(m·K), with no copper plane near the trace, the standard's worst case; its modifier
// charts scale the cross-section W·T they ask for.
enum class BoardField { Thickness, PlaneDistance, Conductivity };

inline constexpr std::array kBoardFields = {BoardField::Thickness, BoardField::PlaneDistance,
                                            BoardField::Conductivity};

// The conditions as typed. An empty text (blanks alone) is a condition not given, which leaves
// its factor at 1: no plane, the base board, the base material.
struct BoardTexts {
    std::string thickness;     // a size, in mil when no unit is written
    std::string planeDistance; // from the trace to the nearest copper plane, a size
    std::string conductivity;  // the board material's, in W/(m·K)

    friend bool operator==(const BoardTexts&, const BoardTexts&) = default;
};

// The text of one condition as typed.
std::string& TextOf(BoardTexts& texts, BoardField field);
const std::string& TextOf(const BoardTexts& texts, BoardField field);

// What the texts say; nothing for a condition not given.
struct BoardConditions {
    std::optional<double> thicknessMils;
    std::optional<double> planeDistanceMils;
    std::optional<double> conductivity; // W/(m·K)

    friend bool operator==(const BoardConditions&, const BoardConditions&) = default;
};

struct BoardFailure {
    InputProblem problem;
    BoardField field = BoardField::Thickness;
    ConversionError conversion = {}; // for Unreadable

    friend bool operator==(const BoardFailure&, const BoardFailure&) = default;
};

// Reads the conditions in the order of BoardField, telling the first failure; a plane farther
// from the trace than the board is thick Contradicts, on the plane's field. Nothing when no
// condition is given at all.
std::variant<std::optional<BoardConditions>, BoardFailure>
ReadBoardConditions(const BoardTexts& texts);

// Where IPC-2152 charts a condition: in mm for the board thickness and the distance to a
// plane, in W/(m·K) for the conductivity. Beyond it a factor is extrapolated.
struct ChartedRange {
    double low;
    double high;
};

ChartedRange ChartedRangeOf(BoardField field);

// The conductivity, in W/(m·K), at and above which the material factor would fall to 0.1 or
// below (about 1.33 W/(m·K)); the reader refuses it.
double ConductivityBeyondChart();

// Each factor multiplies the cross-section the base chart asks for. The fits to the modifier
// charts: M_b = 24.929779905·B^−0.75501997929 (B in mil, 1 at about 70.8 mil);
// M_p = 0.0031298662911·d + 0.40450883823 (d in mil), never above 1, which it reaches at
// about 190 mil, where a plane no longer helps; M_k = 1.1958174134 − 1.4210148167·k′, k′ in
// BTU/(h·ft·°F) = 1.730735 W/(m·K). The copper's own effect is left out: Brooks & Adam's
// thickness exponent already holds it.
double BoardThicknessFactor(double thicknessMils);
double PlaneFactor(double planeDistanceMils);
double MaterialFactor(double conductivity);

struct BoardFactor {
    double value = 1;
    bool beyondChart = false; // the condition lies outside ChartedRangeOf its field
};

struct BoardFactors {
    BoardFactor thickness; // M_b
    BoardFactor plane;     // M_p
    BoardFactor material;  // M_k

    const BoardFactor& of(BoardField field) const;
    // M = M_b·M_p·M_k.
    double product() const;
    // The conditions whose factor is extrapolated, in the order of kBoardFields.
    std::vector<BoardField> beyondChart() const;
};

// The factors of the conditions given, 1 and within the chart for those not given.
BoardFactors FactorsOf(const BoardConditions& conditions);

} // namespace tracecurrent
