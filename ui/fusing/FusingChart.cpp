#include "FusingChart.h"

#include "FusingMessage.h"
#include "FusingResultTexts.h"
#include "SizeText.h"
#include "chart/LogChart.h"
#include "results/FigureText.h"
#include "results/ModelNames.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace tracecurrent {
namespace {

// Straight lines on logarithmic axes join the samples; the adiabatic limit and the computed
// time are samples too, so that the dotted run and the ring start on a point of the model.
constexpr int kSamplesPerDecade = 4;

std::vector<double> SampleTimes(const FusingResult& result, const FusingPoint& point) {
    const int decades =
        static_cast<int>(std::lround(std::log10(kChartLongestSeconds / kChartShortestSeconds)));
    std::vector<double> times{kChartShortestSeconds, kChartLongestSeconds};
    for (int i = 1; i < decades * kSamplesPerDecade; ++i) {
        times.push_back(kChartShortestSeconds *
                        std::pow(10.0, static_cast<double>(i) / kSamplesPerDecade));
    }
    for (const double time : {result.adiabaticLimit, point.seconds}) {
        if (time > kChartShortestSeconds && time < kChartLongestSeconds) {
            times.push_back(time);
        }
    }
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());
    return times;
}

// The current that melts the model's trace, of its computed point's width and copper, in
// each time: what the figures' current column gives for that time.
ChartSeries SeriesOf(FusingModel model, std::size_t index, const FusingResult& result) {
    const FusingPoint& point = result.cell(model).point;
    ChartSeries series{FusingModelName(model), {}, SeriesColour(index)};
    series.validTo = result.adiabaticLimit;
    for (const double time : SampleTimes(result, point)) {
        FusingPoint given = point;
        given.seconds = time;
        if (const auto current =
                SolveFusing(model, FusingUnknown::Current, given, result.inputs.ambient)) {
            series.points.emplace_back(time, *current);
        }
    }
    return series;
}

// Which way a model is the more conservative: it melts the trace at a lower current, in a
// shorter time, or a wider trace.
bool MoreConservative(const FusingCell& cell, const FusingCell& other, FusingUnknown solved) {
    switch (solved) {
    case FusingUnknown::Current:
        return cell.point.current < other.point.current;
    case FusingUnknown::Time:
        return cell.point.seconds < other.point.seconds;
    case FusingUnknown::Width:
        break;
    }
    return cell.point.widthMils > other.point.widthMils;
}

QString Comparison(const FusingResult& result) {
    const FusingUnknown solved = result.inputs.unknown;
    FusingModel safer = FusingModel::Onderdonk;
    FusingModel other = FusingModel::EnergyBalance;
    if (MoreConservative(result.cell(other), result.cell(safer), solved)) {
        std::swap(safer, other);
    }
    const FusingPoint& point = result.cell(safer).point;
    const FusingPoint& otherPoint = result.cell(other).point;
    const QString shown = FusingQuantityText(solved, point);
    const QString otherShown = FusingQuantityText(solved, otherPoint);
    if (shown == otherShown) {
        return QStringLiteral("两个模型在求出的点上相同。");
    }
    const QString time = FusingQuantityText(FusingUnknown::Time, point);
    const QString current = FusingQuantityText(FusingUnknown::Current, point);
    switch (solved) {
    case FusingUnknown::Current:
        return QStringLiteral("在 %1 时，%2的熔断电流 %3 低于%4的 %5，更保守。")
            .arg(time, FusingModelName(safer), shown, FusingModelName(other), otherShown);
    case FusingUnknown::Time:
        return QStringLiteral("在 %1 下，%2的熔断时间 %3 短于%4的 %5，更保守。")
            .arg(current, FusingModelName(safer), shown, FusingModelName(other), otherShown);
    case FusingUnknown::Width:
        break;
    }
    return QStringLiteral("在 %1、%2 下，%3求出的线宽 %4 宽于%5的 %6，更保守。")
        .arg(current, time, FusingModelName(safer), shown, FusingModelName(other), otherShown);
}

} // namespace

