#include "PathFigureTexts.h"

#include "results/ConductorHeatText.h"
#include "results/FigureText.h"
#include "results/LimitText.h"

#include <QStringList>

namespace tracecurrent {

PathJudgement JudgementOf(const PathResult& result) {
    return {result.allowedRise, result.boardFactors.thickness.beyondChart ||
                                    result.boardFactors.plane.beyondChart ||
                                    result.boardFactors.material.beyondChart};
}

QString PathFigureText(const PathElementFigures& figures, const PathElementTexts& element,
                       PathColumn column, const PathJudgement& judgement) {
    QString text;
    switch (column) {
    case PathColumn::Model:
        return PathModelName(element);
    case PathColumn::Rise:
        text = figures.melted ? MeltedCellText() : Significant(figures.rise) + QStringLiteral(" ℃");
        break;
    case PathColumn::AloneRise:
        text = Significant(figures.aloneRise) + QStringLiteral(" ℃");
        break;
    case PathColumn::Temperature:
        text = figures.temperature ? Significant(*figures.temperature) + QStringLiteral(" ℃")
                                   : MeltedCellText();
        break;
    case PathColumn::Resistance:
        text = WithPrefix(figures.resistance, "Ω");
        break;
    case PathColumn::Drop:
        text = WithPrefix(figures.drop, "V");
        break;
    case PathColumn::Loss:
        text = WithPrefix(figures.loss, "W");
        break;
    case PathColumn::Density:
        text = Significant(figures.density) + QStringLiteral(" A/mm²");
        break;
    case PathColumn::AllowedCurrent:
        text = Significant(figures.allowedCurrent) + QStringLiteral(" A");
        break;
    default:
        return {};
    }
    return PathFigureFlagged(figures, column, judgement) ? text + QStringLiteral(" *") : text;
}

bool PathFigureFlagged(const PathElementFigures& figures, PathColumn column,
                       const PathJudgement& judgement) {
    const bool extrapolated =
        !figures.traceLimits.empty() || !figures.viaLimits.empty() ||
        (figures.kind == PathElementKind::Trace && judgement.boardBeyondChart);
    switch (column) {
    case PathColumn::Rise:
        return figures.beyondAllowedRise || figures.melted || extrapolated;
    case PathColumn::AloneRise:
        return extrapolated;
    case PathColumn::Temperature:
        return figures.aboveBoardLimit || figures.melted;
    default:
        return false;
    }
}

QString PathFigureHint(const PathElementFigures& figures, const PathElementTexts& element,
                       PathColumn column, const PathJudgement& judgement) {
    QStringList hints;
    switch (column) {
    case PathColumn::Rise:
    case PathColumn::AloneRise: {
        if (column == PathColumn::AloneRise) {
            hints << QStringLiteral("单独温升 %1 ℃：本元件单独、不受相邻元件影响时的温升")
                         .arg(Precise(figures.aloneRise));
        } else if (figures.melted) {
            hints << MeltedText();
        } else {
            hints << QStringLiteral("温升 %1 ℃：沿路径的最高值，在距本元件起点 %2 mm 处")
                         .arg(Precise(figures.rise), Precise(figures.peakMillimetres));
        }
        if (column == PathColumn::Rise && figures.beyondAllowedRise) {
            hints << QStringLiteral("超过允许温升 %1 ℃。").arg(Precise(judgement.allowedRise));
        }
        if (figures.kind == PathElementKind::Trace && judgement.boardBeyondChart) {
            hints << QStringLiteral("板况超出 IPC-2152 修正图的范围，修正系数为外推值，仅供参考。");
        }
        QStringList limits;
        for (const RangeLimit limit : figures.traceLimits) {
            limits << LimitText(limit, FittedRangeOf(TraceModel::Ipc2152, element.layer));
        }
        for (const ViaLimit limit : figures.viaLimits) {
            limits << LimitText(limit, kRecommendedViaRating);
        }
        if (!limits.isEmpty()) {
            hints << QStringLiteral("超出 %1 的适用范围：%2。此值仅供参考。")
                         .arg(figures.kind == PathElementKind::Trace ? QStringLiteral("IPC-2152")
                                                                     : QStringLiteral("IPC-2221"),
                              limits.join(QStringLiteral("，")));
        }
        break;
    }
    case PathColumn::Temperature:
        if (figures.melted) {
            hints << MeltedText();
        } else {
            hints << QStringLiteral("导体温度 %1 ℃").arg(Precise(*figures.temperature));
            if (figures.aboveBoardLimit) {
                hints << BoardLimitText();
            }
        }
        break;
    case PathColumn::Resistance:
        hints << QStringLiteral("电阻 %1 Ω").arg(Precise(figures.resistance));
        break;
    case PathColumn::Drop:
        hints << QStringLiteral("压降 %1 V").arg(Precise(figures.drop));
        break;
    case PathColumn::Loss:
        hints << QStringLiteral("功耗 %1 W").arg(Precise(figures.loss));
        break;
    case PathColumn::Density:
        hints << QStringLiteral("电流密度 %1 A/mm²").arg(Precise(figures.density));
        break;
    case PathColumn::AllowedCurrent:
        hints << QStringLiteral("路径电流为 %1 A 时本元件沿路径的最高温升达到允许温升 %2 ℃")
                     .arg(Precise(figures.allowedCurrent), Precise(judgement.allowedRise));
        break;
    default:
        break;
    }
    return hints.join(QLatin1Char('\n'));
}

} // namespace tracecurrent
