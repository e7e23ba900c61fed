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

// The curve the recommendation on its layer comes from.
bool IsRecommended(const DesignResult& result, const DesignCurve& curve) {
    return curve.model == TraceModel::Ipc2152 &&
           curve.boardCorrected == result.boardCorrection.has_value();
}

// Whether a curve is an answer for the board of the design: with the board given, uncorrected
// IPC-2152 is the standard's base board's, not this one's.
bool ForThisBoard(const DesignResult& result, const DesignCurve& curve) {
    return curve.boardCorrected || curve.model != TraceModel::Ipc2152 || !result.boardCorrection;
}

ChartAxis AxisOf(Unknown quantity) {
    switch (quantity) {
    case Unknown::Current:
        return {QStringLiteral("电流"), QStringLiteral("A")};
    case Unknown::Rise:
        return {QStringLiteral("温升"), QStringLiteral("℃")};
    case Unknown::Width:
        break;
    }
    ChartAxis width{QStringLiteral("线宽"), QStringLiteral("mil")};
    width.secondUnit = QStringLiteral("mm");
    width.perSecondUnit = static_cast<double>(MilsPer(SizeUnit::Millimetre));
    return width;
}

QPointF PlaceOf(CurveAxes axes, const TracePoint& point) {
    return {AlongOf(axes, point), DrawnOf(axes, point)};
}

// On one layer, the answer recommended and the row for this board whose answer is the most
// conservative: the widest trace, the smallest current or the hottest trace.
QString LayerSummary(const DesignResult& result, const std::vector<DesignCurve>& curves,
                     Layer layer) {
    const Unknown unknown = result.inputs.unknown;
    const DesignCurve* recommended = nullptr;
    const DesignCurve* conservative = nullptr;
    for (const DesignCurve& curve : curves) {
        if (curve.layer != layer || !ForThisBoard(result, curve)) {
            continue;
        }
        if (IsRecommended(result, curve)) {
            recommended = &curve;
        }
        const double answer = AnswerOf(unknown, CellOf(result, curve).point);
        const auto more = [&](double other) {
            return unknown == Unknown::Current ? answer < other : answer > other;
        };
        if (!conservative || more(AnswerOf(unknown, CellOf(result, *conservative).point))) {
            conservative = &curve;
        }
    }
    QString text = QStringLiteral("%1推荐 %2（%3，圈出的点）")
                       .arg(LayerName(layer), RowName(*recommended),
                            AnswerText(unknown, CellOf(result, *recommended)));
    if (conservative == recommended) {
        return text + QStringLiteral("，也是最保守的");
    }
    return text +
           QStringLiteral("，最保守的是 %1（%2）")
               .arg(RowName(*conservative), AnswerText(unknown, CellOf(result, *conservative)));
}

// Where a line leaves its fitted range within the chart, or that it lies beyond it all along.
QString RangeText(const DesignCurve& curve, const CurveSpan& span, const ChartAxis& along) {
    if (curve.validFrom > curve.validTo) {
        return QStringLiteral("%1全部超出拟合范围").arg(CurveName(curve));
    }
    if (curve.validTo < span.high) {
        return QStringLiteral("%1在 %2 %3 以上超出拟合范围")
            .arg(CurveName(curve), Significant(curve.validTo), along.unit);
    }
    return {};
}

QString Summary(const DesignResult& result, const std::vector<DesignCurve>& curves,
                const ChartAxis& along, const ChartAxis& drawn) {
    const CurveSpan span = ChartedSpan(result);
    QString text = QStringLiteral("对数坐标：横轴为%1（%2），%3 至 %4 %2；纵轴为%5（%6）")
                       .arg(along.name, along.unit, Significant(span.low), Significant(span.high),
                            drawn.name, drawn.unit);
    if (CurveAxesOf(result.inputs.unknown) == CurveAxes::RiseAgainstCurrent) {
        text += QStringLiteral("，线宽 %1 mil").arg(Significant(result.inputs.given.widthMils));
    }
    text += QStringLiteral("。每个模型外层为实线、内层为虚线，超出拟合范围的部分画成虚点。");
    QStringList layers;
    for (const Layer layer : kTraceLayers) {
        layers << LayerSummary(result, curves, layer);
    }
    text += layers.join(QStringLiteral("；")) + QStringLiteral("。");
    if (result.boardCorrection) {
        text +=
            QStringLiteral("未修正的 %1 按基准板，不作比较。").arg(ModelName(TraceModel::Ipc2152));
    }
    QStringList ranges;
    for (const DesignCurve& curve : curves) {
        const QString range = RangeText(curve, span, along);
        if (!range.isEmpty()) {
            ranges << range;
        }
    }
    text += ranges.isEmpty() ? QStringLiteral("各线都在拟合范围内。")
                             : ranges.join(QStringLiteral("；")) + QStringLiteral("。");
    return text;
}

} // namespace

