/*
 * Turns the typed texts of an overload case into checked numbers, then works out how far the trace
 * heats, when it melts, and what current and time it withstands. ReadOverloadInputs passes each
 * field of the mode through ReadOverloadField and then checks the fields against each other;
 * ComputeOverload takes its result and fills one OverloadResult by way of ComputeSingle or
 * ComputeTrain. The withstand searches turn the heating model round: they run it at trial currents
 * until the allowed rise is met at the wanted time, or by the settled train. The functions share
 * no mutable state, and the grid handed in goes on to every heating run. Holds looks at the
 * finished figures last, so that an infinity or a not-a-number comes back as a failure.
 */
#include "Overload.h"

#include "ConductorFigures.h"
#include "FallingRoot.h"
#include "FusingCurrent.h"
#include "NumberText.h"
#include "QuantityText.h"
#include "SizeText.h"
#include "TextScan.h"
#include "TraceModels.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tracecurrent {
namespace {

using Quantity = std::variant<double, ConversionError>;

// A run goes this long to find when a current close to its steady one reaches the allowed
// rise: the board has settled long before.
constexpr double kWithstandHorizonSeconds = 1e8;
// A train's, whose settled state comes within a few thousand seconds.
constexpr double kTrainHorizonSeconds = 1e6;

Quantity SizeInMils(std::string_view text, Dimension dimension) {
    const SizeOutcome size = ReadSize(text, dimension);
    if (const auto* error = std::get_if<ConversionError>(&size)) {
        return *error;
    }
    return std::get<Size>(size).mils;
}

// Expects folded text for which IsDutyText holds, since it drops the last character unseen. The
// second trim lets "30 %" give "30". The result is a view into `folded`, which must outlive it.
std::string_view DutyNumber(std::string_view folded) {
    const std::string_view trimmed = TrimBlanks(folded);
    return TrimBlanks(trimmed.substr(0, trimmed.size() - 1));
}

Quantity ReadAs(OverloadField field, std::string_view text) {
    switch (field) {
    case OverloadField::Width:
        return SizeInMils(text, Dimension::TraceWidth);
    case OverloadField::Thickness:
        return SizeInMils(text, Dimension::Thickness);
    case OverloadField::Ambient:
        return ReadAmbient(text);
    case OverloadField::AllowedRise:
        return ReadRise(text);
    case OverloadField::Current:
    case OverloadField::PeakCurrent:
        return ReadCurrent(text);
    case OverloadField::Period:
        if (IsDutyText(text)) {
            const std::string folded = FoldFullWidth(text);
            // The folded text has a name of its own because DutyNumber's view points into it.
            // "30%" becomes the share 0.3, the same scale that ReadOverloadField checks against 0
            // and 1.
            if (const auto number = ParseNumber(DutyNumber(folded))) {
                return *number / 100;
            }
            return ConversionError{ConversionProblem::NotANumber, std::string(text)};
        }
        // A period without a per cent sign is a plain time and is read below like the other two
        // times.
        break;
    case OverloadField::Duration:
    case OverloadField::OnTime:
        break;
    }
    return ReadDuration(text);
}

OverloadFailure InputFailure(InputProblem problem, OverloadField field,
                             const ConversionError& conversion = {}) {
    return {OverloadProblem::Input, problem, field, conversion};
}

// The current that heats the copper alone, keeping all the heat, by `rise` in `seconds`, its
// resistance growing with it: the least current that can reach the rise in that time.
double AdiabaticCurrent(const HeatedTrace& trace, double seconds, double rise) {
    // Millimetres in a mil, then metres: 0.0254 / 1000 = 2.54e-5. A trace of 10 by 1.4 mil so has
    // an area of 14 · 2.54e-5², about 9.03e-9 m².
    const double metres = static_cast<double>(1 / MilsPer(SizeUnit::Millimetre)) / 1000;
    const double area = trace.widthMils * trace.thicknessMils * metres * metres;
    // The resistance at the ambient as a multiple of that at 20 ℃. It must be above zero, as the
    // next line divides by it; the ambient check in ReadOverloadField sees to that for typed
    // input.
    const double atAmbient = 1 + kCopperTemperatureCoefficient * (trace.ambient - 20);
    // Heating at a resistance that grows linearly integrates to a logarithm. With a coefficient of
    // 0.004, an ambient of 20 and a rise of 100 this is ln(1 + 0.4) = 0.336, where a constant
    // resistance would give 0.4. log1p keeps its precision for very small rises.
    const double growth = std::log1p(kCopperTemperatureCoefficient * rise / atAmbient);
    // The heat goes with the square of the current times the time, so four times the time halves
    // the current.
    return area * std::sqrt(kCopperDensity * kCopperSpecificHeat * growth /
                            (kCopperResistivityAt20 * kCopperTemperatureCoefficient * seconds));
}

// ln of when the current reaches the rise, over `seconds`; +∞ where it never does.
double LateBy(const HeatedTrace& trace, double current, double seconds, double rise,
              const HeatingGrid& grid) {
    // The logarithm puts the root at zero and evens out times that span many decades: for 10 s
    // wanted, reaching the rise after 20 s gives +0.69 (current too small) and after 5 s gives
    // -0.69 (too large).
    const auto reached = WithstandSeconds(trace, current, rise, grid);
    return reached ? std::log(*reached / seconds) : std::numeric_limits<double>::infinity();
}

// Cuts a run to the part a logarithmic time axis can show: samples before 1 µs, a start at zero
// among them, are dropped.
std::vector<RiseSample> ChartSamples(const HeatingRun& run) {
    std::vector<RiseSample> samples;
    for (const RiseSample& sample : run.samples) {
        if (sample.seconds >= kOverloadShortestSeconds) {
            samples.push_back(sample);
        }
    }
    // Puts a point exactly at 1 µs, so that the curve begins at the chart's edge and not at the
    // first later sample. A sample already there is not doubled, and nothing is added where the
    // run has no rise at that time.
    if (const auto first = RiseAt(run, kOverloadShortestSeconds);
        first && (samples.empty() || samples.front().seconds > kOverloadShortestSeconds)) {
        samples.insert(samples.begin(), {kOverloadShortestSeconds, *first});
    }
    return samples;
}

void ComputeSingle(OverloadResult& result, const HeatingGrid& grid) {
    // A reference into the result itself, so the caller must have filled `result.inputs` before.
    const OverloadInputs& inputs = result.inputs;
    // One run serves both the chart, which needs the full hour, and the rise at the end of the
    // pulse. No rise is given to stop at, so the curve goes on past the allowed one.
    const HeatingRun run =
        RunHeating(inputs.trace, inputs.current, std::max(inputs.seconds, kOverloadLongestSeconds),
                   std::nullopt, grid);
    result.surfaceLoss = run.surfaceLoss;
    result.steadyRise = run.steadyRise;
    result.rise = ChartSamples(run);
    result.riseAtEnd = RiseAt(run, inputs.seconds);
    // The run holds the current beyond the pulse, so it may melt the copper after the pulse is
    // over. With a melt at 40 s, a pulse of 10 s leaves this empty and one of 60 s reports it.
    if (run.meltedAt && *run.meltedAt <= inputs.seconds) {
        result.meltedAt = run.meltedAt;
    }
    result.withstandSeconds =
        WithstandSeconds(inputs.trace, inputs.current, inputs.allowedRise, grid);
    result.withstandCurrent =
        WithstandCurrent(inputs.trace, inputs.seconds, inputs.allowedRise, grid);
}

void ComputeTrain(OverloadResult& result, const HeatingGrid& grid) {
    const OverloadInputs& inputs = result.inputs;
    const PulseTrain& train = inputs.train;
    // Comes first because the later searches take the calibration current found here, so that they
    // work with the same surface loss as the settled train.
    result.settled = SettleTrain(inputs.trace, train, grid);
    result.surfaceLoss = result.settled.surfaceLoss;
    const HeatingRun peak =
        RunHeating(inputs.trace, train.peakCurrent, kOverloadLongestSeconds, std::nullopt, grid);
    result.steadyRise = peak.steadyRise;
    result.rise = ChartSamples(peak);
    result.rmsRise = ChartSamples(
        RunHeating(inputs.trace, train.rmsCurrent(), kOverloadLongestSeconds, std::nullopt, grid));
    // The first on-time alone melts the copper, or the train does before it settles.
    if (peak.meltedAt && *peak.meltedAt <= train.onSeconds) {
        // Until the first on-time ends, the train and the held peak current are the same thing, so
        // the melting time of the held run is valid here. Later than that it would ignore the
        // pauses.
        result.meltedAt = peak.meltedAt;
    } else if (!result.settled.peakRise) {
        // Without a settled peak the train is followed pulse by pulse to the melting point, given
        // as a rise because the model counts from the ambient.
        result.meltedAt = TrainTimeToReach(inputs.trace, train, result.settled.calibrationCurrent,
                                           kCopperMeltingPoint - inputs.trace.ambient,
                                           kTrainHorizonSeconds, grid);
    }
    // A settled peak at or below the allowed rise leaves the time empty, meaning that the train
    // may run for ever. No settled peak at all means that the rise is passed on the way to
    // melting.
    if (!result.settled.peakRise || *result.settled.peakRise > inputs.allowedRise) {
        result.withstandSeconds =
            TrainTimeToReach(inputs.trace, train, result.settled.calibrationCurrent,
                             inputs.allowedRise, kTrainHorizonSeconds, grid);
    }
    result.withstandCurrent = TrainWithstandCurrent(inputs.trace, train, inputs.allowedRise, grid);
}

// Whether every figure of a result is one to show: a trace far beyond any board's sizes, or a
// current far beyond any trace's, can carry the doubles past what they hold.
bool Holds(const OverloadResult& result) {
    // An absent figure is a valid answer and passes; a present one must be finite and not
    // negative, which a not-a-number fails too.
    const auto finite = [](std::optional<double> value) {
        return !value || (std::isfinite(*value) && *value >= 0);
    };
    const bool train = result.inputs.mode == OverloadMode::Train;
    const auto end = train ? result.settled.peakRise : result.riseAtEnd;
    // A result must say how the run ends, by a rise or by a melting time. The withstand current
    // has to be above zero and the allowed curve needs at least one point, while the melting curve
    // may be empty.
    bool holds = (end || result.meltedAt) && finite(end) && finite(result.meltedAt) &&
                 finite(result.withstandSeconds) && std::isfinite(result.withstandCurrent) &&
                 result.withstandCurrent > 0 && std::isfinite(result.surfaceLoss) &&
                 result.withstand.steadyCurrent > 0 && !result.withstand.allowed.empty();
    for (const auto* samples : {&result.rise, &result.rmsRise}) {
        for (const RiseSample& sample : *samples) {
            holds = holds && std::isfinite(sample.rise) && std::isfinite(sample.seconds);
        }
    }
    for (const auto* points : {&result.withstand.allowed, &result.withstand.melting}) {
        for (const WithstandPoint& point : *points) {
            holds = holds && std::isfinite(point.current) && point.current > 0;
        }
    }
    return holds;
}

} // namespace

