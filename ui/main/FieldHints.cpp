#include "FieldHints.h"

#include "NumberText.h"

#include <optional>

namespace tracecurrent {
namespace {

constexpr double kMillimetresPerMil = 0.0254;
constexpr double kMilsPerOunce = 1.378; // 1 oz/ft² of copper is 1.378 mil thick

std::optional<double> Mils(const QString& text) {
    return ParseNumber(text.toStdString());
}

QString InMils(double mils) {
    return QString::fromStdString(FormatNumber(mils)) + QStringLiteral(" mil");
}

QString Approx(double value, const char* unit) {
    return QStringLiteral(" ≈ %1 %2").arg(QString::number(value, 'g', 3), QLatin1String(unit));
}

QString NotANumberHint() {
    return QStringLiteral("请输入以 mil 为单位的数值");
}

} // namespace

QString ThicknessHint(const QString& text) {
    const auto mils = Mils(text);
    if (!mils) {
        return NotANumberHint();
    }
    return InMils(*mils) + Approx(*mils * kMillimetresPerMil, "mm") +
           Approx(*mils / kMilsPerOunce, "oz");
}

QString WidthHint(const QString& text) {
    const auto mils = Mils(text);
    if (!mils) {
        return NotANumberHint();
    }
    return InMils(*mils) + Approx(*mils * kMillimetresPerMil, "mm");
}

QString ResultHint() {
    return QStringLiteral("I = k × ΔT^0.44 × (W × T)^0.75\n"
                          "k：内层 0.024，外层 0.048；ΔT：温升（℃）；W、T：线宽、铜厚（mil）");
}

} // namespace tracecurrent
