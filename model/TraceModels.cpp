#include "TraceModels.h"

#include "SizeText.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace tracecurrent {
namespace {

// Every model is a power law ΔT = K·I^a·W^b·T^c (W and T in mil). In logarithms that is
// linear in each quantity, so each direction is one closed form; worked in long double, a
// round trip comes back to within a few units of the last place of a double.
struct RiseLaw {
    long double logK;
    long double a; // current
    long double b; // width
    long double c; // thickness
};

// I = k·ΔT^p·(W·T)^e, solved for ΔT: ΔT = k^(-1/p)·I^(1/p)·W^(-e/p)·T^(-e/p).
RiseLaw FromCurrentLaw(long double k, long double p, long double e) {
    return {-std::log(k) / p, 1 / p, -e / p, -e / p};
}

RiseLaw BrooksAdam(long double k, long double a, long double b, long double c) {
    return {std::log(k), a, b, c};
}

constexpr long double kRiseExponent = 0.44L;
// The main window's exponent, and the one of the published IPC-2221 chart fit.
constexpr long double kMainWindowAreaExponent = 0.75L;
constexpr long double kIpc2221AreaExponent = 0.725L;

double OuncesInMils(long double ounces) {
    return static_cast<double>(ounces * MilsPer(SizeUnit::Ounce));
}

// Brooks & Adam fitted the inner layer at four nominal copper weights, each with its own
// coefficients (c is the same for all).
struct InnerFit {
    long double ounces;
    long double k, a, b, c;
};

constexpr std::array kInnerFits = {
    InnerFit{0.5L, 120, 2, -1.10L, -1.52L},
    InnerFit{1, 200, 1.9L, -1.10L, -1.52L},
    InnerFit{2, 300, 2, -1.15L, -1.52L},
    InnerFit{3, 262.5L, 1.9L, -1.15L, -1.52L},
};

// The fits a thickness lies between, as indices into kInnerFits: the same one twice at a
// fitted weight, and at either end of the fitted weights and beyond.
struct FitPair {
    std::size_t lighter;
    std::size_t heavier;
};

FitPair FitPairOf(double thicknessMils) {
    constexpr std::size_t kLast = kInnerFits.size() - 1;
    if (!(thicknessMils > OuncesInMils(kInnerFits.front().ounces))) {
        return {0, 0};
    }
    for (std::size_t i = 1; i <= kLast; ++i) {
        const double weight = OuncesInMils(kInnerFits.at(i).ounces);
        if (thicknessMils == weight) {
            return {i, i};
        }
        if (thicknessMils < weight) {
            return {i - 1, i};
        }
    }
    return {kLast, kLast};
}

// Between two fitted weights the coefficients (ln K, a, b, c) go linearly in ln T, so the
// answer moves smoothly with the thickness instead of jumping where one fit hands over to
// the next. At a fitted weight they are exactly that weight's; beyond the end weights the
// end fit holds. The thickness is always given, so each direction stays one closed form.
RiseLaw InnerIpc2152(double thicknessMils) {
    const auto [lighter, heavier] = FitPairOf(thicknessMils);
    const InnerFit& from = kInnerFits.at(lighter);
    const RiseLaw low = BrooksAdam(from.k, from.a, from.b, from.c);
    if (lighter == heavier) {
        return low;
    }
    const InnerFit& to = kInnerFits.at(heavier);
    const RiseLaw high = BrooksAdam(to.k, to.a, to.b, to.c);
    const auto ln = [](long double value) { return std::log(value); };
    const long double share = (ln(thicknessMils) - ln(OuncesInMils(from.ounces))) /
                              (ln(OuncesInMils(to.ounces)) - ln(OuncesInMils(from.ounces)));
    return {std::lerp(low.logK, high.logK, share), std::lerp(low.a, high.a, share),
            std::lerp(low.b, high.b, share), std::lerp(low.c, high.c, share)};
}

RiseLaw RiseLawOf(TraceModel model, Layer layer, double thicknessMils) {
    switch (model) {
    case TraceModel::MainWindowFormula:
        return FromCurrentLaw(CoefficientOf(layer), kRiseExponent, kMainWindowAreaExponent);
    case TraceModel::Ipc2221:
        return FromCurrentLaw(CoefficientOf(layer), kRiseExponent, kIpc2221AreaExponent);
    case TraceModel::Ipc2152:
        break;
    }
    return layer == Layer::Outer ? BrooksAdam(215.3L, 2, -1.15L, -1.0L)
                                 : InnerIpc2152(thicknessMils);
}

bool IsPositive(double value) {
    return std::isfinite(value) && value > 0;
}

} // namespace

