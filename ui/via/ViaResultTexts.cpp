#include "ViaResultTexts.h"

#include "ConductorFigures.h"
#include "ViaMessage.h"
#include "results/ConductorHeatText.h"
#include "results/FigureText.h"
#include "results/LimitText.h"
#include "results/TableText.h"

#include <QStringList>

namespace tracecurrent {
namespace {

QString Count(double vias) {
    return QString::number(vias, 'f', 0);
}

// A temperature in a copied cell: a plain number, or "熔化" as the window shows it.
QString TemperatureCell(double temperature, ConductorHeat heat) {
    return heat == ConductorHeat::Melting ? MeltedCellText() : Significant(temperature);
}

QString InputHeading(ViaField field) {
    switch (field) {
    case ViaField::Hole:
    case ViaField::Plating:
    case ViaField::Length:
        return ViaFieldName(field) + QStringLiteral(" (mil)");
    case ViaField::Rise:
    case ViaField::Ambient:
        return ViaFieldName(field) + QStringLiteral(" (℃)");
    case ViaField::Current:
        break;
    }
    return ViaFieldName(field) + QStringLiteral(" (A)");
}

} // namespace

QString RatingName(Layer rating) {
    return rating == Layer::Outer ? QStringLiteral("IPC-2221 外层系数")
                                  : QStringLiteral("IPC-2221 内层系数");
}

QString RatingExplained(Layer rating) {
    if (rating == Layer::Outer) {
        return QStringLiteral("外层系数 k = %1：IPC-2221 图表中外层走线的读数。用于过孔，"
                              "所需孔数较少，是较不保守的估计。")
            .arg(CoefficientOf(rating));
    }
    return QStringLiteral("内层系数 k = %1：IPC-2221 对内层走线的估算，为外层电流的一半。"
                          "用于过孔，所需孔数较多，是较保守的估计，推荐按此设计。")
        .arg(CoefficientOf(rating));
}

QString CoefficientsExplained() {
    return RatingExplained(Layer::Outer) + QLatin1Char('\n') + RatingExplained(Layer::Inner) +
           QStringLiteral("\nIPC-2221 的图表量的是走线，不是孔壁。过孔的热量主要经它连接的走线"
                          "和铜面散出，它的温度主要取决于这些走线，所以按孔壁本身算出的电流只是"
                          "估计，推荐取保守的内层系数的孔数。");
}

QString RowExceededText(const ViaRow& row) {
    QStringList limits;
    for (const ViaLimit limit : row.exceeded) {
        limits << LimitText(limit, row.rating);
    }
    return limits.join(QStringLiteral("；"));
}

QString HeatText(ConductorHeat heat) {
    switch (heat) {
    case ConductorHeat::WithinBoardLimit:
        return {};
    case ConductorHeat::AboveBoardLimit:
        return BoardLimitText();
    case ConductorHeat::Melting:
        break;
    }
    return MeltedText();
}

QString TemperatureText(double temperature, ConductorHeat heat) {
    return heat == ConductorHeat::Melting ? MeltedCellText()
                                          : Significant(temperature) + QStringLiteral(" ℃");
}

QStringList ViaRecommendation(const ViaResult& result) {
    const ViaRow& chosen = RecommendedRow(result);
    const ViaRow& other = &chosen == &result.rows[0] ? result.rows[1] : result.rows[0];
    QStringList sentences{
        QStringLiteral("推荐 %1 个过孔，即 %2的孔数（每孔 %3 A）。")
            .arg(Count(chosen.vias), RatingName(chosen.rating), Significant(chosen.currentPerVia)),
        QStringLiteral("过孔的温度主要取决于它连接的走线，所以取两种系数中保守的一种；"
                       "%1的 %2 个只作对照。")
            .arg(RatingName(other.rating), Count(other.vias))};
    if (!chosen.exceeded.empty()) {
        sentences << QStringLiteral("此孔数超出 IPC-2221 的适用范围（%1），仅供参考。")
                         .arg(RowExceededText(chosen));
    }
    if (result.heat != ConductorHeat::WithinBoardLimit) {
        sentences << QStringLiteral("按此温升，") + HeatText(result.heat);
    }
    return sentences;
}

QString ViaResultTable(const ViaResult& result, const std::array<QString, 6>& typed) {
    const ViaInputs& inputs = result.inputs;
    const double read[] = {inputs.holeMils, inputs.platingMils, inputs.lengthMils,
                           inputs.rise,     inputs.ambient,     inputs.current};
    QStringList lines{QStringLiteral("过孔计算"), InputTableHead()};
    for (std::size_t i = 0; i < kViaFields.size(); ++i) {
        lines << InputTableRow(InputHeading(kViaFields.at(i)), read[i], typed.at(i));
    }
    lines << QString() << QStringLiteral("每孔参数");
    const std::pair<QString, QString> perVia[] = {
        {QStringLiteral("孔壁截面积 (mm²)"), Significant(result.areaSquareMillimetres)},
        {QStringLiteral("孔壁截面积 (mil²)"), Significant(result.areaSquareMils)},
        {QStringLiteral("导体温度 (℃)"), TemperatureCell(result.temperature, result.heat)},
        {QStringLiteral("电阻 (mΩ)"), Significant(result.resistance * 1e3)},
        {QStringLiteral("热阻 (℃/W)"), Significant(result.thermalResistance)},
    };
    for (const auto& [heading, cell] : perVia) {
        lines << heading + QLatin1Char('\t') + cell;
    }
    lines << QString()
          << QStringLiteral("系数\t每孔电流 (A)\t所需孔数\t每孔分流 (A)\t分流温升 (℃)\t"
                            "每孔压降 (mV)\t每孔功耗 (mW)\t总功耗 (mW)");
    QStringList notes;
    const auto note = [&notes](ConductorHeat heat, const QString& where) {
        if (heat != ConductorHeat::WithinBoardLimit) {
            const QString heading = heat == ConductorHeat::Melting ? QStringLiteral("铜熔化")
                                                                   : QStringLiteral("导体温度过高");
            notes << heading + QLatin1Char('\t') + where + QStringLiteral("：") + HeatText(heat);
        }
    };
    note(result.heat, QStringLiteral("每孔参数"));
    for (const ViaRow& row : result.rows) {
        lines << QStringList{RatingName(row.rating),
                             Significant(row.currentPerVia),
                             Count(row.vias),
                             Significant(row.sharedCurrent),
                             TemperatureCell(row.sharedRise, row.sharedHeat),
                             Significant(row.dropPerVia * 1e3),
                             Significant(row.lossPerVia * 1e3),
                             Significant(row.totalLoss * 1e3)}
                     .join(QLatin1Char('\t'));
        if (!row.exceeded.empty()) {
            notes << QStringLiteral("超出 IPC-2221 范围\t%1：%2")
                         .arg(RatingName(row.rating), RowExceededText(row));
        }
        note(row.sharedHeat, RatingName(row.rating) + QStringLiteral(" 分流温升"));
    }
    if (!notes.isEmpty()) {
        lines << QString() << notes;
    }
    lines << QString() << QStringLiteral("推荐\t") + ViaRecommendation(result).join(QString());
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace tracecurrent
