#include "PathReport.h"

#include "PathMessage.h"
#include "PathTableModel.h"
#include "results/ConductorHeatText.h"
#include "results/FigureText.h"
#include "results/ModelNames.h"
#include "results/TableText.h"

#include <QStringList>

namespace tracecurrent {

namespace {

QString Line(const QStringList& cells) {
    return cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

QString Typed(const std::string& text) {
    return AsTableCell(QString::fromStdString(text));
}

QStringList ElementCells(const PathElementTexts& element) {
    if (element.kind == PathElementKind::Trace) {
        return {PathKindName(element.kind), LayerName(element.layer), Typed(element.width),
                Typed(element.thickness),   Typed(element.length),    QString()};
    }
    return {PathKindName(element.kind),    QString(),
            Typed(element.hole),           Typed(element.plating),
            Typed(element.boardThickness), Typed(element.count)};
}

} // namespace

QString PathConclusion(const PathResult& result) {
    const QString current = Precise(result.current) + QStringLiteral(" A");
    const QString rise = Precise(result.allowedRise) + QStringLiteral(" ℃");
    QStringList said;
    if (result.withinRise) {
        said << QStringLiteral("路径可以在 %1 温升内承载 %2").arg(rise, current);
    } else {
        std::size_t first = 0;
        int beyond = 0;
        for (std::size_t i = result.elements.size(); i-- > 0;) {
            if (result.elements.at(i).beyondAllowedRise) {
                first = i;
                ++beyond;
            }
        }
        const PathElementFigures& element = result.elements.at(first);
        QString text = QStringLiteral("路径不能在 %1 温升内承载 %2：第 %3 行（%4）温升 %5 ℃")
                           .arg(rise, current)
                           .arg(first + 1)
                           .arg(PathKindName(element.kind), Significant(element.rise));
        if (beyond > 1) {
            text += QStringLiteral("，共 %1 个元件超过允许温升").arg(beyond);
        }
        said << text +
                    QStringLiteral("；路径允许电流 %1 A").arg(Significant(result.allowedCurrent));
    }
    if (result.withinDrop) {
        const QString drop = WithPrefix(result.drop, "V");
        // The limit as it was given, in the unit a bare number is read in.
        const QString limit = Precise(*result.dropLimit * 1000) + QStringLiteral(" mV");
        said << (*result.withinDrop ? QStringLiteral("总压降 %1 不超过上限 %2").arg(drop, limit)
                                    : QStringLiteral("总压降 %1 超过上限 %2").arg(drop, limit));
    }
    return said.join(QStringLiteral("；")) + QStringLiteral("。");
}

QString PathReport(const PathResult& result, const PathTexts& texts) {
    QString report;
    report +=
        Line({PathInputName(PathInput::Current) + QStringLiteral("(A)"), Precise(result.current)});
    report +=
        Line({PathInputName(PathInput::Ambient) + QStringLiteral("(℃)"), Precise(result.ambient)});
    report +=
        Line({PathInputName(PathInput::Rise) + QStringLiteral("(℃)"), Precise(result.allowedRise)});
    if (result.dropLimit) {
        report += Line({PathInputName(PathInput::DropLimit) + QStringLiteral("(V)"),
                        Precise(*result.dropLimit)});
    }
    report += QLatin1Char('\n');
    report += Line({QStringLiteral("行"), QStringLiteral("类型"), QStringLiteral("层"),
                    QStringLiteral("线宽/孔径"), QStringLiteral("铜厚/孔铜厚度"),
                    QStringLiteral("长度/板厚"), QStringLiteral("个数"), QStringLiteral("模型"),
                    QStringLiteral("温升(℃)"), QStringLiteral("导体温度(℃)"),
                    QStringLiteral("电阻(Ω)"), QStringLiteral("压降(V)"), QStringLiteral("功耗(W)"),
                    QStringLiteral("电流密度(A/mm²)"), QStringLiteral("允许电流(A)")});
    for (std::size_t i = 0; i < result.elements.size(); ++i) {
        const PathElementFigures& figures = result.elements.at(i);
        const PathElementTexts& element = texts.elements.at(i);
        QStringList cells{QString::number(i + 1)};
        cells << ElementCells(element);
        cells << PathModelName(element);
        cells << Precise(figures.rise)
              << (figures.temperature ? Precise(*figures.temperature) : MeltedCellText())
              << Precise(figures.resistance) << Precise(figures.drop) << Precise(figures.loss)
              << Precise(figures.density) << Precise(figures.allowedCurrent);
        report += Line(cells);
    }
    report += QLatin1Char('\n');
    report += Line({QStringLiteral("总电阻(Ω)"), Precise(result.resistance)});
    report += Line({QStringLiteral("总压降(V)"), Precise(result.drop)});
    report += Line({QStringLiteral("总功耗(W)"), Precise(result.loss)});
    report += Line({QStringLiteral("路径允许电流(A)"), Precise(result.allowedCurrent)});
    report += Line({QStringLiteral("最热元件(行)"), QString::number(result.hottest + 1)});
    report += Line({QStringLiteral("结论"), PathConclusion(result)});
    return report;
}

} // namespace tracecurrent
