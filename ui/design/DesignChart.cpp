#include "DesignChart.h"

#include "DesignCurves.h"
#include "ResultTexts.h"
#include "SizeText.h"
#include "chart/LogChart.h"
#include "results/BoardFactorTexts.h"
#include "results/FigureText.h"
#include "results/ModelNames.h"

#include <QStringList>

#include <algorithm>

namespace tracecurrent {
namespace {

QString RowName(const DesignCurve& curve) {
    return curve.boardCorrected ? BoardCorrectedName() : ModelName(curve.model);
}

QString CurveName(const DesignCurve& curve) {
    return RowName(curve) + QLatin1Char(' ') + LayerName(curve.layer);
}

QColor CurveColour(const DesignCurve& curve) {
    if (curve.boardCorrected) {
        return SeriesColour(kTraceModels.size());
    }
    const auto* at = std::find(kTraceModels.begin(), kTraceModels.end(), curve.model);
    return SeriesColour(std::size_t(at - kTraceModels.begin()));
}

const DesignCell& CellOf(const DesignResult& result, const DesignCurve& curve) {
    return curve.boardCorrected ? result.boardCorrection->cell(curve.layer)
                                : result.cell(curve.model, curve.layer);
}

// On one layer, the row whose answer is the most conservative: the widest trace, the smallest
// current or the hottest trace.
QString MostConservative(const DesignResult& result, const std::vector<DesignCurve>& curves,
                         Layer layer) {
    const Unknown unknown = result.inputs.unknown;
    const DesignCurve* chosen = nullptr;
    for (const DesignCurve& curve : curves) {
        if (curve.layer != layer) {
            continue;
        }
        const double answer = AnswerOf(unknown, CellOf(result, curve).point);
        const auto better = [&](double other) {
            return unknown == Unknown::Current ? answer < other : answer > other;
        };
        if (!chosen || better(AnswerOf(unknown, CellOf(result, *chosen).point))) {
            chosen = &curve;
        }
    }
    return QStringLiteral("%1最保守的是 %2（%3）")
        .arg(LayerName(layer), RowName(*chosen), AnswerText(unknown, CellOf(result, *chosen)));
}

// Where a line leaves its fitted range within the chart, or that it lies beyond it all along.
QString RangeText(const DesignCurve& curve, const WidthSpan& span) {
    if (curve.validFromMils > curve.validToMils) {
        return QStringLiteral("%1全部超出拟合范围").arg(CurveName(curve));
    }
    if (curve.validToMils < span.highMils) {
        return QStringLiteral("%1在 %2 mil 以上超出拟合范围")
            .arg(CurveName(curve), Significant(curve.validToMils));
    }
    return {};
}

QString Summary(const DesignResult& result, const std::vector<DesignCurve>& curves) {
    const WidthSpan span = ChartedWidths(result);
    QString text = QStringLiteral("对数坐标：横轴为线宽（mil），%1 至 %2 mil；纵轴为电流（A）。"
                                  "每个模型外层为实线、内层为虚线，超出拟合范围的部分画成虚点。")
                       .arg(Significant(span.lowMils), Significant(span.highMils));
    QStringList conservative;
    for (const Layer layer : kTraceLayers) {
        conservative << MostConservative(result, curves, layer);
    }
    text += conservative.join(QStringLiteral("；")) + QStringLiteral("。");
    QStringList ranges;
    for (const DesignCurve& curve : curves) {
        const QString range = RangeText(curve, span);
        if (!range.isEmpty()) {
            ranges << range;
        }
    }
    text += ranges.isEmpty() ? QStringLiteral("各线都在拟合范围内。")
                             : ranges.join(QStringLiteral("；")) + QStringLiteral("。");
    return text;
}

} // namespace

void SetUpDesignChart(LogChart& chart) {
    ChartAxis width{QStringLiteral("线宽"), QStringLiteral("mil")};
    width.secondUnit = QStringLiteral("mm");
    width.perSecondUnit = static_cast<double>(MilsPer(SizeUnit::Millimetre));
    ChartAxis current{QStringLiteral("电流"), QStringLiteral("A")};
    chart.setAxes(width, current);
    chart.setBeyondName(QStringLiteral("超出拟合范围"));
}

void ShowDesignChart(LogChart& chart, const DesignResult& result,
                     std::optional<TraceModel> selected) {
    const std::vector<DesignCurve> curves = DesignCurves(result);
    std::vector<ChartSeries> series;
    std::vector<ChartMarker> markers;
    for (const DesignCurve& curve : curves) {
        ChartSeries line{
            CurveName(curve),    {},
            CurveColour(curve),  curve.layer == Layer::Outer ? Qt::SolidLine : Qt::DashLine,
            curve.validFromMils, curve.validToMils};
        for (const CurvePoint& point : curve.points) {
            line.points.emplace_back(point.widthMils, point.current);
        }
        series.push_back(std::move(line));
        const bool isSelected =
            selected ? !curve.boardCorrected && curve.model == *selected : curve.boardCorrected;
        if (isSelected) {
            const DesignCell& cell = CellOf(result, curve);
            QString label = QStringLiteral("%1求出的点").arg(CurveName(curve));
            if (!cell.exceeded.empty()) {
                label += QStringLiteral("，超出拟合范围");
            }
            markers.push_back({QPointF(cell.point.widthMils, cell.point.current),
                               CurveColour(curve), label, !cell.exceeded.empty()});
        }
    }
    chart.setSeries(std::move(series));
    chart.setMarkers(std::move(markers));
    chart.setSummary(Summary(result, curves));
}

} // namespace tracecurrent
