#pragma once

#include "FusingCurrent.h"

#include <QString>

#include <array>

namespace tracecurrent {

// How the fusing window names and shows what it computed.

QString FusingModelName(FusingModel model);         // "能量平衡", "Onderdonk"
QString FusingQuantityName(FusingUnknown quantity); // "熔断电流", "熔断时间", "线宽"

// A quantity of a fusing point to 4 significant digits with its units: "11.21 A",
// "10.00 ms", "3.937 mil / 0.1000 mm".
QString FusingQuantityText(FusingUnknown quantity, const FusingPoint& point);

// The same as precisely as the main window shows numbers, in A, s or mil.
QString PreciseFusingQuantityText(FusingUnknown quantity, const FusingPoint& point);

// Why a pulse is too long for the adiabatic models: "时间超过外层走线的绝热时限 1.783 ms（…".
QString BeyondAdiabaticText(const FusingResult& result);

// What the adiabatic limit shown means and how it follows from the copper and the layer.
QString AdiabaticLimitHint(const FusingResult& result);

// The inputs as typed and read, the layer, and both models' points, as tab-separated lines
// with plain numbers and the units in the headings. `typed` follows kFusingFields.
QString FusingResultTable(const FusingResult& result, const std::array<QString, 5>& typed);

} // namespace tracecurrent
