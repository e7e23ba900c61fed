/*
 * Words the figures of an overload result three ways: a short text for the result field, a fuller
 * hint for its tooltip, and a tab-separated table for the clipboard. The functions keep no state
 * and read the result alone, so text, hint and caution of one figure agree as long as they test
 * the same members in the same order. Melting is tested before the rise, and the mode decides
 * which rise is quoted: the settled peak for a train, the rise at the end for a single overload.
 * An absent optional stands for a state, such as no steady temperature, and gets words instead of
 * a number.
 */
#include "OverloadResultTexts.h"

#include "results/FigureText.h"
#include "results/ModelNames.h"
#include "results/TableText.h"

#include <QStringList>

namespace tracecurrent {
namespace {

bool IsTrain(const OverloadResult& result) {
    return result.inputs.mode == OverloadMode::Train;
}

QString MeltedText(double seconds) {
    return QStringLiteral("熔化（%1）").arg(WithPrefix(seconds, "s"));
}

// What the model is, for every figure's tooltip.
QString ModelLine(const OverloadResult& result) {
    // The surface coefficient comes from the result, because it is chosen per calculation to make
    // the steady rise match IPC-2152.
    return QStringLiteral("铜的电阻随温度升高；热量传入走线下方和两侧的板材，再从板面散到空气中；"
                          "板面散热系数 %1 W/(m²·K) 取值使持续通电的稳态温升等于 IPC-2152。")
        .arg(Significant(result.surfaceLoss));
}

} // namespace

QString RiseText(double rise) {
    return Significant(rise) + QStringLiteral(" ℃");
}

QString PreciseRiseText(double rise) {
    return Precise(rise) + QStringLiteral(" ℃");
}

// Melting always earns the caution, even with no rise to compare. Otherwise the rise must be
// strictly above the limit: with 20 ℃ allowed, 20.1 is flagged and exactly 20 is not.
bool EndCaution(const OverloadResult& result) {
    if (result.meltedAt) {
        return true;
    }
    const auto rise = IsTrain(result) ? result.settled.peakRise : result.riseAtEnd;
    return rise && *rise > result.inputs.allowedRise;
}

QString EndText(const OverloadResult& result) {
    // The melt time goes first because it says more than a rise. With neither a melt time nor a
    // rise, the field falls back to the bare word for melting.
    if (result.meltedAt) {
        return MeltedText(*result.meltedAt);
    }
    const auto rise = IsTrain(result) ? result.settled.peakRise : result.riseAtEnd;
    return rise ? RiseText(*rise) : QStringLiteral("熔化");
}

QString EndHint(const OverloadResult& result) {
    const OverloadInputs& inputs = result.inputs;
    QString hint;
    if (result.meltedAt) {
        hint = QStringLiteral("铜在电流开始后 %1 熔化（升到熔点 1084 ℃ 并吸收熔化潜热）。")
                   .arg(WithPrefix(*result.meltedAt, "s"));
        // The remark on heat staying in the copper is added for very quick melting: a melt after
        // 0.3 ms gets it, one after 5 ms does not.
        if (*result.meltedAt < 1e-3) {
            hint += QStringLiteral(
                "这么短的时间里热量几乎全部留在铜中，与熔断电流窗口的能量平衡一致。");
        }
    } else if (IsTrain(result)) {
        hint = QStringLiteral("脉冲串稳定后，每次导通结束时铜的温升：%1；每次导通开始时：%2。")
                   .arg(PreciseRiseText(*result.settled.peakRise),
                        PreciseRiseText(result.settled.troughRise));
    } else {
        // The conductor temperature is the ambient plus the rise, so 25 ℃ and a rise of 20 ℃ read
        // as 45 ℃. The rise itself is given in the precise form, as the field shows the shorter
        // one.
        hint = QStringLiteral("%1 流过 %2 后铜的温升：%3，导体温度 %4 ℃。")
                   .arg(Significant(inputs.current) + QStringLiteral(" A"),
                        WithPrefix(inputs.seconds, "s"), PreciseRiseText(*result.riseAtEnd),
                        Significant(inputs.trace.ambient + *result.riseAtEnd));
    }
    // EndCaution is also true for melted copper, so that case is excluded here: its hint already
    // tells of something worse than passing the allowed rise.
    if (EndCaution(result) && !result.meltedAt) {
        hint += QStringLiteral("\n超过允许温升 %1。").arg(RiseText(inputs.allowedRise));
    }
    return hint + QLatin1Char('\n') + ModelLine(result);
}

QString WithstandTimeText(const OverloadResult& result) {
    return result.withstandSeconds ? WithPrefix(*result.withstandSeconds, "s")
                                   : QStringLiteral("不会达到");
}

QString WithstandTimeHint(const OverloadResult& result) {
    const QString allowed = RiseText(result.inputs.allowedRise);
    // Without a withstand time the limit is out of reach, and the hint proves it by quoting the
    // rise that stays below: the settled peak for a train that has one, else the steady rise.
    if (!result.withstandSeconds) {
        const QString steady =
            IsTrain(result) && result.settled.peakRise
                ? QStringLiteral("稳定后峰值温升 %1").arg(RiseText(*result.settled.peakRise))
                : QStringLiteral("稳态温升 %1").arg(RiseText(*result.steadyRise));
        return QStringLiteral("%1不超过允许温升 %2：一直通电也不会达到。").arg(steady, allowed);
    }
    const QString what = IsTrain(result) ? QStringLiteral("脉冲串") : QStringLiteral("该电流");
    return QStringLiteral("%1 流过 %2（%3 s）后温升达到允许温升 %4。")
        .arg(what, WithPrefix(*result.withstandSeconds, "s"), Precise(*result.withstandSeconds),
             allowed);
}

QString WithstandCurrentText(const OverloadResult& result) {
    return Significant(result.withstandCurrent) + QStringLiteral(" A");
}

QString WithstandCurrentHint(const OverloadResult& result) {
    const OverloadInputs& inputs = result.inputs;
    const QString allowed = RiseText(inputs.allowedRise);
    // The same member holds a peak current for a train and a held current for a single overload,
    // so the sentence must name which it is. Only the single case adds the steady current for
    // comparison.
    if (IsTrain(result)) {
        return QStringLiteral("导通 %1、周期 %2 的脉冲串，稳定后峰值温升不超过 %3 的最大峰值电流："
                              "%4 A。")
            .arg(WithPrefix(inputs.train.onSeconds, "s"),
                 WithPrefix(inputs.train.periodSeconds, "s"), allowed,
                 Precise(result.withstandCurrent));
    }
    return QStringLiteral("流过 %1 后温升不超过 %2 的最大电流：%3 A。持续通电（IPC-2152 稳态）"
                          "可通过 %4 A。")
        .arg(WithPrefix(inputs.seconds, "s"), allowed, Precise(result.withstandCurrent),
             Significant(result.withstand.steadyCurrent));
}

QString SteadyText(const OverloadResult& result) {
    if (IsTrain(result)) {
        return result.settled.rmsSteadyRise ? RiseText(*result.settled.rmsSteadyRise)
                                            : QStringLiteral("无稳态");
    }
    return result.steadyRise ? RiseText(*result.steadyRise) : QStringLiteral("无稳态");
}

QString SteadyHint(const OverloadResult& result) {
    const OverloadInputs& inputs = result.inputs;
    // Current and rise must be chosen by the same mode, or the hint would pair the RMS current
    // with the rise of another current.
    const double current = IsTrain(result) ? inputs.train.rmsCurrent() : inputs.current;
    const auto rise = IsTrain(result) ? result.settled.rmsSteadyRise : result.steadyRise;
    const QString which = IsTrain(result)
                              ? QStringLiteral("有效值电流 %1 A").arg(Significant(current))
                              : QStringLiteral("%1 A").arg(Significant(current));
    if (!rise) {
        return QStringLiteral("%1 持续通过时没有稳态：按 IPC-2152 的稳态温升铜会先熔化。")
            .arg(which);
    }
    // Passing all the strings to one arg call fills the markers in a single pass, so text already
    // inserted is not searched for markers again.
    return QStringLiteral("%1 持续通过时 IPC-2152 的稳态温升%2：%3。")
        .arg(which, inputs.trace.board ? QStringLiteral("（按板况修正）") : QString(),
             PreciseRiseText(*rise));
}

QString OverloadResultTable(const OverloadResult& result, const QList<TypedInput>& inputs) {
    QStringList lines{QStringLiteral("过载与脉冲\t") +
                          (IsTrain(result) ? QStringLiteral("脉冲串") : QStringLiteral("一次过载")),
                      QStringLiteral("走线层\t") + LayerName(result.inputs.trace.layer),
                      InputTableHead()};
    for (const TypedInput& input : inputs) {
        lines << InputTableRow(input.heading, input.read, input.typed);
    }
    // An absent figure becomes an empty cell after its tab, so the row and its heading stay in the
    // table.
    const auto figure = [](std::optional<double> value) {
        return value ? Precise(*value) : QString();
    };
    lines << QString();
    if (IsTrain(result)) {
        lines << QStringLiteral("稳定后峰值温升 (℃)\t") + figure(result.settled.peakRise)
              << QStringLiteral("有效值电流 (A)\t") + Precise(result.inputs.train.rmsCurrent())
              << QStringLiteral("有效值稳态温升 (℃)\t") + figure(result.settled.rmsSteadyRise);
    } else {
        lines << QStringLiteral("持续后温升 (℃)\t") + figure(result.riseAtEnd)
              << QStringLiteral("稳态温升 (℃)\t") + figure(result.steadyRise);
    }
    // This row exists just for melted copper, so the number of rows varies; whoever reads the
    // table should go by headings, not by row position.
    if (result.meltedAt) {
        lines << QStringLiteral("熔化时间 (s)\t") + Precise(*result.meltedAt);
    }
    lines << QStringLiteral("耐受时间 (s)\t") + (result.withstandSeconds
                                                     ? Precise(*result.withstandSeconds)
                                                     : QStringLiteral("不会达到"))
          << QStringLiteral("耐受电流 (A)\t") + Precise(result.withstandCurrent)
          << QStringLiteral("IPC-2152 稳态电流 (A)\t") + Precise(result.withstand.steadyCurrent)
          << QStringLiteral("板面散热系数 (W/(m²·K))\t") + Precise(result.surfaceLoss);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace tracecurrent