QString DesignChartName(Unknown unknown) {
    return CurveAxesOf(unknown) == CurveAxes::RiseAgainstCurrent ? QStringLiteral("温升-电流曲线")
                                                                 : QStringLiteral("电流-线宽曲线");
}

QString DesignChartConditions(const DesignResult& result) {
    const DesignInputs& inputs = result.inputs;
    const Unknown unknown = inputs.unknown;
    // As given, to six digits without trailing zeros: "3", "1.37795".
    const auto number = [](double value) { return QString::number(value, 'g', 6); };
    QStringList given;
    if (unknown != Unknown::Current) {
        given << QStringLiteral("电流 %1 A").arg(number(inputs.given.current));
    }
    given << QStringLiteral("铜厚 %1 mil（%2 oz）")
                 .arg(number(inputs.given.thicknessMils),
                      number(static_cast<double>(inputs.given.thicknessMils /
                                                 MilsPer(SizeUnit::Ounce))));
    if (unknown != Unknown::Width) {
        given << QStringLiteral("线宽 %1 mil").arg(number(inputs.given.widthMils));
    }
    if (unknown != Unknown::Rise) {
        given << QStringLiteral("温升 %1 ℃").arg(number(inputs.given.rise));
    }
    given << QStringLiteral("环境温度 %1 ℃").arg(number(inputs.ambient));
    QString text = QStringLiteral("走线计算，求%1：%2")
                       .arg(QuantityName(unknown), given.join(QStringLiteral("，")));
    if (inputs.board) {
        QStringList board;
        for (const BoardField field : kBoardFields) {
            const QString condition = BoardConditionText(field, *inputs.board);
            if (!condition.isEmpty()) {
                board << BoardFieldName(field) + QLatin1Char(' ') + condition;
            }
        }
        text += QStringLiteral("；") + board.join(QStringLiteral("，"));
    }
    return text;
}

void SetUpDesignChart(LogChart& chart) {
    chart.setAxes(AxisOf(Unknown::Width), AxisOf(Unknown::Current));
    chart.setBeyondName(QStringLiteral("超出拟合范围"));
}

void ShowDesignChart(LogChart& chart, const DesignResult& result,
                     std::optional<TraceModel> selected) {
    const CurveAxes axes = CurveAxesOf(result.inputs.unknown);
    const bool alongWidth = axes == CurveAxes::CurrentAgainstWidth;
    const ChartAxis along = AxisOf(alongWidth ? Unknown::Width : Unknown::Current);
    const ChartAxis drawn = AxisOf(alongWidth ? Unknown::Current : Unknown::Rise);
    const bool factorsBeyond =
        result.boardCorrection && !result.boardCorrection->factors.beyondChart().empty();
    const std::vector<DesignCurve> curves = DesignCurves(result);
    std::vector<ChartSeries> series;
    std::vector<ChartMarker> markers;
    for (const DesignCurve& curve : curves) {
        ChartSeries line{
            CurveName(curve),   {},
            CurveColour(curve), curve.layer == Layer::Outer ? Qt::SolidLine : Qt::DashLine,
            curve.validFrom,    curve.validTo};
        for (const TracePoint& point : curve.points) {
            line.points.push_back(PlaceOf(axes, point));
        }
        series.push_back(std::move(line));
        const bool recommended = IsRecommended(result, curve);
        const bool isSelected =
            selected ? !curve.boardCorrected && curve.model == *selected : curve.boardCorrected;
        if (recommended || isSelected) {
            const DesignCell& cell = CellOf(result, curve);
            const bool factorExtrapolated = curve.boardCorrected && factorsBeyond;
            QString label =
                QStringLiteral("%1%2求出的点")
                    .arg(recommended ? QStringLiteral("推荐：") : QString(), CurveName(curve));
            if (!cell.exceeded.empty()) {
                label += QStringLiteral("，超出拟合范围");
            }
            if (factorExtrapolated) {
                label += QStringLiteral("，修正系数为外推");
            }
            markers.push_back({PlaceOf(axes, cell.point), CurveColour(curve), label,
                               !cell.exceeded.empty() || factorExtrapolated});
        }
    }
    chart.setAxes(along, drawn);
    chart.setSeries(std::move(series));
    chart.setMarkers(std::move(markers));
    chart.setSummary(Summary(result, curves, along, drawn));
}

} // namespace tracecurrent
