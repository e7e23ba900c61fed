#include "MeltedText.h"

#include "ConductorFigures.h"

namespace tracecurrent {

QString MeltedCellText() {
    return QStringLiteral("熔化");
}

QString MeltedText() {
    return QStringLiteral("导体温度达到铜的熔点 %1 ℃：走线会熔断，"
                          "熔断所需的电流和时间见“熔断电流”窗口（F7）。")
        .arg(kCopperMeltingPoint);
}

} // namespace tracecurrent
