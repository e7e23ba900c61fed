#include "ResultHint.h"

#include "SizeText.h"
#include "TraceModels.h"
#include "results/FigureText.h"
#include "results/ModelNames.h"
#include "results/ResultField.h"

#include <QStringList>

namespace tracecurrent {
namespace {

// Beyond real boards: heavy-copper boards reach about 20 oz, and a trace over 10 inches wide
// is wider than most boards.
constexpr double kHeaviestCopperOunces = 20;
constexpr double kWidestTraceInches = 10;

double Mils(double amount, SizeUnit unit) {
    return amount * static_cast<double>(MilsPer(unit));
}

std::optional<Layer> LayerOf(double coefficient) {
    for (const Layer layer : kTraceLayers) {
        if (coefficient == CoefficientOf(layer)) {
            return layer;
        }
    }
    return std::nullopt;
}

// "同样输入下，IPC-2221：1.023 A；IPC-2152：0.7012 A（外层）"; nothing before a layer is
// chosen, and "—" for a model that has no answer for these sizes (zero or negative ones).
QString OtherModels(const ShownResult& result) {
    const std::optional<Layer> layer = LayerOf(result.coefficient);
    if (result.figure.isEmpty() || !layer) {
        return {};
    }
    const TracePoint given{0, result.widthMils, result.thicknessMils, result.rise};
    QStringList currents;
    for (const TraceModel model : {TraceModel::Ipc2221, TraceModel::Ipc2152}) {
        const std::optional<double> current = SolveFor(model, *layer, Unknown::Current, given);
        currents << QStringLiteral("%1：%2").arg(
            ModelName(model),
            current ? Significant(*current) + QStringLiteral(" A") : QStringLiteral("—"));
    }
    return QStringLiteral("同样输入下，%1（%2）")
        .arg(currents.join(QStringLiteral("；")), LayerName(*layer));
}

} // namespace

QString ResultHint(const ShownResult& result) {
    QStringList lines;
    if (result.stale) {
        lines << StaleHint(QStringLiteral("计算通流量"));
    }
    if (result.thicknessMils > Mils(kHeaviestCopperOunces, SizeUnit::Ounce)) {
        lines << QStringLiteral("铜厚 %1 mil 超过 %2 oz，超出实际电路板的范围，请检查输入。")
                     .arg(Precise(result.thicknessMils), Precise(kHeaviestCopperOunces));
    }
    if (result.widthMils > Mils(kWidestTraceInches, SizeUnit::Inch)) {
        lines << QStringLiteral("线宽 %1 mil 超过 %2 英寸，超出实际电路板的范围，请检查输入。")
                     .arg(Precise(result.widthMils), Precise(kWidestTraceInches));
    }
    QString formula = QStringLiteral("I = k × ΔT^0.44 × (W × T)^0.75");
    if (!result.figure.isEmpty()) {
        formula += QStringLiteral(" = %1 A").arg(result.figure);
    }
    lines << formula
          << QStringLiteral("k：内层 0.024，外层 0.048；ΔT：温升（℃）；W、T：线宽、铜厚（mil）");
    if (const QString others = OtherModels(result); !others.isEmpty()) {
        lines << others;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace tracecurrent
