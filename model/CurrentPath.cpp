/*
 * Turns the texts of a path of traces and via groups into temperatures, voltage drops, losses and
 * allowed currents. Texts are read first, each reader stopping at its first failure. Each element
 * is then rated as if alone, and that rating is packed into an ElementHeat. The heat solver takes
 * the ElementHeat entries together, since neighbours warm or cool each other, and its profile
 * fills in the rest of the figures. Element i keeps the same index in the inputs, the heat
 * entries, the solver's answers and the result, and the totals and chart points come last because
 * they use the finished elements.
 */
#include "CurrentPath.h"

#include "ConductorFigures.h"
#include "PathHeat.h"
#include "QuantityText.h"
#include "SizeText.h"
#include "TextScan.h"
#include "TraceDesign.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace tracecurrent {
namespace {

// A trace in a path is taken by the fit of IPC-2152's measured traces, on its own layer, as
// the trace design window solves it.
constexpr TraceModel kTraceModel = TraceModel::Ipc2152;

// The reciprocal of mils per millimetre, about 0.0254. An area in square mils needs it twice to
// become mm².
const double kMillimetresPerMil = static_cast<double>(1 / MilsPer(SizeUnit::Millimetre));

// What the texts say, in A, ℃ and V.
struct PathInputs {
    // The zeros only fill the struct until the texts are read. A PathInputs is handed out only
    // when no text failed, so later code need not test for them.
    double current = 0;
    double ambient = 0;
    double allowedRise = 0;
    std::optional<double> dropLimit;
};

struct TraceInputs {
    Layer layer = Layer::Outer;
    double widthMils = 0;
    double thicknessMils = 0;
    double lengthMils = 0;
};

// The count is kept as a double because it is only ever multiplied and divided with other doubles.
// It is a divisor further down, so zero must be refused while reading.
struct ViaGroupInputs {
    double holeMils = 0;
    double platingMils = 0;
    double boardThicknessMils = 0;
    double count = 0; // a whole number, at least 1
};

using ElementInputs = std::variant<TraceInputs, ViaGroupInputs>;

// Why one text cannot be used, before it is known whose it is.
struct TextProblem {
    InputProblem problem;
    ConversionError conversion = {};
};

using TextReading = std::variant<double, TextProblem>;

// A window's reading of a field, its failure without the window's field.
template <typename Failure> TextReading TextReadingOf(const std::variant<double, Failure>& read) {
    // Works for any failure type with `problem` and `conversion` members. The window's own field
    // is dropped here because the callers name the path's input or the element's field instead.
    if (const auto* failure = std::get_if<Failure>(&read)) {
        return TextProblem{failure->problem, failure->conversion};
    }
    return std::get<double>(read);
}

// A conversion error becomes Unreadable and keeps its detail. A value that was read is then judged
// together with its text, so both are passed on to ProblemOfPositive.
TextReading Positive(std::string_view text, const QuantityOutcome& read) {
    if (const auto* error = std::get_if<ConversionError>(&read)) {
        return TextProblem{InputProblem::Unreadable, *error};
    }
    const double value = std::get<double>(read);
    if (const auto problem = ProblemOfPositive(text, value)) {
        return TextProblem{*problem};
    }
    return value;
}

// The sizes are read as the trace design and via windows read them.
TextReading ReadField(PathField field, std::string_view text) {
    // Via sizes go through the via reader, where the board thickness is the via's length, the
    // barrel running through the board. Count leaves the switch and is read below it. There is no
    // default label, so a compiler can warn when a new PathField is not handled.
    switch (field) {
    case PathField::Width:
        return TextReadingOf(ReadDesignField(DesignField::Width, text));
    case PathField::Thickness:
        return TextReadingOf(ReadDesignField(DesignField::Thickness, text));
    case PathField::Length:
        return TextReadingOf(ReadDesignField(DesignField::Length, text));
    case PathField::Hole:
        return TextReadingOf(ReadViaField(ViaField::Hole, text));
    case PathField::Plating:
        return TextReadingOf(ReadViaField(ViaField::Plating, text));
    case PathField::BoardThickness:
        return TextReadingOf(ReadViaField(ViaField::Length, text));
    case PathField::Layer: // a choice, never a text
    case PathField::Count:
        break;
    }
    return TextReadingOf(ReadViaCount(text));
}

// The drop limit leaves the switch for the last line, because it is the one input here read as a
// plain voltage and checked by Positive rather than by a design field's reader.
TextReading ReadInput(PathInput input, std::string_view text) {
    switch (input) {
    case PathInput::Current:
        return TextReadingOf(ReadDesignField(DesignField::Current, text));
    case PathInput::Ambient:
        return TextReadingOf(ReadDesignField(DesignField::Ambient, text));
    case PathInput::Rise:
        return TextReadingOf(ReadDesignField(DesignField::Rise, text));
    case PathInput::DropLimit:
        break;
    }
    return Positive(text, ReadVoltage(text));
}

std::variant<PathInputs, PathFailure> ReadPathInputs(const PathTexts& texts) {
    PathInputs inputs;
    std::optional<PathFailure> failure;
    // Once a failure is stored, each later call returns at once, so the first failure in call
    // order is the one told. The order of the calls below is therefore part of the behaviour.
    const auto take = [&failure](PathInput input, std::string_view text, double& target) {
        if (failure) {
            return;
        }
        const TextReading read = ReadInput(input, text);
        if (const auto* problem = std::get_if<TextProblem>(&read)) {
            failure = PathFailure{
                .problem = problem->problem, .input = input, .conversion = problem->conversion};
        } else {
            target = std::get<double>(read);
        }
    };
    take(PathInput::Current, texts.current, inputs.current);
    take(PathInput::Ambient, texts.ambient, inputs.ambient);
    take(PathInput::Rise, texts.rise, inputs.allowedRise);
    // Past the melting point no rise can be allowed: the copper is gone before it.
    if (!failure && !(inputs.ambient + inputs.allowedRise < kCopperMeltingPoint)) {
        // The sum must stay strictly below the melting point: at 25 ℃ ambient a rise of 1058
        // passes, while 1059 gives exactly 1084 and is refused. The negated comparison also
        // refuses a sum that is not a number.
        failure = PathFailure{.problem = InputProblem::TooHot, .input = PathInput::Rise};
    }
    // Blanks alone, an ideographic space among them, are no limit.
    if (!TrimBlanks(FoldFullWidth(texts.dropLimit)).empty()) {
        // A local stands in because the target is optional: it must stay empty when no limit is
        // given, as AddTotals tells the two cases apart. If reading fails, the zero stored here is
        // never seen, since the failure is returned below.
        double limit = 0;
        take(PathInput::DropLimit, texts.dropLimit, limit);
        inputs.dropLimit = limit;
    }
    if (failure) {
        return *failure;
    }
    return inputs;
}

// Only the texts belonging to the element's kind are read, so whatever a trace holds in its via
// texts, or the reverse, cannot fail the path. The index is used only to say which element failed.
std::variant<ElementInputs, PathFailure> ReadElement(std::size_t index,
                                                     const PathElementTexts& texts) {
    std::optional<PathFailure> failure;
    const auto take = [&failure, index](PathField field, std::string_view text) {
        if (failure) {
            // The zero is only a filler. With a failure set, the element being built is discarded
            // and the failure is returned in its place.
            return 0.0;
        }
        const TextReading read = ReadField(field, text);
        if (const auto* problem = std::get_if<TextProblem>(&read)) {
            failure = PathFailure{.problem = problem->problem,
                                  .element = index,
                                  .field = field,
                                  .conversion = problem->conversion};
            return 0.0;
        }
        return std::get<double>(read);
    };
    ElementInputs element;
    if (texts.kind == PathElementKind::Trace) {
        TraceInputs trace;
        trace.layer = texts.layer;
        trace.widthMils = take(PathField::Width, texts.width);
        trace.thicknessMils = take(PathField::Thickness, texts.thickness);
        trace.lengthMils = take(PathField::Length, texts.length);
        element = trace;
    } else {
        ViaGroupInputs group;
        group.holeMils = take(PathField::Hole, texts.hole);
        group.platingMils = take(PathField::Plating, texts.plating);
        group.boardThicknessMils = take(PathField::BoardThickness, texts.boardThickness);
        group.count = take(PathField::Count, texts.count);
        element = group;
    }
    if (failure) {
        return *failure;
    }
    return element;
}

// For areas it is applied twice: 10 × 1.4 mil is 14 square mils, or about 9.03e-9 m².
constexpr double kMetresPerMil = 25.4e-6;

// An element alone at the path's current: its figures as the other windows give them, and
// what the heat balance along the path needs of it.
struct AloneElement {
    PathElementFigures figures;
    ElementHeat heat;
};

// The trace's rise at the path's current by the fit the trace design window uses, corrected
// as that window corrects it for the board: the fit read at the width divided by the factor.
// Nothing when a figure lies beyond the doubles.
std::optional<AloneElement> AloneTrace(const TraceInputs& trace, const PathInputs& path,
                                       double boardFactor) {
    // The rise is the unknown, so its zero is a placeholder. Only this point carries the width
    // divided by the board factor; density, area and length below use the real width, because the
    // copper itself does not change.
    TracePoint point{path.current, trace.widthMils / boardFactor, trace.thicknessMils, 0};
    const auto rise = SolveFor(kTraceModel, trace.layer, Unknown::Rise, point);
    // The fit's exponent of the current, from its rise at twice the current.
    TracePoint doubled = point;
    // For a rise proportional to I^n, doubling the current multiplies it by 2^n, so log2 of the
    // ratio gives n: rises of 10 and 40 ℃ give 2. This avoids repeating the fit's constants here.
    doubled.current *= 2;
    const auto riseAtDouble = SolveFor(kTraceModel, trace.layer, Unknown::Rise, doubled);
    if (!rise || !riseAtDouble) {
        return std::nullopt;
    }
    // The solved rise must be in the point before LimitsExceeded is called, or the range check
    // would judge a rise of zero.
    point.rise = *rise;
    AloneElement alone;
    PathElementFigures& figures = alone.figures;
    figures.kind = PathElementKind::Trace;
    figures.lengthMillimetres = trace.lengthMils * kMillimetresPerMil;
    figures.aloneRise = point.rise;
    figures.density = path.current / (trace.widthMils * trace.thicknessMils * kMillimetresPerMil *
                                      kMillimetresPerMil);
    figures.traceLimits = LimitsExceeded(kTraceModel, trace.layer, point);
    alone.heat = {.areaSquareMetres =
                      trace.widthMils * trace.thicknessMils * kMetresPerMil * kMetresPerMil,
                  .lengthMetres = trace.lengthMils * kMetresPerMil,
                  .aloneRise = point.rise,
                  .atCurrent = path.current,
                  .exponent = std::log2(*riseAtDouble / *rise)};
    return alone;
}

// The group's vias share the path's current equally, each rated as the via window recommends
// rating it; nothing when a figure lies beyond the doubles.
std::optional<AloneElement> AloneViaGroup(const ViaGroupInputs& group, const PathInputs& path) {
    // The via is described with the whole path's current, and the division by the count is left to
    // ShareAmongVias. The allowed rise given here is replaced further down by the rise the shared
    // current really causes.
    ViaInputs via{.holeMils = group.holeMils,
                  .platingMils = group.platingMils,
                  .lengthMils = group.boardThicknessMils,
                  .rise = path.allowedRise,
                  .ambient = path.ambient,
                  .current = path.current};
    const auto row = ShareAmongVias(kRecommendedViaRating, via, group.count);
    if (!row) {
        return std::nullopt;
    }
    AloneElement alone;
    PathElementFigures& figures = alone.figures;
    figures.kind = PathElementKind::Via;
    figures.lengthMillimetres = group.boardThicknessMils * kMillimetresPerMil;
    figures.aloneRise = row->sharedRise;
    // This is one barrel's area. The density divides one via's share by it, while the heat entry
    // multiplies it by the count, because along the path the group acts as a single conductor of
    // parallel barrels.
    const double barrelSquareMils = BarrelAreaSquareMils(group.holeMils, group.platingMils);
    figures.density =
        row->sharedCurrent / (barrelSquareMils * kMillimetresPerMil * kMillimetresPerMil);
    // The chart is read at the point each via runs at: its own rise and current.
    via.rise = row->sharedRise;
    figures.viaLimits = ViaLimitsOf(via);
    // The current is tested as one via's share, not as the whole path's current: 6 A over 4 vias
    // is judged as 1.5 A.
    if (row->sharedCurrent > ViaChartMaxCurrent(kRecommendedViaRating)) {
        figures.viaLimits.push_back(ViaLimit::CurrentAbove);
    }
    // IPC-2221's ΔT = (I/(k·A^0.725))^(1/0.44) of each via's share.
    alone.heat = {.areaSquareMetres =
                      group.count * barrelSquareMils * kMetresPerMil * kMetresPerMil,
                  .lengthMetres = group.boardThicknessMils * kMetresPerMil,
                  .aloneRise = row->sharedRise,
                  .atCurrent = path.current,
                  .exponent = 1 / 0.44};
    // The heat entry pairs one via's rise with the path's current. That is consistent because the
    // share is a fixed fraction of the path's current, so the rise follows both with the same
    // exponent, about 2.27: twice the current gives about 4.8 times the rise.
    return alone;
}

// Used twice for each element: after its rating alone, when the fields not yet filled are zero and
// pass, and again once they are filled. A missing temperature counts as zero, so a melted element
// is not refused for lacking one.
bool AllFinite(const PathElementFigures& figures) {
    for (const double figure :
         {figures.rise, figures.aloneRise, figures.temperature.value_or(0), figures.resistance,
          figures.drop, figures.loss, figures.density, figures.allowedCurrent}) {
        if (!std::isfinite(figure)) {
            return false;
        }
    }
    return true;
}

// ρ(T)/A integrated along the element: R = ρ20·(1 + α·(Ta + ΔT̄ − 20))·L/A with ΔT̄ the mean
// rise, or, where the copper melts, by Simpson's rule with the temperature held at the
// melting point past it.
double ResistanceAlong(const ChainProfile& profile, std::size_t element, const ElementHeat& heat,
                       double ambient, bool melted, int points) {
    // With 25 ℃ ambient and a rise of 20, the copper is 25 K above the 20 ℃ reference, so the
    // resistivity is 1.7241e-8 × 1.09825, about 1.893e-8 Ω·m.
    const auto resistivity = [ambient](double rise) {
        return kCopperResistivityAt20 * (1 + kCopperTemperatureCoefficient * (ambient + rise - 20));
    };
    const double perLength = heat.lengthMetres / heat.areaSquareMetres;
    // Resistivity is linear in temperature, so its mean along the element equals its value at the
    // mean rise, and no sampling is needed. Holding the temperature at the melting point breaks
    // that linearity, hence the sum below.
    if (!melted) {
        return resistivity(profile.meanRise(element)) * perLength;
    }
    // Simpson's rule needs an even number of intervals, so the integer division rounds down to
    // one: 1025 points give 1024 intervals, 1024 points give 1022, and too small a setting still
    // gives 2.
    const int intervals = std::max(2, (points - 1) / 2 * 2);
    const double step = heat.lengthMetres / intervals;
    double sum = 0;
    for (int k = 0; k <= intervals; ++k) {
        const double rise =
            std::min(profile.riseAt(element, k * step), kCopperMeltingPoint - ambient);
        // The weights run 1, 4, 2, 4, …, 4, 1: the ends count once, odd points four times and the
        // inner even points twice.
        const double weight = k == 0 || k == intervals ? 1 : k % 2 == 1 ? 4 : 2;
        sum += weight * resistivity(rise);
    }
    // The weighted sum times step / 3 is the integral of resistivity over length, and dividing by
    // the area makes it ohms.
    return sum * step / 3 / heat.areaSquareMetres;
}

// The element's figures along the path at its current, its allowed current aside.
void TakeProfile(PathElementFigures& figures, const ChainProfile& profile, std::size_t element,
                 const ElementHeat& heat, const PathInputs& path, const PathSampling& sampling) {
    // The peak decides whether the element melts, and that in turn chooses how the resistance is
    // integrated, so these steps must keep their order.
    const SegmentPeak peak = profile.peak(element);
    figures.rise = peak.rise;
    figures.peakMillimetres = peak.positionMetres * 1000;
    const double temperature = path.ambient + peak.rise;
    figures.melted = HeatAt(temperature) == ConductorHeat::Melting;
    // Tested as "not within the limit" rather than "above it", so that melting copper is flagged
    // here too.
    figures.aboveBoardLimit = HeatAt(temperature) != ConductorHeat::WithinBoardLimit;
    if (!figures.melted) {
        figures.temperature = temperature;
    }
    figures.resistance = ResistanceAlong(profile, element, heat, path.ambient, figures.melted,
                                         sampling.meltedResistancePoints);
    // The loss is built on the drop, giving I²·R: 0.01 Ω at 2 A drops 0.02 V and loses 0.04 W.
    figures.drop = path.current * figures.resistance;
    figures.loss = path.current * figures.drop;
    // The comparison is strict, so a peak exactly at the allowed rise still counts as within it.
    figures.beyondAllowedRise = figures.rise > path.allowedRise;
}

// The fitted-range limits of the point an element's allowed current puts it at alone, at the
// allowed rise, as its own point is judged.
void JudgeAllowedCurrent(PathElementFigures& figures, const ElementInputs& element,
                         const PathInputs& path, double boardFactor) {
    // Expects `allowedCurrent` to be set already. The width is divided by the board factor just as
    // in AloneTrace, so that both sets of limits judge the same fit.
    if (const auto* trace = std::get_if<TraceInputs>(&element)) {
        figures.allowedTraceLimits =
            LimitsExceeded(kTraceModel, trace->layer,
                           {figures.allowedCurrent, trace->widthMils / boardFactor,
                            trace->thicknessMils, path.allowedRise});
        return;
    }
    const auto& group = std::get<ViaGroupInputs>(element);
    figures.allowedViaLimits = ViaLimitsOf({.holeMils = group.holeMils,
                                            .platingMils = group.platingMils,
                                            .lengthMils = group.boardThicknessMils,
                                            .rise = path.allowedRise,
                                            .ambient = path.ambient,
                                            .current = figures.allowedCurrent});
    // The allowed current belongs to the whole path, so it is divided by the count before being
    // compared with the chart's limit for one via.
    if (figures.allowedCurrent / group.count > ViaChartMaxCurrent(kRecommendedViaRating)) {
        figures.allowedViaLimits.push_back(ViaLimit::CurrentAbove);
    }
}

// Evenly along each element, its peak among them.
std::vector<PathProfilePoint> ProfilePoints(const PathResult& result, const ChainProfile& profile,
                                            int perElement) {
    std::vector<PathProfilePoint> points;
    // n points span n − 1 intervals, and at least one interval is kept so that the division by
    // `steps` below holds. Each element gives steps + 1 even points and at most one more for its
    // peak, which is what the reservation counts.
    const int steps = std::max(1, perElement - 1);
    points.reserve(result.elements.size() * std::size_t(steps + 2));
    double start = 0;
    for (std::size_t i = 0; i < result.elements.size(); ++i) {
        const PathElementFigures& element = result.elements[i];
        const double length = element.lengthMillimetres;
        bool peakTaken = false;
        for (int k = 0; k <= steps; ++k) {
            const double along = length * k / steps;
            // The peak goes in just before the first even point past it, keeping the positions
            // ascending: with points at every 1 mm and a peak at 10.5 mm, it lands between 10 and
            // 11. A peak exactly on an even point adds nothing.
            if (!peakTaken && along >= element.peakMillimetres) {
                peakTaken = true;
                if (along > element.peakMillimetres) {
                    points.push_back({i, element.peakMillimetres, start + element.peakMillimetres,
                                      element.rise});
                }
            }
            // The profile is asked in metres, while the points are kept in millimetres.
            points.push_back({i, along, start + along, profile.riseAt(i, along / 1000)});
        }
        // The next element starts where this one ends, so a joint appears twice in the points,
        // once under each element's index.
        start += length;
    }
    return points;
}

// The sums, the least allowed current and the hottest element; false when a sum lies beyond
// the doubles.
bool AddTotals(PathResult& result) {
    // Needs at least one element, since the first is read unconditionally; ComputePath refuses an
    // empty path before coming here.
    const std::vector<PathElementFigures>& elements = result.elements;
    // The minimum starts from a real element because the field's default of zero would win every
    // comparison.
    result.allowedCurrent = elements.front().allowedCurrent;
    result.withinRise = true;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const PathElementFigures& element = elements[i];
        result.resistance += element.resistance;
        result.drop += element.drop;
        result.loss += element.loss;
        result.allowedCurrent = std::min(result.allowedCurrent, element.allowedCurrent);
        // `hottest` starts at the first element and moves only for a strictly larger rise, which
        // keeps the first of equals.
        if (element.rise > elements[result.hottest].rise) {
            result.hottest = i;
        }
        result.withinRise = result.withinRise && !element.beyondAllowedRise;
        result.melted = result.melted || element.melted;
    }
    // A drop equal to the limit passes. Without a limit, `withinDrop` stays empty rather than
    // true.
    if (result.dropLimit) {
        result.withinDrop = result.drop <= *result.dropLimit;
    }
    // Finite terms can still add up to infinity, so the sums need their own check.
    return std::isfinite(result.resistance) && std::isfinite(result.drop) &&
           std::isfinite(result.loss);
}

} // namespace

