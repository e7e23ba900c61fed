/*
 * Words the board correction for the windows: conditions as typed, factors, their product and the
 * charts' ranges. The factors and ranges arrive already computed; the code here only converts mils
 * to millimetres and formats. BoardConditionText() and ChartedRangeText() supply the pieces that
 * the longer texts are built from, so a condition or range reads the same wherever it appears.
 */
#include "results/BoardFactorTexts.h"

#include "SizeText.h"
#include "results/FigureText.h"

#include <QStringList>

namespace tracecurrent {
namespace {

// A condition to four significant digits with no trailing zeros, as it is usually typed.
QString Short(double value) {
    // 1.6 stays "1.6" and 1.79832 becomes "1.798"; from 10000 up the 'g' format turns to an
    // exponent, 12000 giving "1.2e+04".
    return QString::number(value, 'g', 4);
}

// Lengths are held in mils: 63 mil is 1.6002 mm and reads "1.6 mm".
QString Millimetres(double mils) {
    return Short(static_cast<double>(mils / MilsPer(SizeUnit::Millimetre))) + QStringLiteral(" mm");
}

// How the line below the grid names a factor.
QString FactorName(BoardField field) {
    // The last case leaves the switch for the final return, so every path returns a name. A field
    // added to the enumeration but not here would be called conductivity; the other switches in
    // these texts work alike.
    switch (field) {
    case BoardField::Thickness:
        return QStringLiteral("板厚");
    case BoardField::PlaneDistance:
        return QStringLiteral("铜平面");
    case BoardField::Conductivity:
        break;
    }
    return QStringLiteral("导热");
}

// These formulas are only text and must be kept in step with the code that computes the factors.
// As a check, a distance of 190 mil gives 0.003130 × 190 + 0.4045 = 0.9992, about 1 as the text
// says.
QString FitText(BoardField field) {
    switch (field) {
    case BoardField::Thickness:
        return QStringLiteral("IPC-2152 板厚修正：M_b = 24.93 × B^−0.7550，B 为板厚（mil）；"
                              "约 70.8 mil 的基准板为 1。");
    case BoardField::PlaneDistance:
        return QStringLiteral("IPC-2152 铜平面修正：M_p = 0.003130 × d + 0.4045，d 为走线到铜平面的"
                              "介质厚度（mil），不大于 1；约 190 mil 以外或没有铜平面为 1。");
    case BoardField::Conductivity:
        break;
    }
    return QStringLiteral("IPC-2152 板材修正：M_k = 1.196 − 1.421 × k′，k′ 为导热系数"
                          "（BTU/(h·ft·°F)，1 BTU/(h·ft·°F) = 1.730735 W/(m·K)）；"
                          "约 0.24 W/(m·K) 为 1。");
}

} // namespace

QString BoardCorrectedName() {
    return QStringLiteral("IPC-2152 板况修正");
}

QString BoardFieldName(BoardField field) {
    switch (field) {
    case BoardField::Thickness:
        return QStringLiteral("板厚");
    case BoardField::PlaneDistance:
        return QStringLiteral("到铜平面距离");
    case BoardField::Conductivity:
        break;
    }
    return QStringLiteral("板材导热系数");
}

// Thickness and distance are converted from mils, conductivity is shown in the unit it is held in.
// An empty answer means "not given", which BoardFactorText() tests for.
QString BoardConditionText(BoardField field, const BoardConditions& conditions) {
    switch (field) {
    case BoardField::Thickness:
        return conditions.thicknessMils ? Millimetres(*conditions.thicknessMils) : QString();
    case BoardField::PlaneDistance:
        return conditions.planeDistanceMils ? Millimetres(*conditions.planeDistanceMils)
                                            : QString();
    case BoardField::Conductivity:
        break;
    }
    return conditions.conductivity ? Short(*conditions.conductivity) + QStringLiteral(" W/(m·K)")
                                   : QString();
}

QString BoardFactorText(BoardField field, const BoardConditions& conditions,
                        const BoardFactor& factor) {
    QString condition = BoardConditionText(field, conditions);
    // A missing plane distance is an answer in itself, no plane nearby, and reads "无"; the other
    // conditions read as not filled in.
    if (condition.isEmpty()) {
        condition =
            field == BoardField::PlaneDistance ? QStringLiteral("无") : QStringLiteral("未填");
    }
    return QStringLiteral("%1 %2：×%3")
        .arg(FactorName(field), condition, Significant(factor.value));
}

// Expects conditions that were given: a missing one would leave a blank in the sentence, as
// nothing replaces it here.
QString FactorsBeyondText(const BoardConditions& conditions,
                          const std::vector<BoardField>& fields) {
    QStringList texts;
    for (const BoardField field : fields) {
        texts << QStringLiteral("%1 %2 超出图表范围 %3")
                     .arg(FactorName(field), BoardConditionText(field, conditions),
                          ChartedRangeText(field));
    }
    return texts.join(QStringLiteral("；"));
}

QString FactorNames(const std::vector<BoardField>& fields) {
    QStringList names;
    for (const BoardField field : fields) {
        names << FactorName(field);
    }
    return names.join(QStringLiteral("、"));
}

// The range is already in the unit shown, so unlike a condition it is not converted.
QString ChartedRangeText(BoardField field) {
    const ChartedRange range = ChartedRangeOf(field);
    const QString unit =
        field == BoardField::Conductivity ? QStringLiteral(" W/(m·K)") : QStringLiteral(" mm");
    return QStringLiteral("%1–%2").arg(range.low).arg(range.high) + unit;
}

QString BoardFactorHint(BoardField field, const BoardFactor& factor) {
    // The tooltip gives the factor in full, where the line below the grid rounds it to four
    // digits.
    QString hint = FitText(field) + QStringLiteral("\n此处 ×%1；图表范围 %2。")
                                        .arg(Precise(factor.value), ChartedRangeText(field));
    if (factor.beyondChart) {
        hint += QStringLiteral("\n超出图表范围，此系数为外推，仅供参考。");
    }
    return hint;
}

QString BoardProductText(const BoardFactors& factors) {
    return QStringLiteral("合计 ×%1").arg(Significant(factors.product()));
}

// The product works in opposite directions: at M = 0.5 a required width of 2 mm becomes 1 mm, and
// a trace 1 mm wide is rated as one of 2 mm.
QString BoardProductHint(const BoardFactors& factors) {
    return QStringLiteral("M = M_b × M_p × M_k = %1。修正后的线宽为 IPC-2152 所需线宽乘以 M；"
                          "电流和温升按线宽除以 M 后的 IPC-2152 值计算。")
        .arg(Precise(factors.product()));
}

// These are the conditions at which the fits in FitText() come to about 1; keep the two texts in
// agreement.
QString BoardBaseText() {
    return QStringLiteral(
        "系数按 IPC-2152 修正图的公开拟合，相对于基准板：板厚 70.8 mil（1.8 mm）、"
        "附近无铜平面、导热系数约 0.24 W/(m·K)；未填的按基准板计。");
}

} // namespace tracecurrent
