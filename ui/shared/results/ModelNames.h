#pragma once

#include "TraceModels.h"

#include <QString>

namespace tracecurrent {

// What the windows call the trace models, the layers and the quantities solved for.
QString ModelName(TraceModel model);   // "主窗口公式", "IPC-2221", "IPC-2152"
QString LayerName(Layer layer);        // "外层", "内层"
QString QuantityName(Unknown unknown); // "线宽", "电流", "温升"

} // namespace tracecurrent