std::variant<PathResult, PathFailure> ComputePath(const PathTexts& texts,
                                                  const PathSampling& sampling) {
    const auto read = ReadPathInputs(texts);
    if (const auto* failure = std::get_if<PathFailure>(&read)) {
        return *failure;
    }
    const auto& inputs = std::get<PathInputs>(read);
    const auto board = ReadBoardConditions(texts.board);
    if (const auto* failure = std::get_if<BoardFailure>(&board)) {
        return PathFailure{.problem = failure->problem, .board = *failure};
    }
    if (texts.elements.empty()) {
        return PathFailure{.emptyPath = true};
    }
    // All elements are read before any is computed, so a bad text in the last element is told
    // ahead of a figure out of reach in the first.
    std::vector<ElementInputs> elements;
    elements.reserve(texts.elements.size());
    for (std::size_t i = 0; i < texts.elements.size(); ++i) {
        const auto element = ReadElement(i, texts.elements[i]);
        if (const auto* failure = std::get_if<PathFailure>(&element)) {
            return *failure;
        }
        elements.push_back(std::get<ElementInputs>(element));
    }

    PathResult result;
    result.current = inputs.current;
    result.ambient = inputs.ambient;
    result.allowedRise = inputs.allowedRise;
    result.dropLimit = inputs.dropLimit;
    result.allowedAboveBoardLimit =
        HeatAt(inputs.ambient + inputs.allowedRise) != ConductorHeat::WithinBoardLimit;
    result.board = std::get<std::optional<BoardConditions>>(board);
    if (result.board) {
        result.boardFactors = FactorsOf(*result.board);
    }
    // One product serves both the rating alone and the later judging of the allowed current. Via
    // groups are rated without it.
    const double boardFactor = result.boardFactors.product();
    result.elements.reserve(elements.size());
    std::vector<ElementHeat> heat;
    heat.reserve(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const auto* trace = std::get_if<TraceInputs>(&elements[i]);
        const auto alone = trace ? AloneTrace(*trace, inputs, boardFactor)
                                 : AloneViaGroup(std::get<ViaGroupInputs>(elements[i]), inputs);
        // An element that cannot be rated alone is refused here, before its heat entry could carry
        // a non-finite number into the solver shared by the whole path.
        if (!alone || !AllFinite(alone->figures)) {
            return PathFailure{.problem = InputProblem::OutOfReach, .element = i};
        }
        result.elements.push_back(alone->figures);
        heat.push_back(alone->heat);
    }

    // Solves the temperatures at the path's actual current. The runaway's segment number is used
    // directly as the element's index, since the heat entries were added in element order.
    const auto solved = SolveHeatAlongChain(ChainAt(heat, inputs.current, inputs.ambient));
    if (const auto* runaway = std::get_if<HeatRunaway>(&solved)) {
        return PathFailure{
            .problem = InputProblem::OutOfReach, .element = runaway->segment, .runaway = true};
    }
    const auto& profile = std::get<ChainProfile>(solved);
    // A separate solution from the same heat entries, looking for the currents that bring each
    // element to the allowed rise. It can run away by itself even when the actual current has a
    // steady state.
    const auto allowed = AllowedCurrents(heat, inputs.ambient, inputs.allowedRise);
    if (const auto* runaway = std::get_if<HeatRunaway>(&allowed)) {
        return PathFailure{
            .problem = InputProblem::OutOfReach, .element = runaway->segment, .runaway = true};
    }
    for (std::size_t i = 0; i < elements.size(); ++i) {
        PathElementFigures& figures = result.elements[i];
        // The allowed current is stored after this and before JudgeAllowedCurrent, which reads it.
        // The check for finite figures comes last so that it covers everything filled in here.
        TakeProfile(figures, profile, i, heat[i], inputs, sampling);
        figures.allowedCurrent = std::get<std::vector<double>>(allowed)[i];
        JudgeAllowedCurrent(figures, elements[i], inputs, boardFactor);
        // Once one element sets the flag, it stays set for the path.
        result.allowedRiseBeyondFit =
            result.allowedRiseBeyondFit ||
            std::ranges::count(figures.allowedTraceLimits, RangeLimit::RiseAbove) > 0 ||
            std::ranges::count(figures.allowedViaLimits, ViaLimit::RiseAbove) > 0;
        if (!AllFinite(figures)) {
            return PathFailure{.problem = InputProblem::OutOfReach, .element = i};
        }
    }
    if (!AddTotals(result)) {
        // No element is named, because each was finite by itself and only their sum was not.
        return PathFailure{.problem = InputProblem::OutOfReach};
    }
    // Done last, as it takes each element's length, peak position and peak rise from the finished
    // result.
    result.profile = ProfilePoints(result, profile, sampling.profilePointsPerElement);
    return result;
}

} // namespace tracecurrent
