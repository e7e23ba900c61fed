#include "PathReport.h"

#include "ConductorFigures.h"
#include "PathFigureTexts.h"
#include "PathLines.h"
#include "PathMessage.h"
#include "PathTableModel.h"
#include "results/BoardFactorTexts.h"
#include "results/ConductorHeatText.h"
#include "results/FigureText.h"
#include "results/ModelNames.h"
#include "results/TableText.h"

#include <QStringList>

#include <algorithm>

namespace tracecurrent {

namespace {

QString Line(const QStringList& cells) {
    return cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

QString Typed(const std::string& text) {
    return AsTableCell(QString::fromStdString(text));
}

// The element's inputs as its row shows them, its model after them.
QStringList ElementCells(const PathElementTexts& element) {
    QStringList cells;
    for (int column = 0; column < int(PathColumn::Model); ++column) {
        cells << AsTableCell(PathCellText(element, PathColumn(column)));
    }
    return cells << PathModelName(element);
}

// The element of a figure, by the texts it was computed from.
QString NameOf(std::size_t row, const PathTexts& texts) {
    return PathElementName(row, texts.elements.at(row));
}

} // namespace

QString PathConclusion(const PathResult& result, const PathTexts& texts) {
    const QString current = Precise(result.current) + QStringLiteral(" A");
    const QString rise = Precise(result.allowedRise) + QStringLiteral(" ℃");
    QStringList said;
    QStringList melted;
    for (std::size_t i = 0; i < result.elements.size(); ++i) {
        if (result.elements[i].melted) {
            melted << NameOf(i, texts);
        }
    }
    if (!melted.isEmpty()) {
        said << QStringLiteral("%1熔化：在 %2 下铜温将达到熔点 %3 ℃，路径会烧断；合计中含熔化元件"
                               "的数值仅供参考")
                    .arg(melted.join(QStringLiteral("、")), current)
                    .arg(kCopperMeltingPoint);
    }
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
        QString text = QStringLiteral("路径不能在 %1 温升内承载 %2：%3温升 %4 ℃")
                           .arg(rise, current, NameOf(first, texts), Significant(element.rise));
        if (beyond > 1) {
            text += QStringLiteral("，共 %1 个元件超过允许温升").arg(beyond);
        }
        said << text +
                    QStringLiteral("；路径允许电流 %1 A").arg(Significant(result.allowedCurrent));
    }
    // The allowed rise judged: past the models' fit, or too hot for the board.
    QStringList allowedBeyond;
    if (result.allowedRiseBeyondFit) {
        allowedBeyond << QStringLiteral("允许温升 %1 超出模型的拟合范围（最高 %2 ℃）")
                             .arg(rise)
                             .arg(FittedRangeOf(TraceModel::Ipc2152, Layer::Outer).maxRise);
    }
    if (result.allowedAboveBoardLimit) {
        allowedBeyond << QStringLiteral("环境温度加允许温升为 %1 ℃，超过板材的常见上限 %2 ℃")
                             .arg(Precise(result.ambient + result.allowedRise))
                             .arg(kBoardTemperatureLimit);
    }
    if (!allowedBeyond.isEmpty()) {
        said << allowedBeyond.join(QStringLiteral("，")) + QStringLiteral("，以上仅供参考");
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

QString HottestText(const PathResult& result, const PathTexts& texts) {
    const PathElementFigures& hottest = result.elements.at(result.hottest);
    return QStringLiteral("%1%2，距该行起点 %3 mm")
        .arg(NameOf(result.hottest, texts),
             hottest.melted ? MeltedCellText() : Significant(hottest.rise) + QStringLiteral(" ℃"),
             Significant(hottest.peakMillimetres));
}

std::vector<PathTotalFigure> PathTotals(const PathResult& result, const PathTexts& texts) {
    const PathElementFigures& hottest = result.elements.at(result.hottest);
    // The element whose allowed current is the path's, and what is said of it.
    const auto weakest = std::size_t(std::ranges::find(result.elements, result.allowedCurrent,
                                                       &PathElementFigures::allowedCurrent) -
                                     result.elements.begin());
    const PathElementFigures& weakestFigures = result.elements.at(weakest);
    const PathJudgement judgement = JudgementOf(result);
    QStringList allowedHint = PathFigureHint(weakestFigures, texts.elements.at(weakest),
                                             PathColumn::AllowedCurrent, judgement)
                                  .split(QLatin1Char('\n'));
    allowedHint.front() = QStringLiteral("各元件允许电流中最小的一个：%1 A，%2")
                              .arg(Precise(result.allowedCurrent), NameOf(weakest, texts));
    return {
        {QStringLiteral("总电阻"), WithPrefix(result.resistance, "Ω"),
         QStringLiteral("总电阻 %1 Ω").arg(Precise(result.resistance))},
        {QStringLiteral("总压降"), WithPrefix(result.drop, "V"),
         QStringLiteral("总压降 %1 V").arg(Precise(result.drop)), result.withinDrop == false},
        {QStringLiteral("总功耗"), WithPrefix(result.loss, "W"),
         QStringLiteral("总功耗 %1 W").arg(Precise(result.loss))},
        {QStringLiteral("路径允许电流"), Significant(result.allowedCurrent) + QStringLiteral(" A"),
         allowedHint.join(QLatin1Char('\n')),
         result.allowedCurrent < result.current ||
             PathFigureFlagged(weakestFigures, PathColumn::AllowedCurrent, judgement)},
        {QStringLiteral("最热元件"), HottestText(result, texts),
         QStringLiteral("温升最大的元件：%1，距其起点 %2 mm 处温升 %3 ℃")
             .arg(NameOf(result.hottest, texts), Precise(hottest.peakMillimetres),
                  Precise(hottest.rise)),
         hottest.beyondAllowedRise || hottest.melted},
    };
}

std::vector<QString> ProfileLabels(const PathResult& result, const PathTexts& texts) {
    std::vector<QString> labels;
    for (std::size_t i = 0; i < result.elements.size(); ++i) {
        const QString name = QString::fromStdString(texts.elements.at(i).name).trimmed();
        labels.push_back(name.isEmpty() ? PathKindName(result.elements[i].kind) : name);
    }
    return labels;
}

QString ProfileSummary(const PathResult& result, const PathTexts& texts) {
    double length = 0;
    for (const PathElementFigures& element : result.elements) {
        length += element.lengthMillimetres;
    }
    const PathElementFigures& hottest = result.elements.at(result.hottest);
    QString said = QStringLiteral("温升沿路径，全长 %1 mm，%2 个元件。最高温升 %3 ℃，在%4"
                                  "距其起点 %5 mm 处；允许温升 %6 ℃。")
                       .arg(Significant(length))
                       .arg(result.elements.size())
                       .arg(Significant(hottest.rise), NameOf(result.hottest, texts),
                            Significant(hottest.peakMillimetres), Significant(result.allowedRise));
    QStringList cooler;
    QStringList warmer;
    for (std::size_t i = 0; i < result.elements.size(); ++i) {
        const PathElementFigures& element = result.elements[i];
        const QString row =
            QStringLiteral("%1 %2 ℃（单独 %3 ℃）")
                .arg(NameOf(i, texts), Significant(element.rise), Significant(element.aloneRise));
        // Told where the neighbours changed the rise by a tenth or more.
        if (element.rise < element.aloneRise * 0.9) {
            cooler << row;
        } else if (element.rise > element.aloneRise * 1.1) {
            warmer << row;
        }
    }
    if (!cooler.isEmpty()) {
        said += QStringLiteral("相邻元件使其变凉：%1。").arg(cooler.join(QStringLiteral("，")));
    }
    if (!warmer.isEmpty()) {
        said += QStringLiteral("相邻元件使其变热：%1。").arg(warmer.join(QStringLiteral("，")));
    }
    return said;
}

QString PathModelsText() {
    return QStringLiteral(
        "温升按整条路径的稳态热平衡求得：铜沿路径导热，相邻元件互相加热或冷却；单独温升为"
        "走线按 IPC-2152（所在层，按板况修正）、过孔按 IPC-2221 内层系数求得的值，长而均匀的"
        "元件两者相等。假设静止空气、路径两端不传热、电流在截面上均匀分布；与三维有限元模型"
        "相比，2 mm 缩颈的峰值低约 3%（台阶处电流集中再使其高 6–8%）。");
}

QString PathSourcesText() {
    return QStringLiteral(
               "走线：IPC-2152（2009），按 D. Brooks 与 J. Adam 对其数据的拟合（“Trace Currents "
               "and Temperatures Revisited”，2015），板况按 IPC-2152 的修正图修正；过孔：IPC-2221"
               "（2012）导体图表的拟合，用于孔壁铜环，内层系数 0.024；铜的电阻率 ρ(20 ℃) = "
               "0.017241 Ω·mm²/m，温度系数 α = 0.00393 /K，熔点 %1 ℃；板材的常见上限 %2 ℃。"
               "本工具计算值仅供参考，工程使用需要考虑材料以及使用环境要求。")
        .arg(kCopperMeltingPoint)
        .arg(kBoardTemperatureLimit);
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
    if (result.board) {
        for (const BoardField field : kBoardFields) {
            const QString given = BoardConditionText(field, *result.board);
            if (!given.isEmpty()) {
                report += Line({BoardFieldName(field), given, Typed(TextOf(texts.board, field))});
            }
        }
        report += Line({QStringLiteral("板况修正系数"), Precise(result.boardFactors.product())});
    }
    report += QLatin1Char('\n');
    // Headed as the table's columns, so that the rows paste back into a path.
    QStringList head{QString::fromUtf8(PathTableColumnName(PathTableColumn::Row))};
    for (int column = 0; column <= int(PathColumn::Model); ++column) {
        head << PathColumnName(PathColumn(column));
    }
    report += Line(head + QStringList{QStringLiteral("温升(℃)"), QStringLiteral("峰值位置(mm)"),
                                      QStringLiteral("单独温升(℃)"), QStringLiteral("导体温度(℃)"),
                                      QStringLiteral("电阻(Ω)"), QStringLiteral("压降(V)"),
                                      QStringLiteral("功耗(W)"), QStringLiteral("电流密度(A/mm²)"),
                                      QStringLiteral("允许电流(A)")});
    for (std::size_t i = 0; i < result.elements.size(); ++i) {
        const PathElementFigures& figures = result.elements.at(i);
        const PathElementTexts& element = texts.elements.at(i);
        QStringList cells{QString::number(i + 1)};
        cells << ElementCells(element);
        cells << Precise(figures.rise) << Precise(figures.peakMillimetres)
              << Precise(figures.aloneRise)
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
    report += Line({QStringLiteral("结论"), PathConclusion(result, texts)});
    return report;
}

} // namespace tracecurrent
