/*
 * Turns an element's computed figures into what the path's table shows of them: the cell's text,
 * the mark that asks for caution, and the tooltip that explains it. JudgementOf condenses the
 * whole path's result into the facts the cells share, and the cell functions take that together
 * with one element's figures. PathFigureText asks PathFigureFlagged for the mark, while
 * PathFigureHint tests the conditions again to word them. A condition added to one of those two
 * therefore belongs in the other, or a mark would go unexplained.
 */
#include "PathFigureTexts.h"

#include "ConductorFigures.h"
#include "results/ConductorHeatText.h"
#include "results/FigureText.h"
#include "results/LimitText.h"

#include <QStringList>

#include <algorithm>

namespace tracecurrent {

namespace {

// Below a chart's lowest curve a rise is small, and so is its error in degrees: no reason to
// be wary of the figure.
template <typename Limit> bool Heeded(Limit limit) {
    return limit != Limit::RiseBelow;
}

// False for an empty list and also for one that holds RiseBelow alone: such a figure goes
// unmarked, though LimitHints still mentions it.
template <typename Limit> bool AnyHeeded(const std::vector<Limit>& limits) {
    return std::ranges::any_of(limits, Heeded<Limit>);
}

// What a tooltip says of a point's limits: those to heed in one sentence, a rise below the
// chart's lowest curve in another.
QStringList LimitHints(PathElementKind kind, Layer layer, const std::vector<RangeLimit>& trace,
                       const std::vector<ViaLimit>& vias, const QString& where) {
    // The kind picks only the model's name. The texts come from whichever list has entries, so
    // callers pass both lists as they are, and at most two hints come out.
    const QString model =
        kind == PathElementKind::Trace ? QStringLiteral("IPC-2152") : QStringLiteral("IPC-2221");
    QStringList heeded;
    QString below;
    const auto sort = [&](const QString& text, bool heed) {
        if (heed) {
            heeded << text;
        } else {
            // One text is enough, since only RiseBelow gets here; a second one would replace the
            // first.
            below = text;
        }
    };
    for (const RangeLimit limit : trace) {
        sort(LimitText(limit, FittedRangeOf(TraceModel::Ipc2152, layer)), Heeded(limit));
    }
    for (const ViaLimit limit : vias) {
        sort(LimitText(limit, kRecommendedViaRating), Heeded(limit));
    }
    QStringList hints;
    if (!heeded.isEmpty()) {
        hints << QStringLiteral("%1超出 %2 的适用范围：%3。此值仅供参考。")
                     .arg(where, model, heeded.join(QStringLiteral("，")));
    }
    if (!below.isEmpty()) {
        hints << QStringLiteral("%1%2，在 %3 图表最低的曲线之下：此值为外推，但温升本身很小，"
                                "以度计的误差也小。")
                     .arg(where, below, model);
    }
    return hints;
}

} // namespace

QString BoardExtrapolatedText() {
    return QStringLiteral("板况超出 IPC-2152 修正图的范围，修正系数为外推值，仅供参考。");
}

// Does not compare the sum with the limit, so it is to be called only when allowedAboveBoardLimit
// is set. An ambient of 60 and an allowed rise of 90 are reported as a sum of 150.
QString AllowedAboveBoardText(const PathJudgement& judgement) {
    return QStringLiteral("环境温度加允许温升为 %1 ℃，超过板材的常见上限 %2 ℃：板材先于铜损坏，"
                          "此电流仅供参考。")
        .arg(Precise(judgement.ambient + judgement.allowedRise))
        .arg(kBoardTemperatureLimit);
}

PathJudgement JudgementOf(const PathResult& result) {
    // The values go in by position and must keep the order PathJudgement takes them in. One board
    // factor beyond its chart is enough to set the third.
    return {result.allowedRise, result.ambient,
            result.boardFactors.thickness.beyondChart || result.boardFactors.plane.beyondChart ||
                result.boardFactors.material.beyondChart,
            result.allowedAboveBoardLimit};
}

QString PathFigureText(const PathElementFigures& figures, const PathElementTexts& element,
                       PathColumn column, const PathJudgement& judgement) {
    QString text;
    // Model returns at once and the input columns return an empty text, so neither reaches the
    // mark added after the switch.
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
        // The missing temperature itself selects the melted text here, whereas Rise goes by the
        // melted flag.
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
    // Added in one place for all figures, the melted text included: PathFigureFlagged holds for
    // Rise and Temperature once the element has melted.
    return PathFigureFlagged(figures, column, judgement) ? text + QStringLiteral(" *") : text;
}

bool PathFigureFlagged(const PathElementFigures& figures, PathColumn column,
                       const PathJudgement& judgement) {
    // The board factors belong to IPC-2152, which rates traces alone, so a via group is not marked
    // for them.
    const bool boardExtrapolated =
        figures.kind == PathElementKind::Trace && judgement.boardBeyondChart;
    const bool extrapolated =
        AnyHeeded(figures.traceLimits) || AnyHeeded(figures.viaLimits) || boardExtrapolated;
    switch (column) {
    case PathColumn::Rise:
        return figures.beyondAllowedRise || figures.melted || extrapolated;
    case PathColumn::AloneRise:
        return extrapolated;
    case PathColumn::Temperature:
        // Extrapolation does not count here: a trace beyond its chart has its Rise marked, but its
        // Temperature only when it has melted or is above the board's limit.
        return figures.aboveBoardLimit || figures.melted;
    case PathColumn::AllowedCurrent:
        // These limits were found at the allowed current, not at the path's own, so this cell can
        // be marked while Rise is not, and the other way round.
        return AnyHeeded(figures.allowedTraceLimits) || AnyHeeded(figures.allowedViaLimits) ||
               boardExtrapolated || judgement.allowedAboveBoardLimit;
    default:
        return false;
    }
}

QString PathFigureHint(const PathElementFigures& figures, const PathElementTexts& element,
                       PathColumn column, const PathJudgement& judgement) {
    // Each entry becomes one line of the tooltip. Columns without a case leave the list empty,
    // which joins to an empty string.
    QStringList hints;
    switch (column) {
    case PathColumn::Rise:
    case PathColumn::AloneRise: {
        // The two rises differ only in this first line and in the check against the allowed rise.
        // The alone rise keeps its number even when the element has melted, as its cell does.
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
            hints << BoardExtrapolatedText();
        }
        // Called whether or not the cell is marked: with RiseBelow as the only limit the cell has
        // no mark from it, yet the tooltip gains a line. The last argument is empty because the
        // limits concern the very figure the tooltip opens with.
        hints << LimitHints(figures.kind, element.layer, figures.traceLimits, figures.viaLimits,
                            QString());
        break;
    }
    case PathColumn::Temperature:
        if (figures.melted) {
            hints << MeltedText();
        } else {
            // Read without a test, so figures that are not melted must carry a temperature.
            hints << QStringLiteral("导体温度 %1 ℃").arg(Precise(*figures.temperature));
            if (figures.aboveBoardLimit) {
                hints << BoardLimitText();
            }
        }
        break;
    case PathColumn::Resistance:
        // Resistance, drop and loss are given here in the plain unit, while their cells go through
        // WithPrefix.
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
        // The opening words tell the reader that these limits apply at the allowed current, not at
        // the current now flowing.
        hints << LimitHints(figures.kind, element.layer, figures.allowedTraceLimits,
                            figures.allowedViaLimits, QStringLiteral("在此电流和允许温升下"));
        if (figures.kind == PathElementKind::Trace && judgement.boardBeyondChart) {
            hints << BoardExtrapolatedText();
        }
        if (judgement.allowedAboveBoardLimit) {
            hints << AllowedAboveBoardText(judgement);
        }
        break;
    default:
        break;
    }
    return hints.join(QLatin1Char('\n'));
}

} // namespace tracecurrent
