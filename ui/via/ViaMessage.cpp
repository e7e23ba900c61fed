#include "ViaMessage.h"

#include "SizeText.h"
#include "fields/QuantityHelp.h"
#include "window/FailureMessage.h"
#include "window/InputProblemText.h"

namespace tracecurrent {
namespace {

QString UnreadableText(ViaField field, const ConversionError& error) {
    const QString name = ViaFieldName(field);
    switch (field) {
    case ViaField::Hole:
    case ViaField::Plating:
    case ViaField::Length:
        return ConversionExplanation(name, Dimension::TraceWidth, error);
    case ViaField::Rise:
        return WhatWasNotUnderstood(name, error) + QLatin1Char('\n') + RiseHelp();
    case ViaField::Ambient:
        return WhatWasNotUnderstood(name, error) + QLatin1Char('\n') + AmbientHelp();
    case ViaField::Current:
        break;
    }
    return WhatWasNotUnderstood(name, error) + QLatin1Char('\n') + CurrentHelp();
}

} // namespace

QString ViaFieldName(ViaField field) {
    switch (field) {
    case ViaField::Hole:
        return QStringLiteral("孔径");
    case ViaField::Plating:
        return QStringLiteral("孔铜厚度");
    case ViaField::Length:
        return QStringLiteral("板厚");
    case ViaField::Rise:
        return QStringLiteral("温升");
    case ViaField::Ambient:
        return QStringLiteral("环境温度");
    case ViaField::Current:
        break;
    }
    return QStringLiteral("电流");
}

Message ViaFailureMessage(const ViaFailure& failure) {
    QString text = InputProblemText(failure.problem, ViaFieldName(failure.field));
    if (failure.problem == InputProblem::Unreadable) {
        text = UnreadableText(failure.field, failure.conversion);
    } else if (failure.problem == InputProblem::OutOfReach) {
        text = QStringLiteral("求出的孔壁截面积、电阻、每孔电流或所需孔数超出了可计算的数值范围，"
                              "请检查输入。");
    }
    return {QStringLiteral("无法计算"), text, QMessageBox::Warning};
}

} // namespace tracecurrent
