#include "FusingResultTexts.h"

#include "FusingMessage.h"
#include "SizeText.h"
#include "results/FigureText.h"
#include "results/ModelNames.h"
#include "results/TableText.h"

#include <QStringList>

namespace tracecurrent {
namespace {

double Millimetres(double mils) {
    return static_cast<double>(mils / MilsPer(SizeUnit::Millimetre));
}

QString InputHeading(FusingField field) {
    switch (field) {
    case FusingField::Width:
    case FusingField::Thickness:
        return FusingFieldName(field) + QStringLiteral(" (mil)");
    case FusingField::Time:
        return FusingFieldName(field) + QStringLiteral(" (s)");
    case FusingField::Current:
        return FusingFieldName(field) + QStringLiteral(" (A)");
    case FusingField::Ambient:
        break;
    }
    return FusingFieldName(field) + QStringLiteral(" (℃)");
}

bool IsSolvedFor(FusingField field, FusingUnknown unknown) {
    return (field == FusingField::Width && unknown == FusingUnknown::Width) ||
           (field == FusingField::Time && unknown == FusingUnknown::Time) ||
           (field == FusingField::Current && unknown == FusingUnknown::Current);
}

double ReadValue(FusingField field, const FusingInputs& inputs) {
    switch (field) {
    case FusingField::Width:
        return inputs.given.widthMils;
    case FusingField::Thickness:
        return inputs.given.thicknessMils;
    case FusingField::Time:
        return inputs.given.seconds;
    case FusingField::Current:
        return inputs.given.current;
    case FusingField::Ambient:
        break;
    }
    return inputs.ambient;
}

} // namespace

QString FusingModelName(FusingModel model) {
    return model == FusingModel::EnergyBalance ? QStringLiteral("能量平衡")
                                               : QStringLiteral("Onderdonk");
}

QString FusingQuantityName(FusingUnknown quantity) {
    switch (quantity) {
    case FusingUnknown::Current:
        return QStringLiteral("熔断电流");
    case FusingUnknown::Time:
        return QStringLiteral("熔断时间");
    case FusingUnknown::Width:
        break;
    }
    return QStringLiteral("线宽");
}

QString FusingQuantityText(FusingUnknown quantity, const FusingPoint& point) {
    switch (quantity) {
    case FusingUnknown::Current:
        return Significant(point.current) + QStringLiteral(" A");
    case FusingUnknown::Time:
        return WithPrefix(point.seconds, "s");
    case FusingUnknown::Width:
        break;
    }
    return QStringLiteral("%1 mil / %2 mm")
        .arg(Significant(point.widthMils), Significant(Millimetres(point.widthMils)));
}

QString PreciseFusingQuantityText(FusingUnknown quantity, const FusingPoint& point) {
    switch (quantity) {
    case FusingUnknown::Current:
        return QStringLiteral("熔断电流 %1 A").arg(Precise(point.current));
    case FusingUnknown::Time:
        return QStringLiteral("熔断时间 %1 s").arg(Precise(point.seconds));
    case FusingUnknown::Width:
        break;
    }
    return QStringLiteral("线宽 %1 mil").arg(Precise(point.widthMils));
}

QString BeyondAdiabaticText(const FusingResult& result) {
    return QStringLiteral("时间超过%1走线的绝热时限 %2（在此时限上误差约 10 %）：热量已明显传入"
                          "板材，实际熔断电流更大、熔断时间更长。")
        .arg(LayerName(result.inputs.layer), WithPrefix(result.adiabaticLimit, "s"));
}

QString AdiabaticLimitHint(const FusingResult& result) {
    return QStringLiteral("%1走线的绝热时限 %2 s：电流持续不超过此时间时，热量传入 FR-4 板材"
                          "（k = 0.3 W/(m·K)，ρc = 2.04 MJ/(m³·K)）使两个模型的误差约 10 % 以内。"
                          "外层 = %3 ×（铜的 ρc × 铜厚）² ÷（板材的 k × ρc）；内层走线两面都是"
                          "板材，为外层的四分之一。")
        .arg(LayerName(result.inputs.layer), Precise(result.adiabaticLimit))
        .arg(kAdiabaticTimeFraction);
}

QString FusingResultTable(const FusingResult& result, const std::array<QString, 5>& typed) {
    const FusingInputs& inputs = result.inputs;
    QStringList lines{QStringLiteral("熔断电流\t求") + FusingQuantityName(inputs.unknown),
                      InputTableHead()};
    for (std::size_t i = 0; i < kFusingFields.size(); ++i) {
        const FusingField field = kFusingFields.at(i);
        if (!IsSolvedFor(field, inputs.unknown)) {
            lines << InputTableRow(InputHeading(field), ReadValue(field, inputs), typed.at(i));
        }
    }
    lines << QStringLiteral("走线层\t") + LayerName(inputs.layer);
    lines << QString() << QStringLiteral("模型\t熔断电流 (A)\t熔断时间 (s)\t线宽 (mil)\t线宽 (mm)");
    QStringList notes;
    for (const FusingModel model : kFusingModels) {
        const FusingCell& cell = result.cell(model);
        lines << QStringList{FusingModelName(model), Significant(cell.point.current),
                             Significant(cell.point.seconds), Significant(cell.point.widthMils),
                             Significant(Millimetres(cell.point.widthMils))}
                     .join(QLatin1Char('\t'));
        if (cell.beyondAdiabatic) {
            notes << QStringLiteral("超出绝热范围\t%1：%2")
                         .arg(FusingModelName(model), BeyondAdiabaticText(result));
        }
    }
    lines << QStringLiteral("绝热时限 (s)\t") + Significant(result.adiabaticLimit);
    if (!notes.isEmpty()) {
        lines << QString() << notes;
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace tracecurrent