bool IsDutyText(std::string_view text) {
    const std::string folded = FoldFullWidth(text);
    const std::string_view trimmed = TrimBlanks(folded);
    return !trimmed.empty() && trimmed.back() == '%';
}

std::variant<double, OverloadFailure> ReadOverloadField(OverloadField field,
                                                        std::string_view text) {
    const Quantity read = ReadAs(field, text);
    if (const auto* error = std::get_if<ConversionError>(&read)) {
        return InputFailure(InputProblem::Unreadable, field, *error);
    }
    const double value = std::get<double>(read);
    switch (field) {
    case OverloadField::Ambient:
        // Written as a negated comparison so that a not-a-number is refused as well. From this
        // temperature down, the linear resistance law no longer gives a positive resistance.
        if (!(value > ResistanceVanishesAt())) {
            return InputFailure(InputProblem::TooCold, field);
        }
        if (!(value < kCopperMeltingPoint)) {
            return InputFailure(InputProblem::TooHot, field);
        }
        // Returns at once because an ambient of zero or below is valid and would fail the check
        // for positive values at the end.
        return value;
    case OverloadField::Period:
        if (IsDutyText(text)) {
            // A duty is a share and not a time, so it has its own range and skips the checks
            // below: "100%" gives 1 and passes, "0%" and "120%" fail.
            if (!(value > 0 && value <= 1)) {
                return OverloadFailure{OverloadProblem::DutyOutOfRange, {}, field};
            }
            return value;
        }
        [[fallthrough]];
    case OverloadField::Duration:
    case OverloadField::OnTime:
        // Only the upper limit is tested here; zero and negative times are left to the check for
        // positive values after the switch.
        if (value > kOverloadLongestSeconds) {
            return OverloadFailure{OverloadProblem::BeyondAnHour, {}, field};
        }
        break;
    case OverloadField::Width:
    case OverloadField::Thickness:
    case OverloadField::AllowedRise:
    case OverloadField::Current:
    case OverloadField::PeakCurrent:
        break;
    }
    if (const auto problem = ProblemOfPositive(text, value)) {
        return InputFailure(*problem, field);
    }
    return value;
}

