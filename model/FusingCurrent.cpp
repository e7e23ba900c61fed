#include "FusingCurrent.h"

#include "BoardMaterial.h"
#include "ConductorFigures.h"
#include "InputProblem.h"
#include "QuantityText.h"
#include "SizeText.h"

#include <cmath>
#include <numbers>

namespace tracecurrent {
namespace {

using Quantity = std::variant<double, ConversionError>;

const double kMetresPerMil = static_cast<double>(1 / MilsPer(SizeUnit::Millimetre)) / 1000;

Quantity SizeInMils(std::string_view text, Dimension dimension) {
    const SizeOutcome size = ReadSize(text, dimension);
    if (const auto* error = std::get_if<ConversionError>(&size)) {
        return *error;
    }
    return std::get<Size>(size).mils;
}

Quantity ReadAs(FusingField field, std::string_view text) {
    switch (field) {
    case FusingField::Width:
        return SizeInMils(text, Dimension::TraceWidth);
    case FusingField::Thickness:
        return SizeInMils(text, Dimension::Thickness);
    case FusingField::Time:
        return ReadDuration(text);
    case FusingField::Current:
        return ReadCurrent(text);
    case FusingField::Ambient:
        break;
    }
    return ReadAmbient(text);
}

// Heat to bring a cubic metre of copper from the ambient to its melting point and melt it,
// over the resistivity averaged between those temperatures: A²·s/m⁴.
double EnergyBalanceIntegral(double ambient) {
    const double meanTemperature = (ambient + kCopperMeltingPoint) / 2;
    const double resistivity =
        kCopperResistivityAt20 * (1 + kCopperTemperatureCoefficient * (meanTemperature - 20));
    const double heat = kCopperDensity *
                        ((kCopperMeltingPoint - ambient) * kCopperSpecificHeat + kCopperLatentHeat);
    return heat / resistivity;
}

// I = A·√(log10((Tm − Ta)/(234 + Ta) + 1)/(33·t)) with A in circular mils: A²·s/cmil². Near
// the melting point the fraction is tiny and adding 1 would round most of its digits away;
// log1p keeps them, and the difference Tm − Ta is exact there.
double OnderdonkIntegral(double ambient) {
    const double heated = (kOnderdonkMeltingPoint - ambient) / (234 + ambient);
    return std::log1p(heated) / std::numbers::ln10 / 33;
}

// The ambients below which each model has an answer.
double HottestAmbient(FusingModel model) {
    return model == FusingModel::EnergyBalance ? kCopperMeltingPoint : kOnderdonkMeltingPoint;
}

bool Answerable(double value) {
    return std::isnormal(value) && value > 0;
}

} // namespace

std::variant<double, FusingFailure> ReadFusingField(FusingField field, std::string_view text) {
    const Quantity read = ReadAs(field, text);
    if (const auto* error = std::get_if<ConversionError>(&read)) {
        return FusingFailure{InputProblem::Unreadable, field, *error};
    }
    const double value = std::get<double>(read);
    if (field == FusingField::Ambient) {
        if (!(value > kFusingColdest)) {
            return FusingFailure{InputProblem::TooCold, field};
        }
        if (!(value < kCopperMeltingPoint)) {
            return FusingFailure{InputProblem::TooHot, field};
        }
        if (!(value < kOnderdonkMeltingPoint)) {
            return FusingFailure{InputProblem::BeyondModel, field};
        }
        return value;
    }
    if (const auto problem = ProblemOfPositive(text, value)) {
        return FusingFailure{*problem, field};
    }
    return value;
}

std::variant<FusingInputs, FusingFailure> ReadFusingInputs(FusingUnknown unknown,
                                                           const FusingTexts& texts) {
    FusingInputs inputs;
    inputs.unknown = unknown;
    const std::pair<const std::string&, double&> fields[] = {
        {texts.width, inputs.given.widthMils},
        {texts.thickness, inputs.given.thicknessMils},
        {texts.time, inputs.given.seconds},
        {texts.current, inputs.given.current},
        {texts.ambient, inputs.ambient}};
    const auto solvedFor = [unknown](FusingField field) {
        return (field == FusingField::Width && unknown == FusingUnknown::Width) ||
               (field == FusingField::Time && unknown == FusingUnknown::Time) ||
               (field == FusingField::Current && unknown == FusingUnknown::Current);
    };
    for (std::size_t i = 0; i < kFusingFields.size(); ++i) {
        if (solvedFor(kFusingFields.at(i))) {
            continue;
        }
        const auto read = ReadFusingField(kFusingFields.at(i), fields[i].first);
        if (const auto* failure = std::get_if<FusingFailure>(&read)) {
            return *failure;
        }
        fields[i].second = std::get<double>(read);
    }
    return inputs;
}

std::optional<double> FusingIntegral(FusingModel model, double ambient) {
    if (!(ambient > kFusingColdest && ambient < HottestAmbient(model))) {
        return std::nullopt;
    }
    if (model == FusingModel::EnergyBalance) {
        return EnergyBalanceIntegral(ambient) * std::pow(kMetresPerMil, 4);
    }
    constexpr double kCircularMilsPerSquareMil = 4 / std::numbers::pi;
    return OnderdonkIntegral(ambient) * kCircularMilsPerSquareMil * kCircularMilsPerSquareMil;
}

std::optional<double> SolveFusing(FusingModel model, FusingUnknown unknown,
                                  const FusingPoint& given, double ambient) {
    const auto integral = FusingIntegral(model, ambient);
    if (!integral) {
        return std::nullopt;
    }
    const double q = *integral;
    const double thickness = given.thicknessMils;
    double answer = 0;
    switch (unknown) {
    case FusingUnknown::Current:
        answer = given.widthMils * thickness * std::sqrt(q / given.seconds);
        break;
    case FusingUnknown::Time: {
        const double perAmpere = given.widthMils * thickness / given.current;
        answer = q * perAmpere * perAmpere;
        break;
    }
    case FusingUnknown::Width:
        answer = given.current * std::sqrt(given.seconds / q) / thickness;
        break;
    }
    if (!Answerable(answer)) {
        return std::nullopt;
    }
    return answer;
}

// The copper, of one temperature θ through its thickness T, heated at a steady q per area
// over a semi-infinite board whose face is at θ (the perfect conductor on a semi-infinite
// solid, Carslaw and Jaeger, by the Laplace transform), with C = ρc_Cu·T and
// τ = C²/(k·ρc)_FR-4:
//   θ(t) = (q·τ/C)·(2·√(x/π) − 1 + eˣ·erfc(√x)),  x = t/τ.
// The copper keeps the share f(x) = C·θ/(q·t) of the heat, and so fuses at 1/√f(x) times the
// current that keeps it all: 1.306 at x = π/4 (the board has taken up as much heat as the
// copper holds), 1.230 at 54 % of that, 1.100 at x = 0.075. The copper's resistance rising as
// it heats and its latent heat (worked numerically, the board by finite differences) make the
// excess at x = 0.075 smaller: 6.6 % from an ambient of 25 ℃, 2 % from 1000 ℃. So within
// 0.075·τ both models, which keep all the heat, err by about 10 % at most. An inner trace
// loses through both faces, twice the flux: the same share in a quarter of the time.
double AdiabaticLimitSeconds(double thicknessMils, Layer layer) {
    const double copperHeatPerArea =
        kCopperDensity * kCopperSpecificHeat * thicknessMils * kMetresPerMil;
    const double boardEffusivitySquared = kBoardConductivity * kBoardDensity * kBoardSpecificHeat;
    const double faces = layer == Layer::Inner ? 2 : 1;
    return kAdiabaticTimeFraction * copperHeatPerArea * copperHeatPerArea /
           (faces * faces * boardEffusivitySquared);
}

const FusingCell& FusingResult::cell(FusingModel model) const {
    return cells.at(model == FusingModel::EnergyBalance ? 0 : 1);
}

std::variant<FusingResult, FusingFailure> ComputeFusing(const FusingInputs& inputs) {
    FusingResult result;
    result.inputs = inputs;
    result.adiabaticLimit = AdiabaticLimitSeconds(inputs.given.thicknessMils, inputs.layer);
    // Copper so thick that its limit overflows is no trace either model speaks of.
    if (!std::isfinite(result.adiabaticLimit)) {
        return FusingFailure{
            InputProblem::OutOfReach, FusingField::Width, {}, FusingModel::EnergyBalance};
    }
    for (std::size_t i = 0; i < kFusingModels.size(); ++i) {
        const FusingModel model = kFusingModels.at(i);
        const auto answer = SolveFusing(model, inputs.unknown, inputs.given, inputs.ambient);
        if (!answer) {
            return FusingFailure{InputProblem::OutOfReach, FusingField::Width, {}, model};
        }
        FusingCell& cell = result.cells.at(i);
        cell.point = inputs.given;
        switch (inputs.unknown) {
        case FusingUnknown::Current:
            cell.point.current = *answer;
            break;
        case FusingUnknown::Time:
            cell.point.seconds = *answer;
            break;
        case FusingUnknown::Width:
            cell.point.widthMils = *answer;
            break;
        }
        cell.beyondAdiabatic = cell.point.seconds > result.adiabaticLimit;
    }
    return result;
}

} // namespace tracecurrent
