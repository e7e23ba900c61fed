#include "OverloadCharts.h"

#include "ConductorFigures.h"
#include "OverloadResultTexts.h"
#include "chart/LogChart.h"
#include "results/FigureText.h"

#include <algorithm>
#include <cmath>

namespace tracecurrent {
namespace {

bool IsTrain(const OverloadResult& result) {
    return result.inputs.mode == OverloadMode::Train;
}

// The run's samples as a line, those that add nothing to the eye left out: once settled, its
// many samples differ only in their last digits, and their joins would show as specks.
ChartSeries RiseSeries(const QString& name, const std::vector<RiseSample>& samples,
                       std::size_t colour) {
    ChartSeries series{name, {}, SeriesColour(colour)};
    std::optional<QPointF> last; // the last sample shown, which the line always ends on
    for (const RiseSample& sample : samples) {
        if (!(sample.rise > 0) || sample.seconds > kOverloadLongestSeconds) {
            continue;
        }
        last = QPointF(sample.seconds, sample.rise);
        const bool adds = series.points.empty() ||
                          std::abs(std::log(last->y() / series.points.back().y())) > 1e-3 ||
                          last->x() > 2 * series.points.back().x();
        if (adds) {
            series.points.push_back(*last);
        }
    }
    if (last && series.points.back() != *last) {
        series.points.push_back(*last);
    }
    return series;
}

// A level across the whole span of time, in the text's colour, dashed.
ChartSeries Level(const QString& name, double value, const QColor& colour = {}) {
    return {name,
            {QPointF(kOverloadShortestSeconds, value), QPointF(kOverloadLongestSeconds, value)},
            colour,
            Qt::DashLine};
}

ChartSeries WithstandSeries(const QString& name, const std::vector<WithstandPoint>& points,
                            std::size_t colour) {
    ChartSeries series{name, {}, SeriesColour(colour)};
    for (const WithstandPoint& point : points) {
        series.points.emplace_back(point.seconds, point.current);
    }
    return series;
}

} // namespace

void SetUpRiseChart(LogChart& chart) {
    chart.setAxes({QStringLiteral("时间"), QStringLiteral("s"), true, kOverloadShortestSeconds,
                   kOverloadLongestSeconds},
                  {QStringLiteral("温升"), QStringLiteral("℃")});
}

void ShowRiseChart(LogChart& chart, const OverloadResult& result) {
    const OverloadInputs& inputs = result.inputs;
    std::vector<ChartSeries> series;
    std::vector<ChartMarker> markers;
    std::vector<ChartGuide> guides;
    const QString allowed =
        QStringLiteral("允许温升 %1 ℃").arg(QString::number(inputs.allowedRise, 'g', 6));
    double highest = inputs.allowedRise;
    if (IsTrain(result)) {
        series.push_back(RiseSeries(QStringLiteral("峰值电流持续"), result.rise, 1));
        series.push_back(RiseSeries(QStringLiteral("有效值电流持续"), result.rmsRise, 0));
        if (result.settled.peakRise) {
            series.push_back(
                Level(QStringLiteral("稳定后峰值温升"), *result.settled.peakRise, SeriesColour(2)));
            highest = std::max(highest, *result.settled.peakRise);
        }
        guides.push_back({inputs.train.onSeconds,
                          QStringLiteral("导通 %1").arg(WithPrefix(inputs.train.onSeconds, "s"))});
    } else {
        series.push_back(RiseSeries(QStringLiteral("电流持续"), result.rise, 0));
        guides.push_back(
            {inputs.seconds, QStringLiteral("过载结束 %1").arg(WithPrefix(inputs.seconds, "s"))});
        if (result.riseAtEnd) {
            markers.push_back({QPointF(inputs.seconds, *result.riseAtEnd), SeriesColour(0),
                               QStringLiteral("持续后温升"),
                               *result.riseAtEnd > inputs.allowedRise});
        }
    }
    if (result.meltedAt) {
        markers.push_back({QPointF(*result.meltedAt, kCopperMeltingPoint - inputs.trace.ambient),
                           SeriesColour(IsTrain(result) ? 1 : 0), QStringLiteral("熔化"), true});
    }
    series.push_back(Level(allowed, inputs.allowedRise));
    for (const ChartSeries& line : series) {
        for (const QPointF& point : line.points) {
            highest = std::max(highest, point.y());
        }
    }
    // Three decades under the allowed rise, where a microsecond's rise starts to matter.
    ChartAxis y{QStringLiteral("温升"), QStringLiteral("℃"), false, inputs.allowedRise / 1000,
                highest * 2};
    chart.setAxes(chart.content().x, y);
    chart.setSeries(std::move(series));
    chart.setMarkers(std::move(markers));
    chart.setGuides(std::move(guides));
    chart.setSummary(RiseChartSummary(result));
}

QString RiseChartSummary(const OverloadResult& result) {
    const OverloadInputs& inputs = result.inputs;
    QString text = QStringLiteral("对数坐标：横轴为时间，1 µs 至 1 小时；纵轴为铜的温升（℃），"
                                  "虚线为允许温升 %1。")
                       .arg(RiseText(inputs.allowedRise));
    if (IsTrain(result)) {
        text +=
            QStringLiteral("两条线分别为峰值电流和有效值电流持续通过时的温升，脉冲串的温升在两者"
                           "之间；稳定后峰值温升 %1。")
                .arg(EndText(result));
    } else {
        text += QStringLiteral("竖线为过载结束的 %1，此时温升 %2。")
                    .arg(WithPrefix(inputs.seconds, "s"), EndText(result));
    }
    if (result.withstandSeconds) {
        text += QStringLiteral("温升在 %1 时达到允许温升。").arg(WithstandTimeText(result));
    }
    return text;
}

void SetUpWithstandChart(LogChart& chart) {
    chart.setAxes({QStringLiteral("时间"), QStringLiteral("s"), true, kOverloadShortestSeconds,
                   kOverloadLongestSeconds},
                  {QStringLiteral("电流"), QStringLiteral("A")});
    chart.setBeyondName(QStringLiteral("超出绝热时限"));
}

void ShowWithstandChart(LogChart& chart, const OverloadResult& result) {
    const OverloadInputs& inputs = result.inputs;
    const WithstandCurves& curves = result.withstand;
    ChartSeries melting =
        WithstandSeries(QStringLiteral("熔化（熔断电流，能量平衡）"), curves.melting, 1);
    melting.validTo = curves.adiabaticLimit;
    std::vector<ChartSeries> series{
        WithstandSeries(QStringLiteral("达到允许温升"), curves.allowed, 0), std::move(melting),
        Level(QStringLiteral("IPC-2152 稳态电流"), curves.steadyCurrent)};
    std::vector<ChartMarker> markers;
    if (IsTrain(result)) {
        markers.push_back({QPointF(inputs.train.onSeconds, inputs.train.peakCurrent),
                           SeriesColour(2), QStringLiteral("脉冲：峰值电流，导通时间"),
                           result.withstandCurrent < inputs.train.peakCurrent});
    } else {
        markers.push_back({QPointF(inputs.seconds, result.withstandCurrent), SeriesColour(0),
                           QStringLiteral("耐受电流"), false});
        if (result.withstandSeconds && *result.withstandSeconds >= kOverloadShortestSeconds &&
            *result.withstandSeconds <= kOverloadLongestSeconds) {
            markers.push_back({QPointF(*result.withstandSeconds, inputs.current), SeriesColour(0),
                               QStringLiteral("耐受时间"), false});
        }
    }
    chart.setSeries(std::move(series));
    chart.setMarkers(std::move(markers));
    chart.setGuides({});
    chart.setSummary(WithstandChartSummary(result));
}

QString WithstandChartSummary(const OverloadResult& result) {
    const WithstandCurves& curves = result.withstand;
    QString text =
        QStringLiteral(
            "对数坐标：横轴为时间，1 µs 至 1 小时；纵轴为电流（A）。一条线为本模型中在各"
            "时间内达到允许温升 %1 的电流，随时间下降，趋近 IPC-2152 的稳态电流 %2 A"
            "（虚线）；另一条为熔断电流窗口按能量平衡在各时间内熔化铜的电流，只画到其绝热"
            "时限的十倍，超出绝热时限的部分为虚点。")
            .arg(RiseText(result.inputs.allowedRise), Significant(curves.steadyCurrent));
    if (!IsTrain(result)) {
        text += QStringLiteral("圆圈为 %1 内的耐受电流 %2。")
                    .arg(WithPrefix(result.inputs.seconds, "s"), WithstandCurrentText(result));
    }
    return text;
}

} // namespace tracecurrent
