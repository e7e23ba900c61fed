#pragma once

namespace tracecurrent {

// FR-4, glass-woven epoxy, across its thickness: the figures of its makers' data sheets and of
// the handbooks (0.29–0.35 W/(m·K), 1800–1900 kg/m³, 1100–1200 J/(kg·K) at room temperature).
inline constexpr double kBoardConductivity = 0.3; // W/(m·K)
// Along its plane the glass cloth conducts better: laminate measurements put FR-4 there at
// two to three times the figure across it, about 0.8 W/(m·K).
inline constexpr double kBoardInPlaneConductivity = 0.8; // W/(m·K)
inline constexpr double kBoardDensity = 1850;            // kg/m³
inline constexpr double kBoardSpecificHeat = 1100;       // J/(kg·K)

} // namespace tracecurrent
