#include "ViaCurrent.h"

#include "ConductorFigures.h"
#include "InputProblem.h"
#include "QuantityText.h"
#include "SizeText.h"
#include "TextScan.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace tracecurrent {
namespace {

using Quantity = std::variant<double, ConversionError>;

const double kMetresPerMil = static_cast<double>(1 / MilsPer(SizeUnit::Millimetre)) / 1000;

// A ratio this many units in the last place above a whole number is that number: the
// division rounds once and its operands a few times more (2.1 / 0.7 is 3 and one unit).
constexpr int kCountUlps = 4;

Quantity SizeInMils(std::string_view text) {
    // Hole, plating and board thickness are lengths across a board: mil, mm, µm, in.
    const SizeOutcome size = ReadSize(text, Dimension::TraceWidth);
    if (const auto* error = std::get_if<ConversionError>(&size)) {
        return *error;
    }
    return std::get<Size>(size).mils;
}

Quantity ReadAs(ViaField field, std::string_view text) {
    switch (field) {
    case ViaField::Hole:
    case ViaField::Plating:
    case ViaField::Length:
        return SizeInMils(text);
    case ViaField::Rise:
        return ReadRise(text);
    case ViaField::Ambient:
        return ReadAmbient(text);
    case ViaField::Current:
        break;
    }
    return ReadCurrent(text);
}

// ρ20·(1 + α·(T − 20))·L/A, the resistance of one barrel at `temperature`.
double ResistanceAt(double temperature, double lengthMetres, double areaSquareMetres) {
    const double warming = 1 + kCopperTemperatureCoefficient * (temperature - 20);
    return kCopperResistivityAt20 * warming * lengthMetres / areaSquareMetres;
}

// The barrel of the inputs, in the units its formulas take.
struct Barrel {
    double areaSquareMils = 0;
    double areaSquareMetres = 0;
    double lengthMetres = 0;
};

Barrel BarrelOf(const ViaInputs& inputs) {
    const double areaSquareMils = BarrelAreaSquareMils(inputs.holeMils, inputs.platingMils);
    return {areaSquareMils, areaSquareMils * kMetresPerMil * kMetresPerMil,
            inputs.lengthMils * kMetresPerMil};
}

// IPC-2221's conductor chart fit, I = k·ΔT^0.44·A^0.725 with A in mil², at a rise of 1 ℃,
// with the coefficient k of the layer choice.
double PerDegree(Layer rating, const Barrel& barrel) {
    return CoefficientOf(rating) * std::pow(barrel.areaSquareMils, 0.725);
}

// A row with only its rating: the most one via carries at the inputs' rise.
std::optional<ViaRow> RatedRow(Layer rating, const ViaInputs& inputs, const Barrel& barrel) {
    ViaRow row;
    row.rating = rating;
    row.currentPerVia = PerDegree(rating, barrel) * std::pow(inputs.rise, 0.44);
    if (!std::isfinite(row.currentPerVia) || !(row.currentPerVia > 0)) {
        return std::nullopt;
    }
    return row;
}

// What each of the row's vias does carrying its share of the inputs' current. False when a
// figure lies beyond the doubles, or the resistance rounds to zero.
bool ShareCurrent(ViaRow& row, const ViaInputs& inputs, const Barrel& barrel) {
    row.sharedCurrent = inputs.current / row.vias;
    // The same fit solved for the rise of the share: ΔT = (I / (k·A^0.725))^(1/0.44).
    row.sharedRise = std::pow(row.sharedCurrent / PerDegree(row.rating, barrel), 1 / 0.44);
    row.sharedTemperature = inputs.ambient + row.sharedRise;
    row.sharedHeat = HeatAt(row.sharedTemperature);
    row.sharedResistance =
        ResistanceAt(row.sharedTemperature, barrel.lengthMetres, barrel.areaSquareMetres);
    row.dropPerVia = row.sharedCurrent * row.sharedResistance;
    row.lossPerVia = row.sharedCurrent * row.dropPerVia;
    row.totalLoss = row.lossPerVia * row.vias;
    for (const double figure :
         {row.sharedCurrent, row.sharedRise, row.sharedTemperature, row.sharedResistance,
          row.dropPerVia, row.lossPerVia, row.totalLoss}) {
        if (!std::isfinite(figure)) {
            return false;
        }
    }
    return row.sharedResistance > 0;
}

std::optional<ViaRow> RowOf(Layer rating, const ViaResult& result, const Barrel& barrel) {
    const ViaInputs& inputs = result.inputs;
    auto row = RatedRow(rating, inputs, barrel);
    if (!row) {
        return std::nullopt;
    }
    row->vias = ViasNeeded(inputs.current, row->currentPerVia);
    if (!(row->vias <= kLargestCount) || !ShareCurrent(*row, inputs, barrel)) {
        return std::nullopt;
    }
    row->exceeded = result.exceeded;
    if (row->currentPerVia > ViaChartMaxCurrent(rating)) {
        row->exceeded.push_back(ViaLimit::CurrentAbove);
    }
    return row;
}

} // namespace

std::variant<double, ViaFailure> ReadViaField(ViaField field, std::string_view text) {
    const Quantity read = ReadAs(field, text);
    if (const auto* error = std::get_if<ConversionError>(&read)) {
        return ViaFailure{InputProblem::Unreadable, field, *error};
    }
    const double value = std::get<double>(read);
    if (field == ViaField::Ambient) {
        if (!(value > ResistanceVanishesAt())) {
            return ViaFailure{InputProblem::TooCold, field};
        }
        if (!(value < kCopperMeltingPoint)) {
            return ViaFailure{InputProblem::TooHot, field};
        }
        return value;
    }
    if (const auto problem = ProblemOfPositive(text, value)) {
        return ViaFailure{*problem, field};
    }
    return value;
}

