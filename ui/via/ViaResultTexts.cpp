#include "ViaResultTexts.h"

#include "FigureText.h"
#include "TableText.h"
#include "ViaMessage.h"

#include <QStringList>

namespace tracecurrent {
namespace {

QString LimitText(ViaLimit limit) {
    switch (limit) {
    case ViaLimit::PlatingBelow:
        return QStringLiteral("孔铜厚度小于 10 µm");
    case ViaLimit::PlatingAbove:
        return QStringLiteral("孔铜厚度大于 100 µm");
    case ViaLimit::HoleBelowPlating:
        return QStringLiteral("孔径小于孔铜厚度");
    case ViaLimit::RiseBelow:
        return QStringLiteral("温升低于 %1 ℃").arg(kViaMinRise);
    case ViaLimit::RiseAbove:
        break;
    }
    return QStringLiteral("温升超过 %1 ℃").arg(kViaMaxRise);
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

QString ViaExceededText(const ViaResult& result) {
    QStringList limits;
    for (const ViaLimit limit : result.exceeded) {
        limits << LimitText(limit);
    }
    return limits.join(QStringLiteral("；"));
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
    const std::pair<QString, double> perVia[] = {
        {QStringLiteral("孔壁截面积 (mm²)"), result.areaSquareMillimetres},
        {QStringLiteral("孔壁截面积 (mil²)"), result.areaSquareMils},
        {QStringLiteral("导体温度 (℃)"), result.temperature},
        {QStringLiteral("电阻 (mΩ)"), result.resistance * 1e3},
        {QStringLiteral("热阻 (℃/W)"), result.thermalResistance},
    };
    for (const auto& [heading, value] : perVia) {
        lines << heading + QLatin1Char('\t') + Significant(value);
    }
    lines << QString()
          << QStringLiteral("系数\t每孔电流 (A)\t所需孔数\t每孔分流 (A)\t每孔压降 (mV)\t"
                            "每孔功耗 (mW)\t总功耗 (mW)");
    for (const ViaRow& row : result.rows) {
        lines << QStringList{RatingName(row.rating),
                             Significant(row.currentPerVia),
                             QString::number(row.vias, 'f', 0),
                             Significant(row.sharedCurrent),
                             Significant(row.dropPerVia * 1e3),
                             Significant(row.lossPerVia * 1e3),
                             Significant(row.totalLoss * 1e3)}
                     .join(QLatin1Char('\t'));
    }
    if (!result.exceeded.empty()) {
        lines << QString() << QStringLiteral("超出 IPC-2221 范围\t") + ViaExceededText(result);
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace tracecurrent
