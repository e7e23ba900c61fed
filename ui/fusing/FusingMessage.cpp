#include "FusingMessage.h"

#include "FusingResultTexts.h"
#include "SizeText.h"
#include "fields/QuantityHelp.h"
#include "window/FailureMessage.h"
#include "window/InputProblemText.h"

namespace tracecurrent {
namespace {

QString UnreadableText(FusingField field, const ConversionError& error) {
    const QString name = FusingFieldName(field);
    switch (field) {
    case FusingField::Width:
        return ConversionExplanation(Dimension::TraceWidth, error);
    case FusingField::Thickness:
        return ConversionExplanation(Dimension::Thickness, error);
    case FusingField::Time:
        return WhatWasNotUnderstood(name, error) + QLatin1Char('\n') + DurationHelp();
    case FusingField::Current:
        return WhatWasNotUnderstood(name, error) + QLatin1Char('\n') + CurrentHelp();
    case FusingField::Ambient:
        break;
    }
    return WhatWasNotUnderstood(name, error) + QLatin1Char('\n') + AmbientHelp();
}

} // namespace

QString FusingFieldName(FusingField field) {
    switch (field) {
    case FusingField::Width:
        return QStringLiteral("线宽");
    case FusingField::Thickness:
        return QStringLiteral("铜厚");
    case FusingField::Time:
        return QStringLiteral("时间");
    case FusingField::Current:
        return QStringLiteral("电流");
    case FusingField::Ambient:
        break;
    }
    return QStringLiteral("环境温度");
}

Message FusingFailureMessage(const FusingFailure& failure, FusingUnknown unknown) {
    QString text = InputProblemText(failure.problem, FusingFieldName(failure.field));
    switch (failure.problem) {
    case InputProblem::Unreadable:
        text = UnreadableText(failure.field, failure.conversion);
        break;
    case InputProblem::TooCold:
        text = QStringLiteral("环境温度必须高于 %1 ℃：Onderdonk 公式按铜的电阻在此温度降到零"
                              "推算。")
                   .arg(kFusingColdest);
        break;
    case InputProblem::BeyondModel:
        text = QStringLiteral("Onderdonk 公式沿用其出处的铜熔点 %1 ℃，环境温度不低于此值时"
                              "该公式没有答案；请输入低于 %1 ℃ 的环境温度。")
                   .arg(kOnderdonkMeltingPoint);
        break;
    case InputProblem::OutOfReach:
        text = QStringLiteral("按%1求出的%2超出了可计算的数值范围，请检查输入。")
                   .arg(FusingModelName(failure.model), FusingQuantityName(unknown));
        break;
    case InputProblem::NotPositive:
    case InputProblem::TooSmall:
    case InputProblem::NotWhole:
    case InputProblem::TooMany:
    case InputProblem::TooHot:
    case InputProblem::Contradicts:
        break;
    }
    return {QStringLiteral("无法计算"), text, QMessageBox::Warning};
}

} // namespace tracecurrent
