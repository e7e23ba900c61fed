/*
 * Works out temperature, current density and, given a length, resistance, voltage drop and loss
 * for a trace whose current, size and rise are already solved. Sizes come in as mils and the
 * results leave in metric units. FiguresOf is all or nothing: a warming factor that is not
 * positive or a figure that is not finite discards the whole result.
 */
#include "ConductorFigures.h"

#include "SizeText.h"

#include <cmath>

namespace tracecurrent {
namespace {

// From the size reader's exact 1 mil = 25.4 µm, the one place the program defines it.
const double kMillimetresPerMil = static_cast<double>(1 / MilsPer(SizeUnit::Millimetre));
const double kMetresPerMil = kMillimetresPerMil / 1000;

// An absent optional counts as finite, so a call without a length is not refused for its missing
// resistance, drop and loss.
bool AllFinite(const ConductorFigures& figures) {
    const auto finite = [](const std::optional<double>& value) {
        return !value || std::isfinite(*value);
    };
    return std::isfinite(figures.temperature) && std::isfinite(figures.density) &&
           finite(figures.resistance) && finite(figures.drop) && finite(figures.loss);
}

} // namespace

double ResistanceVanishesAt() {
    return 20 - 1 / kCopperTemperatureCoefficient;
}

std::optional<ConductorFigures> FiguresOf(const TracePoint& point, double ambient,
                                          std::optional<double> lengthMils) {
    ConductorFigures figures;
    figures.temperature = ambient + point.rise;
    figures.aboveBoardLimit = figures.temperature > kBoardTemperatureLimit;
    figures.melted = figures.temperature >= kCopperMeltingPoint;
    const double areaSquareMils = point.widthMils * point.thicknessMils;
    figures.density = point.current / (point.widthMils * kMillimetresPerMil * point.thicknessMils *
                                       kMillimetresPerMil);
    const double warming = 1 + kCopperTemperatureCoefficient * (figures.temperature - 20);
    // The negated test refuses a NaN as well, which a plain warming <= 0 would let through.
    if (!(warming > 0)) {
        return std::nullopt;
    }
    if (lengthMils) {
        // L/(W·T) in mil⁻¹, once converted to metres: a factor of 1/25.4 µm.
        const double resistance =
            kCopperResistivityAt20 * warming * (*lengthMils / areaSquareMils) / kMetresPerMil;
        figures.resistance = resistance;
        figures.drop = point.current * resistance;
        figures.loss = point.current * point.current * resistance;
    }
    if (!AllFinite(figures)) {
        return std::nullopt;
    }
    return figures;
}

} // namespace tracecurrent
