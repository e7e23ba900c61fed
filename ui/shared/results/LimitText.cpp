/*
 * Turns a limit that a figure has passed into a short phrase. Most numbers come from the fitted
 * range or the via constants, so a maxRise of 100 gives "温升超过 100 ℃" and follows any change to it.
 * The copper and plating phrases have their numbers written in and must be edited by hand if those
 * limits move.
 */
#include "results/LimitText.h"

namespace tracecurrent {

QString LimitText(RangeLimit limit, const FittedRange& range) {
    switch (limit) {
    case RangeLimit::CurrentAbove:
        return QStringLiteral("电流超过 %1 A").arg(range.maxCurrent);
    case RangeLimit::RiseBelow:
        return QStringLiteral("温升低于 %1 ℃").arg(range.minRise);
    case RangeLimit::RiseAbove:
        return QStringLiteral("温升超过 %1 ℃").arg(range.maxRise);
    case RangeLimit::WidthAbove:
        return QStringLiteral("线宽超过 %1 mil").arg(range.maxWidthMils);
    case RangeLimit::CopperBelow:
        return QStringLiteral("铜厚小于 1/2 oz");
    case RangeLimit::CopperAbove:
        break;
    }
    return QStringLiteral("铜厚大于 3 oz");
}

QString LimitText(ViaLimit limit, Layer rating) {
    switch (limit) {
    case ViaLimit::PlatingBelow:
        return QStringLiteral("孔铜厚度小于 10 µm");
    case ViaLimit::PlatingAbove:
        return QStringLiteral("孔铜厚度大于 100 µm");
    case ViaLimit::HoleBelowPlating:
        return QStringLiteral("孔径小于孔铜厚度");
    case ViaLimit::RiseBelow:
        return QStringLiteral("温升低于 %1 ℃").arg(kViaMinRise);
    case ViaLimit::RiseAbove:
        return QStringLiteral("温升超过 %1 ℃").arg(kViaMaxRise);
    case ViaLimit::CurrentAbove:
        break;
    }
    // The only via limit that depends on `rating`: the chart's highest current is looked up for
    // that coefficient.
    return QStringLiteral("每孔电流超过 %1 A").arg(ViaChartMaxCurrent(rating));
}

} // namespace tracecurrent