QString FusingChartConditions(const FusingResult& result) {
    const FusingInputs& inputs = result.inputs;
    const auto given = [](double value) { return QString::number(value, 'g', 6); };
    const auto size = [&](double mils, SizeUnit unit, const char* symbol) {
        return QStringLiteral("%1 mil（%2 %3）")
            .arg(given(mils), given(static_cast<double>(mils / MilsPer(unit))),
                 QString::fromUtf8(symbol));
    };
    QStringList texts;
    if (inputs.unknown != FusingUnknown::Width) {
        texts << FusingFieldName(FusingField::Width) + QLatin1Char(' ') +
                     size(inputs.given.widthMils, SizeUnit::Millimetre, "mm");
    }
    texts << FusingFieldName(FusingField::Thickness) + QLatin1Char(' ') +
                 size(inputs.given.thicknessMils, SizeUnit::Micrometre, "µm");
    if (inputs.unknown != FusingUnknown::Time) {
        texts << FusingFieldName(FusingField::Time) + QLatin1Char(' ') +
                     WithPrefix(inputs.given.seconds, "s");
    }
    if (inputs.unknown != FusingUnknown::Current) {
        texts << QStringLiteral("%1 %2 A").arg(FusingFieldName(FusingField::Current),
                                               given(inputs.given.current));
    }
    texts << QStringLiteral("%1 %2 ℃").arg(FusingFieldName(FusingField::Ambient),
                                           given(inputs.ambient))
          << LayerName(inputs.layer);
    return QStringLiteral("熔断电流，求%1：%2")
        .arg(FusingQuantityName(inputs.unknown), texts.join(QStringLiteral("，")));
}

void SetUpFusingChart(LogChart& chart) {
    chart.setAxes({QStringLiteral("时间"), QStringLiteral("s"), true, kChartShortestSeconds,
                   kChartLongestSeconds},
                  {FusingQuantityName(FusingUnknown::Current), QStringLiteral("A")});
    chart.setBeyondName(QStringLiteral("超出绝热时限"));
}

void ShowFusingChart(LogChart& chart, const FusingResult& result) {
    std::vector<ChartSeries> series;
    std::vector<ChartMarker> markers;
    for (std::size_t i = 0; i < kFusingModels.size(); ++i) {
        const FusingModel model = kFusingModels.at(i);
        const FusingCell& cell = result.cell(model);
        series.push_back(SeriesOf(model, i, result));
        QString label = QStringLiteral("按%1求出").arg(FusingModelName(model));
        if (cell.beyondAdiabatic) {
            label += QStringLiteral("，超出绝热时限");
        }
        markers.push_back({QPointF(cell.point.seconds, cell.point.current), SeriesColour(i), label,
                           cell.beyondAdiabatic});
    }
    chart.setSeries(std::move(series));
    chart.setMarkers(std::move(markers));
    chart.setGuides({{result.adiabaticLimit,
                      QStringLiteral("绝热时限 %1").arg(WithPrefix(result.adiabaticLimit, "s"))}});
    chart.setSummary(FusingChartSummary(result));
}

QString FusingChartSummary(const FusingResult& result) {
    const bool beyond = std::any_of(result.cells.begin(), result.cells.end(),
                                    [](const FusingCell& cell) { return cell.beyondAdiabatic; });
    return QStringLiteral("对数坐标：横轴为时间，1 µs 至 10 s；纵轴为熔断电流（A）。"
                          "能量平衡和 Onderdonk 各一条线，熔断电流与时间的平方根成反比。") +
           Comparison(result) +
           QStringLiteral("%1走线的绝热时限 %2 处有一条竖线，其右侧的线画成虚点：热量已传入"
                          "板材，误差超过约 10 %。求出的点在时限%3。")
               .arg(LayerName(result.inputs.layer), WithPrefix(result.adiabaticLimit, "s"),
                    beyond ? QStringLiteral("之外") : QStringLiteral("之内"));
}

} // namespace tracecurrent
