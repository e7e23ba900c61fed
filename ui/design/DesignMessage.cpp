#include "DesignMessage.h"

#include "BoardFactorTexts.h"
#include "ConductorFigures.h"
#include "FailureMessage.h"
#include "ResultTexts.h"
#include "SizeText.h"

namespace tracecurrent {
namespace {

QString FieldName(DesignField field) {
    switch (field) {
    case DesignField::Current:
        return QStringLiteral("电流");
    case DesignField::Thickness:
        return QStringLiteral("铜厚");
    case DesignField::Width:
        return QStringLiteral("线宽");
    case DesignField::Rise:
        return QStringLiteral("温升");
    case DesignField::Length:
        return QStringLiteral("长度");
    case DesignField::Ambient:
        break;
    }
    return QStringLiteral("环境温度");
}

// The thickness and width fields take what the main window's fields take, and say so in the
// same words.
QString UnreadableText(DesignField field, const ConversionError& error) {
    switch (field) {
    case DesignField::Thickness:
        return ConversionExplanation(Dimension::Thickness, error);
    case DesignField::Width:
        return ConversionExplanation(Dimension::TraceWidth, error);
    case DesignField::Current:
        return WhatWasNotUnderstood(FieldName(field), error) +
               QStringLiteral("\n可以直接填安培数，例如 3；也可以带单位：A、mA，或 安、毫安，"
                              "例如 3A、500mA。");
    case DesignField::Length:
        return ConversionExplanation(Dimension::Length, error) +
               QStringLiteral("不填则不计算电阻、压降和功耗。");
    case DesignField::Rise:
        return WhatWasNotUnderstood(FieldName(field), error) +
               QStringLiteral("\n可以直接填摄氏度数，例如 10；也可以带单位：℃、°C、C、度、摄氏度，"
                              "或开尔文 K（温差 1 K 等于 1 ℃）。");
    case DesignField::Ambient:
        break;
    }
    return WhatWasNotUnderstood(FieldName(field), error) +
           QStringLiteral("\n可以直接填摄氏度数，例如 25；也可以带单位：℃、°C、C、度、摄氏度。");
}

} // namespace

Message DesignFailureMessage(const DesignFailure& failure, Unknown unknown) {
    QString text;
    switch (failure.problem) {
    case DesignProblem::Unreadable:
        text = UnreadableText(failure.field, failure.conversion);
        break;
    case DesignProblem::NotPositive:
        text = QStringLiteral("%1必须是正数，请输入大于 0 的值。").arg(FieldName(failure.field));
        break;
    case DesignProblem::TooSmall:
        text = QStringLiteral("%1的数值太小，无法计算，请输入更大的值。")
                   .arg(FieldName(failure.field));
        break;
    case DesignProblem::TooCold:
        text = QStringLiteral("环境温度必须高于 %1 ℃：铜的电阻按线性规律在此温度降到零。")
                   .arg(ResistanceVanishesAt(), 0, 'f', 2);
        break;
    case DesignProblem::TooHot:
        text = AmbientTooHotText();
        break;
    case DesignProblem::OutOfReach:
        text = QStringLiteral("按 %1 %2 求出的%3，或由它算出的电阻、压降和功耗，超出了可计算的"
                              "数值范围，请检查输入。")
                   .arg(failure.boardCorrected ? BoardCorrectedName() : ModelName(failure.model),
                        LayerName(failure.layer), QuantityName(unknown));
        break;
    }
    return {QStringLiteral("无法计算"), text, QMessageBox::Warning};
}

Message BoardFailureMessage(const BoardFailure& failure) {
    const QString name = BoardFieldName(failure.field);
    QString text;
    switch (failure.problem) {
    case BoardProblem::Unreadable:
        text = failure.field == BoardField::Conductivity
                   ? WhatWasNotUnderstood(name, failure.conversion) +
                         QStringLiteral("\n可以直接填 W/(m·K) 数，例如 0.2；也可以带单位，"
                                        "例如 0.2W/mK、0.2 W/(m·K)。")
                   : ConversionExplanation(name, Dimension::TraceWidth, failure.conversion);
        text += QStringLiteral("不填则不按此项修正。");
        break;
    case BoardProblem::NotPositive:
        text = QStringLiteral("%1必须是正数，请输入大于 0 的值，或清空不填。").arg(name);
        break;
    case BoardProblem::TooSmall:
        text = QStringLiteral("%1的数值太小，无法计算，请输入更大的值。").arg(name);
        break;
    case BoardProblem::BeyondChart:
        text = QStringLiteral("板材导热系数达到约 %1 W/(m·K) 及以上时，IPC-2152 板材修正图的拟合"
                              "会把系数降到 0.1 以下，该图不涵盖这样的板材（金属基板、陶瓷基板"
                              "等）。请清空此项，或填写图表范围 %2 附近的值。")
                   .arg(ConductivityBeyondChart(), 0, 'f', 2)
                   .arg(ChartedRangeText(BoardField::Conductivity));
        break;
    }
    return {QStringLiteral("无法计算"), text, QMessageBox::Warning};
}

} // namespace tracecurrent