double AnswerOf(Unknown unknown, const TracePoint& point) {
    switch (unknown) {
    case Unknown::Current:
        return point.current;
    case Unknown::Rise:
        return point.rise;
    case Unknown::Width:
        break;
    }
    return point.widthMils;
}

std::optional<double> SolveFor(TraceModel model, Layer layer, Unknown unknown,
                               const TracePoint& given) {
    const bool givenArePositive = IsPositive(given.thicknessMils) &&
                                  (unknown == Unknown::Current || IsPositive(given.current)) &&
                                  (unknown == Unknown::Width || IsPositive(given.widthMils)) &&
                                  (unknown == Unknown::Rise || IsPositive(given.rise));
    if (!givenArePositive) {
        return std::nullopt;
    }
    const RiseLaw law = RiseLawOf(model, layer, given.thicknessMils);
    const auto ln = [](double value) { return std::log(static_cast<long double>(value)); };
    // ln ΔT = ln K + a·ln I + b·ln W + c·ln T, solved for the unknown's logarithm.
    const long double thicknessTerm = law.logK + law.c * ln(given.thicknessMils);
    long double logAnswer = 0;
    switch (unknown) {
    case Unknown::Rise:
        logAnswer = thicknessTerm + law.a * ln(given.current) + law.b * ln(given.widthMils);
        break;
    case Unknown::Current:
        logAnswer = (ln(given.rise) - thicknessTerm - law.b * ln(given.widthMils)) / law.a;
        break;
    case Unknown::Width:
        logAnswer = (ln(given.rise) - thicknessTerm - law.a * ln(given.current)) / law.b;
        break;
    }
    const auto answer = static_cast<double>(std::exp(logAnswer));
    if (!std::isnormal(answer)) {
        return std::nullopt;
    }
    return answer;
}

std::optional<InnerFitSpan> InnerFitSpanOf(double thicknessMils) {
    const bool fitted = thicknessMils >= OuncesInMils(kInnerFits.front().ounces) &&
                        thicknessMils <= OuncesInMils(kInnerFits.back().ounces);
    if (!fitted) {
        return std::nullopt;
    }
    const auto [lighter, heavier] = FitPairOf(thicknessMils);
    return InnerFitSpan{static_cast<double>(kInnerFits.at(lighter).ounces),
                        static_cast<double>(kInnerFits.at(heavier).ounces)};
}

// IPC-2221's chart: currents to 35 A outside and 17.5 A inside, rises of 10 to 100 ℃,
// widths to 400 mil, copper ½ to 3 oz. The main window's formula is read off the same chart.
// IPC-2152: Brooks & Adam give coefficients for ½ to 3 oz copper and fitted the standard's
// charts, which run from 1 to 100 ℃ and up to 30 A; they state no width limit.
FittedRange FittedRangeOf(TraceModel model, Layer layer) {
    const double minCopper = OuncesInMils(0.5L);
    const double maxCopper = OuncesInMils(3);
    if (model == TraceModel::Ipc2152) {
        return {30, 1, 100, std::numeric_limits<double>::infinity(), minCopper, maxCopper};
    }
    return {layer == Layer::Outer ? 35 : 17.5, 10, 100, 400, minCopper, maxCopper};
}

std::vector<RangeLimit> LimitsExceeded(TraceModel model, Layer layer, const TracePoint& point) {
    const FittedRange range = FittedRangeOf(model, layer);
    std::vector<RangeLimit> exceeded;
    const auto check = [&exceeded](bool beyond, RangeLimit limit) {
        if (beyond) {
            exceeded.push_back(limit);
        }
    };
    check(point.current > range.maxCurrent, RangeLimit::CurrentAbove);
    check(point.rise < range.minRise, RangeLimit::RiseBelow);
    check(point.rise > range.maxRise, RangeLimit::RiseAbove);
    check(point.widthMils > range.maxWidthMils, RangeLimit::WidthAbove);
    check(point.thicknessMils < range.minCopperMils, RangeLimit::CopperBelow);
    check(point.thicknessMils > range.maxCopperMils, RangeLimit::CopperAbove);
    return exceeded;
}

} // namespace tracecurrent