std::variant<double, ViaCountFailure> ReadViaCount(std::string_view text) {
    const QuantityOutcome read = ReadCount(text);
    if (const auto* error = std::get_if<ConversionError>(&read)) {
        return ViaCountFailure{InputProblem::Unreadable, *error};
    }
    const double value = std::get<double>(read);
    if (const auto problem = ProblemOfPositive(text, value)) {
        return ViaCountFailure{*problem};
    }
    // The double is the nearest: 9007199254740993 and 9007199254740991.5 both read as 2^53. A
    // long double of 64 bits holds them apart.
    const long double typed = LongDecimalValue(TrimBlanks(FoldFullWidth(text)));
    if (!(typed <= kLargestCount)) {
        return ViaCountFailure{InputProblem::TooMany};
    }
    if (typed != std::floor(typed)) {
        return ViaCountFailure{InputProblem::NotWhole};
    }
    return value;
}

std::variant<ViaInputs, ViaFailure> ReadViaInputs(const ViaTexts& texts) {
    ViaInputs inputs;
    const std::pair<const std::string&, double&> fields[] = {
        {texts.hole, inputs.holeMils},     {texts.plating, inputs.platingMils},
        {texts.length, inputs.lengthMils}, {texts.rise, inputs.rise},
        {texts.ambient, inputs.ambient},   {texts.current, inputs.current}};
    for (std::size_t i = 0; i < kViaFields.size(); ++i) {
        const auto read = ReadViaField(kViaFields.at(i), fields[i].first);
        if (const auto* failure = std::get_if<ViaFailure>(&read)) {
            return *failure;
        }
        fields[i].second = std::get<double>(read);
    }
    return inputs;
}

std::vector<ViaLimit> ViaLimitsOf(const ViaInputs& inputs) {
    std::vector<ViaLimit> exceeded;
    if (inputs.platingMils < kViaMinPlatingMils) {
        exceeded.push_back(ViaLimit::PlatingBelow);
    }
    if (inputs.platingMils > kViaMaxPlatingMils) {
        exceeded.push_back(ViaLimit::PlatingAbove);
    }
    if (inputs.holeMils < inputs.platingMils) {
        exceeded.push_back(ViaLimit::HoleBelowPlating);
    }
    if (inputs.rise < kViaMinRise) {
        exceeded.push_back(ViaLimit::RiseBelow);
    }
    if (inputs.rise > kViaMaxRise) {
        exceeded.push_back(ViaLimit::RiseAbove);
    }
    return exceeded;
}

double BarrelAreaSquareMils(double holeMils, double platingMils) {
    return std::numbers::pi * (holeMils + platingMils) * platingMils;
}

ConductorHeat HeatAt(double temperature) {
    if (temperature >= kCopperMeltingPoint) {
        return ConductorHeat::Melting;
    }
    return temperature > kBoardTemperatureLimit ? ConductorHeat::AboveBoardLimit
                                                : ConductorHeat::WithinBoardLimit;
}

const ViaRow& RecommendedRow(const ViaResult& result) {
    return *std::ranges::find(result.rows, kRecommendedViaRating, &ViaRow::rating);
}

double ViaChartMaxCurrent(Layer rating) {
    return FittedRangeOf(TraceModel::Ipc2221, rating).maxCurrent;
}

double ViasNeeded(double current, double perVia) {
    const double ratio = current / perVia;
    const double whole = std::floor(ratio);
    if (ratio == whole) {
        return std::max(whole, 1.0);
    }
    double roundedAbove = whole;
    for (int ulp = 0; ulp < kCountUlps; ++ulp) {
        roundedAbove = std::nextafter(roundedAbove, std::numeric_limits<double>::infinity());
    }
    return whole >= 1 && ratio <= roundedAbove ? whole : whole + 1;
}

std::optional<ViaRow> ShareAmongVias(Layer rating, const ViaInputs& inputs, double vias) {
    const Barrel barrel = BarrelOf(inputs);
    auto row = RatedRow(rating, inputs, barrel);
    if (!row) {
        return std::nullopt;
    }
    row->vias = vias;
    if (!ShareCurrent(*row, inputs, barrel)) {
        return std::nullopt;
    }
    return row;
}

std::variant<ViaResult, ViaFailure> ComputeVias(const ViaInputs& inputs) {
    const ViaFailure outOfReach{InputProblem::OutOfReach};
    ViaResult result;
    result.inputs = inputs;
    const Barrel barrel = BarrelOf(inputs);
    result.areaSquareMils = barrel.areaSquareMils;
    result.areaSquareMillimetres = barrel.areaSquareMetres * 1e6;
    result.temperature = inputs.ambient + inputs.rise;
    result.heat = HeatAt(result.temperature);
    result.resistance =
        ResistanceAt(result.temperature, barrel.lengthMetres, barrel.areaSquareMetres);
    result.thermalResistance =
        barrel.lengthMetres / (kCopperThermalConductivity * barrel.areaSquareMetres);
    if (!std::isfinite(result.temperature)) {
        return outOfReach;
    }
    // An area rounded to zero leaves the rating no barrel to carry anything, and a resistance
    // rounded to zero no drop or loss.
    for (const double figure : {result.areaSquareMils, result.areaSquareMillimetres,
                                result.resistance, result.thermalResistance}) {
        if (!std::isfinite(figure) || !(figure > 0)) {
            return outOfReach;
        }
    }
    result.exceeded = ViaLimitsOf(inputs);
    for (std::size_t i = 0; i < kViaRatings.size(); ++i) {
        const auto row = RowOf(kViaRatings.at(i), result, barrel);
        if (!row) {
            return outOfReach;
        }
        result.rows.at(i) = *row;
    }
    return result;
}

} // namespace tracecurrent
