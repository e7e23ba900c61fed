/*
 * Turns a failure of an overload calculation into the message shown to the user. The kind of
 * problem chooses the sentence, and the failing field lends its caption to those that name one. A
 * text that could not be read takes a longer path: it is quoted back as not understood, followed
 * by help on what that kind of quantity accepts. Title and warning icon are the same for each
 * failure, so only the text tells them apart.
 */
#include "OverloadMessage.h"

#include "SizeText.h"
#include "fields/QuantityHelp.h"
#include "window/FailureMessage.h"
#include "window/InputProblemText.h"

namespace tracecurrent {
namespace {

// Width and thickness have ready explanations of their own; the other fields get what was not
// understood, a line break and the help of their quantity. Duration and on-time leave the switch
// to share the last return, while the period also mentions that a duty such as 30% may be typed.
QString UnreadableText(OverloadField field, const ConversionError& error) {
    const QString name = OverloadFieldName(field);
    switch (field) {
    case OverloadField::Width:
        return ConversionExplanation(Dimension::TraceWidth, error);
    case OverloadField::Thickness:
        return ConversionExplanation(Dimension::Thickness, error);
    case OverloadField::Ambient:
        return WhatWasNotUnderstood(name, error) + QLatin1Char('\n') + AmbientHelp();
    case OverloadField::AllowedRise:
        return WhatWasNotUnderstood(name, error) + QLatin1Char('\n') + RiseHelp();
    case OverloadField::Current:
    case OverloadField::PeakCurrent:
        return WhatWasNotUnderstood(name, error) + QLatin1Char('\n') + CurrentHelp();
    case OverloadField::Period:
        return WhatWasNotUnderstood(name, error) + QLatin1Char('\n') + DurationHelp() +
               QStringLiteral("也可以填占空比，例如 30%。");
    case OverloadField::Duration:
    case OverloadField::OnTime:
        break;
    }
    return WhatWasNotUnderstood(name, error) + QLatin1Char('\n') + DurationHelp();
}

} // namespace

QString OverloadFieldName(OverloadField field) {
    switch (field) {
    case OverloadField::Width:
        return QStringLiteral("线宽");
    case OverloadField::Thickness:
        return QStringLiteral("铜厚");
    case OverloadField::Ambient:
        return QStringLiteral("环境温度");
    case OverloadField::AllowedRise:
        return QStringLiteral("允许温升");
    case OverloadField::Current:
        return QStringLiteral("电流");
    case OverloadField::Duration:
        return QStringLiteral("持续时间");
    case OverloadField::PeakCurrent:
        return QStringLiteral("峰值电流");
    case OverloadField::OnTime:
        return QStringLiteral("导通时间");
    case OverloadField::Period:
        break;
    }
    // The period is answered after the switch, so the function returns on each path without a
    // default label that would hide a newly added field from compiler warnings.
    return QStringLiteral("周期");
}

Message OverloadFailureMessage(const OverloadFailure& failure) {
    const QString name = OverloadFieldName(failure.field);
    QString text;
    switch (failure.problem) {
    case OverloadProblem::Input:
        // The conversion error is used just for an unreadable text; the other input problems are
        // worded from the field's name, and the two checks below replace that wording with a
        // fuller one.
        text = failure.input == InputProblem::Unreadable
                   ? UnreadableText(failure.field, failure.conversion)
                   : InputProblemText(failure.input, name);
        if (failure.input == InputProblem::TooHot) {
            text = AmbientTooHotText();
        }
        if (failure.input == InputProblem::OutOfReach) {
            text = QStringLiteral("这样的走线或电流超出了模型可计算的范围，请检查输入。");
        }
        break;
    case OverloadProblem::BeyondAnHour:
        text = QStringLiteral("%1不能超过 1 小时（3600 s）：到那时任何走线都早已达到稳态，"
                              "请直接看稳态温升。")
                   .arg(name);
        break;
    case OverloadProblem::OnTimeBeyondPeriod:
        text = QStringLiteral("导通时间不能长于周期：每个周期里电流只能导通一部分时间。"
                              "持续导通请选“一次过载”。");
        break;
    case OverloadProblem::DutyOutOfRange:
        text = QStringLiteral("占空比必须大于 0 且不超过 100 %，例如 30%。");
        break;
    case OverloadProblem::AllowedPastMelting:
        text = QStringLiteral("环境温度加允许温升达到了铜的熔点 1084 ℃，请输入更小的允许温升。");
        break;
    case OverloadProblem::NoSettling:
        text = QStringLiteral("这个脉冲串的有效值电流没有稳态：按 IPC-2152，持续通过该有效值电流"
                              "时铜会先熔化，脉冲串不会稳定下来。请减小峰值电流或占空比。");
        break;
    }
    return {QStringLiteral("无法计算"), text, QMessageBox::Warning};
}

} // namespace tracecurrent