std::variant<OverloadInputs, OverloadFailure, BoardFailure>
ReadOverloadInputs(OverloadMode mode, Layer layer, const OverloadTexts& texts) {
    OverloadInputs inputs;
    inputs.mode = mode;
    inputs.trace.layer = layer;
    // Holds seconds or a share, depending on how the period was typed; it is sorted out once the
    // on-time is known.
    double period = 0;
    // Pairs each field with its text and the number it fills, by reference. The order of the rows
    // decides which failure is told when several fields are wrong.
    const std::pair<OverloadField, std::pair<const std::string&, double&>> fields[] = {
        {OverloadField::Width, {texts.width, inputs.trace.widthMils}},
        {OverloadField::Thickness, {texts.thickness, inputs.trace.thicknessMils}},
        {OverloadField::Ambient, {texts.ambient, inputs.trace.ambient}},
        {OverloadField::AllowedRise, {texts.allowedRise, inputs.allowedRise}},
        {OverloadField::Current, {texts.current, inputs.current}},
        {OverloadField::Duration, {texts.duration, inputs.seconds}},
        {OverloadField::PeakCurrent, {texts.peakCurrent, inputs.train.peakCurrent}},
        {OverloadField::OnTime, {texts.onTime, inputs.train.onSeconds}},
        {OverloadField::Period, {texts.period, period}},
    };
    // The two modes' arrays differ in length and so in type, which is why they are copied into
    // vectors before one is chosen.
    const auto ofMode = [mode](OverloadField field) {
        const auto& own =
            mode == OverloadMode::Single
                ? std::vector(kOverloadSingleFields.begin(), kOverloadSingleFields.end())
                : std::vector(kOverloadTrainFields.begin(), kOverloadTrainFields.end());
        return std::find(kOverloadTraceFields.begin(), kOverloadTraceFields.end(), field) !=
                   kOverloadTraceFields.end() ||
               std::find(own.begin(), own.end(), field) != own.end();
    };
    for (const auto& [field, target] : fields) {
        // Fields of the other mode are not read, so leftover text in them cannot fail the input;
        // their numbers keep the defaults.
        if (!ofMode(field)) {
            continue;
        }
        const auto read = ReadOverloadField(field, target.first);
        if (const auto* failure = std::get_if<OverloadFailure>(&read)) {
            return *failure;
        }
        target.second = std::get<double>(read);
    }
    const auto board = ReadBoardConditions(texts.board);
    if (const auto* failure = std::get_if<BoardFailure>(&board)) {
        return *failure;
    }
    inputs.trace.board = std::get<std::optional<BoardConditions>>(board);
    // Needs both numbers, so it waits until every field has been read. Past this point a search
    // for the allowed rise has a target short of melting.
    if (!(inputs.trace.ambient + inputs.allowedRise < kCopperMeltingPoint)) {
        return OverloadFailure{OverloadProblem::AllowedPastMelting, {}, OverloadField::AllowedRise};
    }
    if (mode == OverloadMode::Train) {
        PulseTrain& train = inputs.train;
        // A duty gives the period through the on-time: 2 s on at 25% makes 2 / 0.25 = 8 s.
        train.periodSeconds = IsDutyText(texts.period) ? train.onSeconds / period : period;
        if (train.onSeconds > train.periodSeconds) {
            return OverloadFailure{OverloadProblem::OnTimeBeyondPeriod, {}, OverloadField::OnTime};
        }
        // A typed period has already passed this limit, but one worked out from a duty has not:
        // 1800 s on at 10% makes a period of 18000 s.
        if (train.periodSeconds > kOverloadLongestSeconds) {
            return OverloadFailure{OverloadProblem::BeyondAnHour, {}, OverloadField::Period};
        }
    }
    return inputs;
}

