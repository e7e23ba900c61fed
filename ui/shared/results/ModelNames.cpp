/*
 * Maps the model, layer and quantity enumerations to the names shown in the windows. In both
 * switches the last value falls to the final return, so a value added without its own case would
 * silently take that name.
 */
#include "results/ModelNames.h"

namespace tracecurrent {

QString ModelName(TraceModel model) {
    switch (model) {
    case TraceModel::MainWindowFormula:
        return QStringLiteral("主窗口公式");
    case TraceModel::Ipc2221:
        return QStringLiteral("IPC-2221");
    case TraceModel::Ipc2152:
        break;
    }
    return QStringLiteral("IPC-2152");
}

QString LayerName(Layer layer) {
    // Anything but the outer layer reads as inner.
    return layer == Layer::Outer ? QStringLiteral("外层") : QStringLiteral("内层");
}

QString QuantityName(Unknown unknown) {
    switch (unknown) {
    case Unknown::Current:
        return QStringLiteral("电流");
    case Unknown::Rise:
        return QStringLiteral("温升");
    case Unknown::Width:
        break;
    }
    return QStringLiteral("线宽");
}

} // namespace tracecurrent
