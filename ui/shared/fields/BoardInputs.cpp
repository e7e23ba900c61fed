/*
 * Describes the board conditions as input fields and words the messages for those that cannot be
 * used. Both go by BoardField, which picks the key, the reader, the unit and the texts. Each field
 * starts out as a size in mil, and conductivity then replaces what differs.
 */
#include "fields/BoardInputs.h"

#include "QuantityText.h"
#include "SizeText.h"
#include "results/BoardFactorTexts.h"
#include "window/FailureMessage.h"
#include "window/InputProblemText.h"

#include <variant>

namespace tracecurrent {

namespace {

// Whether a text reads as what `read` reads, or is empty: each condition may be left out.
template <typename Read> TextCheck OptionalReading(Read read) {
    // The reader is copied into the returned check, which outlives this call. Text of nothing but
    // spaces counts as empty and passes.
    return [read](const QString& text) {
        return text.trimmed().isEmpty() ||
               !std::holds_alternative<ConversionError>(read(text.toStdString()));
    };
}

// These strings become part of the settings keys, so changing one loses the values users have
// stored under it.
const char* KeyOf(BoardField field) {
    switch (field) {
    case BoardField::Thickness:
        return "boardThickness";
    case BoardField::PlaneDistance:
        return "planeDistance";
    case BoardField::Conductivity:
        break;
    }
    return "conductivity";
}

} // namespace

InputField BoardInputOf(BoardField field, const QString& prefix, const QString& oldPrefix) {
    const QString key = QLatin1String(KeyOf(field));
    // The old key stays empty without an old prefix; a bare condition key there would name a
    // setting nobody wrote. With "design/" as prefix, the thickness is kept under
    // "design/boardThickness".
    InputField input{BoardFieldName(field),
                     QStringLiteral("mil"),
                     QString(),
                     QString(),
                     prefix + key,
                     oldPrefix.isEmpty() ? QString() : oldPrefix + key,
                     OptionalReading([](const std::string& text) {
                         return ReadSize(text, Dimension::TraceWidth);
                     }),
                     key};
    const QString sizes = QStringLiteral("单位同线宽（mil、mm、um、in）");
    switch (field) {
    case BoardField::Thickness:
        input.tip = QStringLiteral("整块板的厚度，%1，例如 1.6mm、62mil；不填则按 IPC-2152 的"
                                   "基准板（70.8 mil）")
                        .arg(sizes);
        break;
    case BoardField::PlaneDistance:
        input.tip = QStringLiteral("走线到最近铜平面（地或电源层）的介质厚度，%1，例如 0.2mm；"
                                   "不填即附近没有铜平面")
                        .arg(sizes);
        break;
    case BoardField::Conductivity:
        input.unit = QStringLiteral("W/(m·K)");
        input.tip = QStringLiteral("板材的导热系数，单位 W/(m·K)，例如 0.2、0.3W/mK；FR-4 约 "
                                   "0.25–0.3；不填则按约 0.24 W/(m·K)");
        // Replaces the size reader set above, which would refuse a text such as 0.3W/mK.
        input.reads = OptionalReading(ReadConductivity);
        break;
    }
    return input;
}

Message BoardFailureMessage(const BoardFailure& failure, const BoardTexts& typed) {
    const QString name = BoardFieldName(failure.field);
    // The general wording stands for any problem not singled out below.
    QString text = InputProblemText(failure.problem, name, true);
    // Conductivity has its own explanation with examples, since ConversionExplanation speaks of
    // sizes. Either way the text ends by saying that the field may be left empty.
    if (failure.problem == InputProblem::Unreadable) {
        text = failure.field == BoardField::Conductivity
                   ? WhatWasNotUnderstood(name, failure.conversion) +
                         QStringLiteral("\n可以直接填 W/(m·K) 数，例如 0.2；也可以带单位，"
                                        "例如 0.2W/mK、0.2 W/(m·K)。")
                   : ConversionExplanation(name, Dimension::TraceWidth, failure.conversion);
        text += QStringLiteral("不填则不按此项修正。");
    } else if (failure.problem == InputProblem::BeyondModel) {
        text = QStringLiteral("板材导热系数达到约 %1 W/(m·K) 及以上时，IPC-2152 板材修正图的拟合"
                              "会把系数降到 0.1 以下，该图不涵盖这样的板材（金属基板、陶瓷基板"
                              "等）。请清空此项，或填写图表范围 %2 附近的值。")
                   .arg(ConductivityBeyondChart(), 0, 'f', 2)
                   .arg(ChartedRangeText(BoardField::Conductivity));
    } else if (failure.problem == InputProblem::Contradicts) {
        // Quotes both texts as typed, not as converted, so users recognise their entries even when
        // the two are in different units.
        text = QStringLiteral("%1“%2”大于%3“%4”：铜平面在板内，到走线的距离不会超过板厚。"
                              "请检查这两项。")
                   .arg(name, Quoted(QString::fromStdString(typed.planeDistance)),
                        BoardFieldName(BoardField::Thickness),
                        Quoted(QString::fromStdString(typed.thickness)));
    }
    return {QStringLiteral("无法计算"), text, QMessageBox::Warning};
}

} // namespace tracecurrent
