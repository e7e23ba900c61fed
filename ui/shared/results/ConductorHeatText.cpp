/*
 * Words the two warnings about a hot conductor, past the board's limit and at copper's melting
 * point, taking both temperatures from named constants instead of repeating the numbers.
 */
#include "results/ConductorHeatText.h"

#include "ConductorFigures.h"

namespace tracecurrent {

QString BoardLimitText() {
    return QStringLiteral("导体温度超过 %1 ℃，这是常见 FR-4 板材的最高工作温度：铜尚能承受，"
                          "板材可能无法长期承受。")
        .arg(kBoardTemperatureLimit);
}

QString MeltedCellText() {
    return QStringLiteral("熔化");
}

QString MeltedText() {
    return QStringLiteral("导体温度达到铜的熔点 %1 ℃：走线会熔断，"
                          "熔断所需的电流和时间见“熔断电流”窗口（F7）。")
        .arg(kCopperMeltingPoint);
}

} // namespace tracecurrent