std::optional<double> WithstandSeconds(const HeatedTrace& trace, double current, double allowedRise,
                                       const HeatingGrid& grid) {
    const ThermalChain chain = ChainFor(trace, current, grid);
    // A steady rise within the allowed one is approached from below and never passes it, so no run
    // is needed. Where there is no steady state the copper heats on, and the run finds the time.
    if (chain.steadyRise && *chain.steadyRise <= allowedRise) {
        return std::nullopt;
    }
    // The run reuses the chain made for the steady rise and stops at the allowed rise, so the long
    // horizon costs time only for currents just above the steady one.
    return TimeToReach(RunHeating(chain, kWithstandHorizonSeconds, allowedRise, grid), allowedRise);
}

// Between the steady current, which never reaches the rise, and one that surely does: the
// copper-only current heats the copper alone to it in that time, and any loss to the board
// only asks for more, so the answer lies above both.
double WithstandCurrent(const HeatedTrace& trace, double seconds, double allowedRise,
                        const HeatingGrid& grid) {
    const double steady = Ipc2152SteadyCurrent(trace, allowedRise);
    const double low = std::max(steady, AdiabaticCurrent(trace, seconds, allowedRise));
    double high = 2 * low;
    const auto late = [&](double current) {
        return LateBy(trace, current, seconds, allowedRise, grid);
    };
    // The upper end must reach the rise in time for the root to lie between the two. From a `low`
    // of 10 A this tries 20, 40, 80 A and so on; a current that never reaches it counts as
    // infinitely late and is doubled again.
    while (late(high) > 0) {
        high *= 2;
    }
    // At the steady current the lateness is infinite, which a root search cannot calculate with;
    // the cap keeps it finite and still clearly positive.
    const auto f = [&](double current) { return std::min(late(current), 50.0); };
    return FallingRoot(f, low, high, 1e-10);
}

