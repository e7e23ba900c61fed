#include "FailureMessage.h"

namespace tracecurrent {
namespace {

QString FieldName(CalcStep step) {
    return step == CalcStep::Thickness ? QStringLiteral("铜厚") : QStringLiteral("线宽");
}

QString StepName(CalcStep step) {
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

Message FailureMessage(const CalcFailure& failure) {
    QString text;
    switch (failure.kind) {
    case FailureKind::NoLayer:
        text = QStringLiteral("请先在“铜箔选择”中选择内层铜箔或外层铜箔，再计算通流量。");
        break;
    case FailureKind::Conversion:
        text = QStringLiteral("%1不是有效的数字，请输入以 mil 为单位的数值，例如 %2。")
                   .arg(FieldName(failure.step), failure.step == CalcStep::Thickness
                                                     ? QStringLiteral("1.44")
                                                     : QStringLiteral("10"));
        break;
    case FailureKind::NegativeInput:
        text = QStringLiteral("%1不能为负数，请输入 0 或正数。").arg(FieldName(failure.step));
        break;
    case FailureKind::Arithmetic:
        text = QStringLiteral("计算%1时%2，请检查铜厚和线宽。")
                   .arg(StepName(failure.step), FaultReason(failure.fault));
        break;
    }
    return {QStringLiteral("无法计算"), text, QMessageBox::Warning};
}

} // namespace tracecurrent
