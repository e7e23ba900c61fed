#pragma once

#include "ViaCurrent.h"

#include <QString>

#include <array>

namespace tracecurrent {

// How the via window names and shows what it computed.

// "IPC-2221 外层系数", "IPC-2221 内层系数"
QString RatingName(Layer rating);

// The limits of the IPC-2221 rating the inputs lie beyond: "孔铜厚度小于 10 µm；温升超过
// 100 ℃"; empty inside them.
QString ViaExceededText(const ViaResult& result);

// The inputs as typed and read, the figures of one via and the rows, as tab-separated lines
// with plain numbers and the units in the headings.
QString ViaResultTable(const ViaResult& result, const std::array<QString, 6>& typed);

} // namespace tracecurrent