double TrainWithstandCurrent(const HeatedTrace& trace, const PulseTrain& train, double allowedRise,
                             const HeatingGrid& grid) {
    // Settled at the allowed rise, the faces are those of the steady current there.
    const double steady = Ipc2152SteadyCurrent(trace, allowedRise);
    const auto over = [&](double peak) {
        PulseTrain tried = train;
        tried.peakCurrent = peak;
        const auto rise = SettledPeakRise(trace, tried, steady, grid);
        // Positive while the settled peak lies below the allowed rise, negative above it. A train
        // that does not settle counts as far too hot.
        return rise ? std::log(allowedRise / *rise) : -50.0;
    };
    // A peak at the steady current cannot heat more than that current held, so it is the lower
    // end. At the upper end the RMS current equals the steady one, and the ripple lifts the peak
    // to the allowed rise or above. A duty of 0.25 searches from one to two times the steady
    // current.
    return FallingRoot(over, steady, steady / std::sqrt(train.duty()), 1e-10);
}

WithstandCurves WithstandCurvesOf(const HeatedTrace& trace, double allowedRise,
                                  const HeatingGrid& grid) {
    WithstandCurves curves;
    curves.steadyCurrent = Ipc2152SteadyCurrent(trace, allowedRise);
    // Currents from the one that reaches the rise in the shortest time down towards the
    // steady one, closer and closer to it, where the time grows without bound.
    // The copper alone reaches the rise in a microsecond at the least current that can; the
    // board's share then is a few per cent, so the curve starts within a hair of 1 µs.
    const double fastest = AdiabaticCurrent(trace, kOverloadShortestSeconds, allowedRise);
    constexpr int kCurrents = 20;
    const double span = fastest / curves.steadyCurrent - 1;
    for (int i = 0; i <= kCurrents; ++i) {
        // The excess over the steady current shrinks by the same factor each step, to a
        // ten-millionth of the span. With 10 A steady and 1010 A fastest, the currents are 1010 A
        // at step 0, about 10.3 A at step 10 and 10.0001 A at step 20.
        const double excess = span * std::pow(1e-7, static_cast<double>(i) / kCurrents);
        const double current = curves.steadyCurrent * (1 + excess);
        const auto seconds = WithstandSeconds(trace, current, allowedRise, grid);
        // The currents fall, so the times grow: once one is past the hour or never reaches the
        // rise, the rest would be too. The points thus stand in ascending time.
        if (!seconds || *seconds > kOverloadLongestSeconds) {
            break;
        }
        curves.allowed.push_back({*seconds, current});
    }
    curves.adiabaticLimit = AdiabaticLimitSeconds(trace.thicknessMils, trace.layer);
    const double meltingEnd = std::min(kOverloadLongestSeconds, 10 * curves.adiabaticLimit);
    std::vector<double> times;
    // Two points to a decade, and then the end itself, so that the curve stops exactly there. A
    // limit of 0.5 s gives 1 µs, 3.16 µs, 10 µs and on to 3.16 s, then 5 s.
    for (double seconds = kOverloadShortestSeconds; seconds < meltingEnd;
         seconds *= std::sqrt(10.0)) {
        times.push_back(seconds);
    }
    times.push_back(meltingEnd);
    for (const double seconds : times) {
        // The leading zero fills the place of the current, which is the unknown being solved for.
        // Times without a solution are left out of the curve.
        const FusingPoint point{0, seconds, trace.widthMils, trace.thicknessMils};
        if (const auto current = SolveFusing(FusingModel::EnergyBalance, FusingUnknown::Current,
                                             point, trace.ambient)) {
            curves.melting.push_back({seconds, *current});
        }
    }
    return curves;
}

