#pragma once

#include "TraceModels.h"

#include <optional>

namespace tracecurrent {

// Copper's resistivity at 20 ℃ (annealed, 100 % IACS) and its temperature coefficient there.
inline constexpr double kCopperResistivityAt20 = 1.7241e-8;      // Ω·m
inline constexpr double kCopperTemperatureCoefficient = 0.00393; // per K

// What heats, melts and conducts heat in copper.
inline constexpr double kCopperThermalConductivity = 401; // W/(m·K)
inline constexpr double kCopperDensity = 8940;            // kg/m³
inline constexpr double kCopperSpecificHeat = 385;        // J/(kg·K)
inline constexpr double kCopperLatentHeat = 205350;       // J/kg, of melting
inline constexpr double kCopperMeltingPoint = 1084;       // ℃

// A common maximum operating temperature of FR-4 boards, in ℃: a conductor hotter than this
// is computed all the same, but flagged.
inline constexpr double kBoardTemperatureLimit = 130;

// The ambient temperature, in ℃, at and below which the linear law would leave copper no
// resistance: 20 − 1/α = −234.45 ℃. Ambients must lie above it.
double ResistanceVanishesAt();

// What a trace carrying its current does, at the temperature it runs at.
struct ConductorFigures {
    double temperature = 0;       // ℃: ambient plus the rise
    bool aboveBoardLimit = false; // temperature above kBoardTemperatureLimit
    // At or above kCopperMeltingPoint: the trace melts, and the temperature is no longer one
    // it runs at, only how far the models' heat balance carries past the melting point.
    bool melted = false;
    double density = 0;               // A/mm²
    std::optional<double> resistance; // Ω at `temperature`, when a length is given
    std::optional<double> drop;       // V
    std::optional<double> loss;       // W
};

// R = ρ20·(1 + α·(Ta + ΔT − 20))·L/(W·T), then the drop I·R and the loss I²·R. Nothing when a
// figure lies beyond the doubles, or when the trace would be colder than
// ResistanceVanishesAt(); the point's quantities must be positive and finite.
std::optional<ConductorFigures> FiguresOf(const TracePoint& point, double ambient,
                                          std::optional<double> lengthMils);

} // namespace tracecurrent
