/*
 * Words the input problems that read the same in every window, and returns an empty text for the
 * rest.
 */
#include "window/InputProblemText.h"

#include "ConductorFigures.h"
#include "window/FailureMessage.h"

namespace tracecurrent {

QString InputProblemText(InputProblem problem, const QString& field, bool optional) {
    switch (problem) {
    case InputProblem::NotPositive:
        return QStringLiteral("%1必须是正数，请输入大于 0 的值%2。")
            .arg(field, optional ? QStringLiteral("，或清空不填") : QString());
    case InputProblem::TooSmall:
        return QStringLiteral("%1的数值太小，无法计算，请输入更大的值。").arg(field);
    case InputProblem::NotWhole:
        return QStringLiteral("%1必须是整数，例如 4。").arg(field);
    case InputProblem::TooMany:
        // Fixed notation without decimals writes the limit out in full; the default format would
        // shorten it to six significant digits and an exponent.
        return QStringLiteral("%1超出了可计算的数值范围：最多为 %2（2 的 53 次方）。")
            .arg(field, QString::number(kLargestCount, 'f', 0));
    case InputProblem::TooCold:
        // The two temperature sentences name the ambient themselves and ignore `field`.
        return QStringLiteral("环境温度必须高于 %1 ℃：铜的电阻按线性规律在此温度降到零。")
            .arg(ResistanceVanishesAt(), 0, 'f', 2);
    case InputProblem::TooHot:
        return AmbientTooHotText();
    // The caller has to supply these texts, as ViaFailureMessage() does for Unreadable and
    // OutOfReach.
    case InputProblem::Unreadable:
    case InputProblem::BeyondModel:
    case InputProblem::OutOfReach:
    case InputProblem::Contradicts:
        break;
    }
    return {};
}

} // namespace tracecurrent