std::variant<OverloadResult, OverloadFailure>
ComputeOverload(const OverloadInputs& inputs, const HeatingGrid& grid,
                const std::optional<WithstandCurves>& known) {
    OverloadResult result;
    result.inputs = inputs;
    if (inputs.mode == OverloadMode::Single) {
        ComputeSingle(result, grid);
    } else {
        // Checked before any train is run: the mean heating of a train is that of its RMS current,
        // and if that alone leads to melting there is no settled state to look for.
        if (!Ipc2152SteadyRise(inputs.trace, inputs.train.rmsCurrent()) ||
            *Ipc2152SteadyRise(inputs.trace, inputs.train.rmsCurrent()) >=
                kCopperMeltingPoint - inputs.trace.ambient) {
            return OverloadFailure{OverloadProblem::NoSettling, {}, OverloadField::PeakCurrent};
        }
        ComputeTrain(result, grid);
    }
    result.withstand = known ? *known : WithstandCurvesOf(inputs.trace, inputs.allowedRise, grid);
    // Comes last because it also looks at the withstand curves, whether worked here or handed in.
    // The failure is pinned on the mode's current field, though an extreme trace size can cause it
    // too.
    if (!Holds(result)) {
        const OverloadField field = inputs.mode == OverloadMode::Single
                                        ? OverloadField::Current
                                        : OverloadField::PeakCurrent;
        return InputFailure(InputProblem::OutOfReach, field);
    }
    return result;
}

} // namespace tracecurrent
