/*
 * Turns failures into Chinese messages. FailureMessage() picks the sentence by the kind of
 * failure. For a text that could not be converted it joins two parts: what was not understood,
 * with the offending piece quoted, and the units the field accepts. Those parts are also open to
 * windows with other field names, which pass their own name and the dimension whose units apply.
 */
#include "window/FailureMessage.h"

#include "ConductorFigures.h"

#include <QStringList>

namespace tracecurrent {
namespace {

// Every step but Thickness counts as the trace width, so this is meaningful only for failures of
// reading or checking an input.
Dimension DimensionOf(CalcStep step) {
    return step == CalcStep::Thickness ? Dimension::Thickness : Dimension::TraceWidth;
}

// The width is returned after the switch, so that every path yields a name.
QString FieldName(Dimension dimension) {
    switch (dimension) {
    case Dimension::Thickness:
        return QStringLiteral("铜厚");
    case Dimension::Length:
        return QStringLiteral("长度");
    case Dimension::TraceWidth:
        break;
    }
    return QStringLiteral("线宽");
}

// A number a field takes alone, in mil.
QString ExampleMils(Dimension dimension) {
    switch (dimension) {
    case Dimension::Thickness:
        return QStringLiteral("1.44");
    case Dimension::Length:
        return QStringLiteral("1000");
    case Dimension::TraceWidth:
        break;
    }
    return QStringLiteral("10");
}

// A control character that came with a paste is shown, never passed on to the message:
// a line break as ⏎, a tab as →, any other as its code.
QString Shown(QChar character) {
    if (character == QLatin1Char('\n') || character == QLatin1Char('\r') ||
        character == QChar::LineSeparator || character == QChar::ParagraphSeparator) {
        return QStringLiteral("⏎");
    }
    if (character == QLatin1Char('\t')) {
        return QStringLiteral("→");
    }
    if (character.category() == QChar::Other_Control) {
        // Written with at least two hexadecimal digits: the character with code 7 becomes \x07.
        return QStringLiteral("\\x%1").arg(character.unicode(), 2, 16, QLatin1Char('0'));
    }
    return character;
}

} // namespace

// The limit counts the characters as typed, before any is replaced, so a shown code such as \x07
// can make the quotation longer than 20.
QString Quoted(QString text) {
    constexpr int kLongest = 20;
    const bool cut = text.size() > kLongest;
    text.truncate(kLongest);
    // Makes a Windows line break one ⏎ instead of two. A pair split by the cut still gives one,
    // from the carriage return left behind.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QString quoted;
    for (const QChar character : text) {
        quoted += Shown(character);
    }
    return cut ? quoted + QStringLiteral("…") : quoted;
}

// Each sentence fills both places in a single arg() call. Chained calls would search the inserted
// text again, and a typed "%2" would be taken for a place to fill.
QString WhatWasNotUnderstood(const QString& field, const ConversionError& error) {
    const QString unread = Quoted(QString::fromStdString(error.unread));
    switch (error.problem) {
    case ConversionProblem::UnitWithoutNumber:
        return QStringLiteral("%1只有单位“%2”，缺少数值。").arg(field, unread);
    case ConversionProblem::UnknownUnit:
        return QStringLiteral("%1的单位“%2”无法识别。").arg(field, unread);
    case ConversionProblem::MicroWithoutMetre:
        return QStringLiteral("%1的单位“%2”无法识别：微米请写 um 或 µm。").arg(field, unread);
    case ConversionProblem::CommaInNumber:
        return QStringLiteral("%1不是有效的数字：无法识别“%2”。小数点请用“.”，数字中不能有逗号。")
            .arg(field, unread);
    case ConversionProblem::OunceInWidth:
        return QStringLiteral("%1不能用“%2”作单位：盎司只用于铜厚。").arg(field, unread);
    case ConversionProblem::TwoUnits:
        return QStringLiteral("%1只能带一个单位，多出了“%2”。").arg(field, unread);
    case ConversionProblem::FractionWithoutOunce:
        return QStringLiteral("%1的分数“%2”无法识别：分数只用于盎司，例如 1/2oz。")
            .arg(field, unread);
    case ConversionProblem::OutOfRange:
        return QStringLiteral("%1的数值“%2”超出了可计算的范围。").arg(field, unread);
    case ConversionProblem::KelvinTemperature:
        return QStringLiteral("%1的单位“%2”无法识别：温度请用摄氏度（℃），例如 25 或 25℃；"
                              "开尔文只用于温升。")
            .arg(field, unread);
    // These share the general sentence below, which has a separate wording for when there is
    // nothing to quote.
    case ConversionProblem::NotANumber:
    case ConversionProblem::None:
        break;
    }
    if (unread.isEmpty()) {
        return QStringLiteral("%1不是有效的数字：没有填写数值。").arg(field);
    }
    return QStringLiteral("%1不是有效的数字：无法识别“%2”。").arg(field, unread);
}

namespace {

// Listed from the reader's own table, so the help names no unit the reader does not take.
QString AcceptedUnits(Dimension dimension) {
    QStringList latin;
    QStringList chinese;
    for (const UnitName& name : NamedUnits(dimension)) {
        // The first character decides the list, so a name must not be empty. One that begins with
        // an ASCII letter is listed with the Latin units, before the others.
        const QString text = QString::fromUtf8(name.text.data(), qsizetype(name.text.size()));
        (text.front().unicode() < 0x80 ? latin : chinese) << text;
    }
    const bool thickness = dimension == Dimension::Thickness;
    return QStringLiteral("可以直接填 mil 数值，例如 %1；也可以带单位：%2%3，或 %4。")
        .arg(ExampleMils(dimension), latin.join(QStringLiteral("、")),
             thickness ? QStringLiteral("（半盎司可写 1/2oz 或 HOZ）") : QString(),
             chinese.join(QStringLiteral("、")));
}

QString StepName(CalcStep step) {
    // A step other than the two named here is described as the last formula, the current from area
    // and rise factor.
    switch (step) {
    case CalcStep::Area:
        return QStringLiteral("截面积（线宽 × 铜厚）");
    case CalcStep::RiseFactor:
        return QStringLiteral("温升系数（温升^0.44 × 铜箔系数）");
    default:
        return QStringLiteral("通流量（截面积^0.75 × 温升系数）");
    }
}

QString FaultReason(ArithmeticFault fault) {
    return fault == ArithmeticFault::Overflow
               ? QStringLiteral("结果溢出，超出了可计算的数值范围")
               : QStringLiteral("出现无效运算（负数不能取非整数次幂）");
}

} // namespace

// For the main fields, whose names follow from the dimension.
QString ConversionExplanation(Dimension dimension, const ConversionError& error) {
    return ConversionExplanation(FieldName(dimension), dimension, error);
}

QString ConversionExplanation(const QString& field, Dimension dimension,
                              const ConversionError& error) {
    return WhatWasNotUnderstood(field, error) + QLatin1Char('\n') + AcceptedUnits(dimension);
}

// Each kind reads only its own part of the failure: Conversion the step and the conversion error,
// NegativeInput the step, Arithmetic the step and the fault. NoLayer reads none of them.
Message FailureMessage(const CalcFailure& failure) {
    QString text;
    switch (failure.kind) {
    case FailureKind::NoLayer:
        text = QStringLiteral("请先在“铜箔选择”中选择内层铜箔或外层铜箔，再计算通流量。");
        break;
    case FailureKind::Conversion:
        text = ConversionExplanation(DimensionOf(failure.step), failure.conversion);
        break;
    case FailureKind::NegativeInput:
        text = QStringLiteral("%1不能为负数，请输入 0 或正数。")
                   .arg(FieldName(DimensionOf(failure.step)));
        break;
    case FailureKind::Arithmetic:
        text = QStringLiteral("计算%1时%2，请检查铜厚和线宽。")
                   .arg(StepName(failure.step), FaultReason(failure.fault));
        break;
    }
    return {QStringLiteral("无法计算"), text, QMessageBox::Warning};
}

QString AmbientTooHotText() {
    return QStringLiteral("环境温度必须低于铜的熔点 %1 ℃。").arg(kCopperMeltingPoint);
}

} // namespace tracecurrent
