#include "BoardConditions.h"

#include "QuantityText.h"
#include "SizeText.h"
#include "TextScan.h"

#include <algorithm>
#include <cmath>

namespace tracecurrent {
namespace {

// The fits to IPC-2152's modifier charts (see the header), each of the cross-section's factor.
constexpr double kThicknessScale = 24.929779905;
constexpr double kThicknessExponent = -0.75501997929;
constexpr double kPlaneSlope = 0.0031298662911; // per mil
constexpr double kPlaneIntercept = 0.40450883823;
constexpr double kMaterialIntercept = 1.1958174134;
constexpr double kMaterialSlope = 1.4210148167; // per BTU/(h·ft·°F)

// 1 BTU/(h·ft·°F) in W/(m·K), the unit the material chart was fitted in.
constexpr double kWattsPerMetreKelvinPerBtu = 1.730735;

// Below this the material factor's line leaves the chart for good: the fit would shrink a
// trace tenfold and then to nothing.
constexpr double kLowestMaterialFactor = 0.1;

// The charted ends, in mm for the sizes, written as long doubles so that a size typed in mm
// at an end reads as exactly that end in mil ("0.72mm" is within the chart).
struct Ends {
    long double low;
    long double high;
};

Ends EndsOf(BoardField field) {
    switch (field) {
    case BoardField::Thickness:
        return {0.72L, 2.36L};
    case BoardField::PlaneDistance:
        return {0.144L, 2.4L};
    case BoardField::Conductivity:
        break;
    }
    return {0.18L, 0.34L};
}

bool BeyondChart(BoardField field, double value) {
    const Ends ends = EndsOf(field);
    const long double scale = field == BoardField::Conductivity ? 1 : MilsPer(SizeUnit::Millimetre);
    return value < static_cast<double>(ends.low * scale) ||
           value > static_cast<double>(ends.high * scale);
}

using Reading = std::variant<double, BoardFailure>;

QuantityOutcome SizeInMils(std::string_view text) {
    const SizeOutcome size = ReadSize(text, Dimension::TraceWidth);
    if (const auto* error = std::get_if<ConversionError>(&size)) {
        return *error;
    }
    return std::get<Size>(size).mils;
}

Reading Positive(BoardField field, std::string_view text, const QuantityOutcome& read) {
    if (const auto* error = std::get_if<ConversionError>(&read)) {
        return BoardFailure{InputProblem::Unreadable, field, *error};
    }
    const double value = std::get<double>(read);
    if (const auto problem = ProblemOfPositive(text, value)) {
        return BoardFailure{*problem, field};
    }
    return value;
}

BoardFactor FactorOf(BoardField field, const std::optional<double>& condition,
                     double (*factor)(double)) {
    if (!condition) {
        return {};
    }
    return {factor(*condition), BeyondChart(field, *condition)};
}

} // namespace

std::variant<std::optional<BoardConditions>, BoardFailure>
ReadBoardConditions(const BoardTexts& texts) {
    BoardConditions conditions;
    std::optional<BoardFailure> failure;
    const auto take = [&](BoardField field, const std::string& text,
                          QuantityOutcome (*read)(std::string_view),
                          std::optional<double>& target) {
        // Blanks alone, an ideographic space among them, are no condition.
        if (failure || TrimBlanks(FoldFullWidth(text)).empty()) {
            return;
        }
        const Reading value = Positive(field, text, read(text));
        if (const auto* problem = std::get_if<BoardFailure>(&value)) {
            failure = *problem;
        } else {
            target = std::get<double>(value);
        }
    };
    take(BoardField::Thickness, texts.thickness, SizeInMils, conditions.thicknessMils);
    take(BoardField::PlaneDistance, texts.planeDistance, SizeInMils, conditions.planeDistanceMils);
    take(BoardField::Conductivity, texts.conductivity, ReadConductivity, conditions.conductivity);
    if (failure) {
        return *failure;
    }
    // The conductivity is read last, so this and the plane's check below are the first failure.
    if (conditions.conductivity &&
        !(MaterialFactor(*conditions.conductivity) > kLowestMaterialFactor)) {
        return BoardFailure{InputProblem::BeyondModel, BoardField::Conductivity};
    }
    // The plane lies inside the board, or on its far face.
    if (conditions.thicknessMils && conditions.planeDistanceMils &&
        *conditions.planeDistanceMils > *conditions.thicknessMils) {
        return BoardFailure{InputProblem::Contradicts, BoardField::PlaneDistance};
    }
    if (conditions == BoardConditions{}) {
        return std::nullopt;
    }
    return conditions;
}

std::string& TextOf(BoardTexts& texts, BoardField field) {
    switch (field) {
    case BoardField::Thickness:
        return texts.thickness;
    case BoardField::PlaneDistance:
        return texts.planeDistance;
    case BoardField::Conductivity:
        break;
    }
    return texts.conductivity;
}

const std::string& TextOf(const BoardTexts& texts, BoardField field) {
    return TextOf(const_cast<BoardTexts&>(texts), field);
}

ChartedRange ChartedRangeOf(BoardField field) {
    const Ends ends = EndsOf(field);
    return {static_cast<double>(ends.low), static_cast<double>(ends.high)};
}

double ConductivityBeyondChart() {
    return (kMaterialIntercept - kLowestMaterialFactor) / kMaterialSlope *
           kWattsPerMetreKelvinPerBtu;
}

double BoardThicknessFactor(double thicknessMils) {
    return kThicknessScale * std::pow(thicknessMils, kThicknessExponent);
}

double PlaneFactor(double planeDistanceMils) {
    // Past the distance where the line reaches 1, a plane no longer cools the trace at all.
    return std::min(1.0, kPlaneSlope * planeDistanceMils + kPlaneIntercept);
}

double MaterialFactor(double conductivity) {
    return kMaterialIntercept - kMaterialSlope * (conductivity / kWattsPerMetreKelvinPerBtu);
}

const BoardFactor& BoardFactors::of(BoardField field) const {
    switch (field) {
    case BoardField::Thickness:
        return thickness;
    case BoardField::PlaneDistance:
        return plane;
    case BoardField::Conductivity:
        break;
    }
    return material;
}

double BoardFactors::product() const {
    return thickness.value * plane.value * material.value;
}

std::vector<BoardField> BoardFactors::beyondChart() const {
    std::vector<BoardField> fields;
    for (const BoardField field : kBoardFields) {
        if (of(field).beyondChart) {
            fields.push_back(field);
        }
    }
    return fields;
}

BoardFactors FactorsOf(const BoardConditions& conditions) {
    return {FactorOf(BoardField::Thickness, conditions.thicknessMils, BoardThicknessFactor),
            FactorOf(BoardField::PlaneDistance, conditions.planeDistanceMils, PlaneFactor),
            FactorOf(BoardField::Conductivity, conditions.conductivity, MaterialFactor)};
}

} // namespace tracecurrent
