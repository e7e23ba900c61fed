#pragma once

#include "ViaCurrent.h"

#include <QString>
#include <QStringList>

#include <array>

namespace tracecurrent {

// How the via window names and shows what it computed.

// "IPC-2221 外层系数", "IPC-2221 内层系数"
QString RatingName(Layer rating);

// What a coefficient is and what it means for a via, in a sentence or two for its row.
QString RatingExplained(Layer rating);

// Both coefficients and why the inner one's count is the one to design with.
QString CoefficientsExplained();

// The limits of the IPC-2221 rating a row lies beyond, the inputs' and its own current's:
// "孔铜厚度小于 10 µm；每孔电流超过 35 A"; empty inside them.
QString RowExceededText(const ViaRow& row);

// Why a conductor this hot is flagged; empty within the board's limit.
QString HeatText(ConductorHeat heat);

// A conductor's temperature as a figure shows it, "35.00 ℃", or "熔化" at copper's melting
// point and above, which no temperature of a conductor can pass.
QString TemperatureText(double temperature, ConductorHeat heat);

// The count to design with and why, in sentences: the count, the rule, and the cautions of
// its row.
QStringList ViaRecommendation(const ViaResult& result);

// The inputs as typed and read, the figures of one via, the rows, their cautions and the
// recommendation, as tab-separated lines with plain numbers and the units in the headings.
QString ViaResultTable(const ViaResult& result, const std::array<QString, 6>& typed);

} // namespace tracecurrent
