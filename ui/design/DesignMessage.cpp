#include "DesignMessage.h"

#include "ResultTexts.h"
#include "SizeText.h"
#include "fields/QuantityHelp.h"
#include "results/BoardFactorTexts.h"
#include "window/FailureMessage.h"
#include "window/InputProblemText.h"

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
        return WhatWasNotUnderstood(FieldName(field), error) + QLatin1Char('\n') + CurrentHelp();
    case DesignField::Length:
        return ConversionExplanation(Dimension::Length, error) +
               QStringLiteral("不填则不计算电阻、压降和功耗。");
    case DesignField::Rise:
        return WhatWasNotUnderstood(FieldName(field), error) + QLatin1Char('\n') + RiseHelp();
    case DesignField::Ambient:
        break;
    }
    return WhatWasNotUnderstood(FieldName(field), error) + QLatin1Char('\n') + AmbientHelp();
}

} // namespace

Message DesignFailureMessage(const DesignFailure& failure, Unknown unknown) {
    QString text = InputProblemText(failure.problem, FieldName(failure.field));
    if (failure.problem == InputProblem::Unreadable) {
        text = UnreadableText(failure.field, failure.conversion);
    } else if (failure.problem == InputProblem::OutOfReach) {
        text = QStringLiteral("按 %1 %2 求出的%3，或由它算出的电阻、压降和功耗，超出了可计算的"
                              "数值范围，请检查输入。")
                   .arg(failure.boardCorrected ? BoardCorrectedName() : ModelName(failure.model),
                        LayerName(failure.layer), QuantityName(unknown));
    }
    return {QStringLiteral("无法计算"), text, QMessageBox::Warning};
}

} // namespace tracecurrent
