/*
 * Computes a chain of traces and via groups that carry one current in series: the figures of each
 * and the totals of the whole. ComputePath first turns all texts into numbers, through
 * ReadPathInputs and ReadElement, and only then solves, so a typing mistake in the last element is
 * told before a numeric failure in the first. Both readers lean on the field readers of the trace
 * design and via windows, whose answers are reduced to a TextReading and then tagged with the
 * input or element at fault. ElementFigures solves each element on its own, and AddTotals needs at
 * least one.
 */
#include "CurrentPath.h"

#include "ConductorFigures.h"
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

// About 0.0254; turns a barrel's area into mm² for the current density.
const double kMillimetresPerMil = static_cast<double>(1 / MilsPer(SizeUnit::Millimetre));

// What the texts say, in A, ℃ and V.
struct PathInputs {
    double current = 0;
    double ambient = 0;
    double allowedRise = 0;
    // Stays empty when the field holds only blanks, and the result then gives no verdict on the
    // drop.
    std::optional<double> dropLimit;
};

struct TraceInputs {
    Layer layer = Layer::Outer;
    double widthMils = 0;
    double thicknessMils = 0;
    double lengthMils = 0;
};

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
    // The template relies only on problem and conversion being members of Failure, so it serves
    // the readers of both windows.
    if (const auto* failure = std::get_if<Failure>(&read)) {
        return TextProblem{failure->problem, failure->conversion};
    }
    return std::get<double>(read);
}

// The caller does the reading, so one check serves counts and voltages alike; the text comes along
// because ProblemOfPositive takes it with the value.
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

// A count has to be positive and whole, which together make it at least 1. A count of 2.5 passes
// Positive, but its floor is 2, so it is refused as NotWhole; 0.5 fails the same way.
TextReading ReadVias(std::string_view text) {
    TextReading count = Positive(text, ReadCount(text));
    if (const auto* value = std::get_if<double>(&count)) {
        if (*value != std::floor(*value)) {
            return TextProblem{InputProblem::NotWhole};
        }
    }
    return count;
}

// The sizes are read as the trace design and via windows read them.
TextReading ReadField(PathField field, std::string_view text) {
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
        // A via's barrel is as long as the board is thick, so the board thickness goes through the
        // reader of the via length.
        return TextReadingOf(ReadViaField(ViaField::Length, text));
    case PathField::Layer: // a choice, never a text
    case PathField::Count:
        break;
    }
    return ReadVias(text);
}

TextReading ReadInput(PathInput input, std::string_view text) {
    switch (input) {
    case PathInput::Current:
        return TextReadingOf(ReadDesignField(DesignField::Current, text));
    case PathInput::Ambient:
        return TextReadingOf(ReadDesignField(DesignField::Ambient, text));
    case PathInput::Rise:
        return TextReadingOf(ReadDesignField(DesignField::Rise, text));
    case PathInput::DropLimit:
        // The drop limit has no DesignField here; it is read below the switch as a voltage and
        // must be positive.
        break;
    }
    return Positive(text, ReadVoltage(text));
}

std::variant<PathInputs, PathFailure> ReadPathInputs(const PathTexts& texts) {
    PathInputs inputs;
    std::optional<PathFailure> failure;
    // Keeps the first failure only: once one is set, later calls return at once and their targets
    // stay at 0. The order of the calls below therefore decides which mistake is told.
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
    // Blanks alone, an ideographic space among them, are no limit.
    if (!TrimBlanks(FoldFullWidth(texts.dropLimit)).empty()) {
        double limit = 0;
        take(PathInput::DropLimit, texts.dropLimit, limit);
        // After a failed take the limit is still 0 here, but the failure check below returns
        // before these inputs can leave the function.
        inputs.dropLimit = limit;
    }
    if (failure) {
        return *failure;
    }
    return inputs;
}

std::variant<ElementInputs, PathFailure> ReadElement(std::size_t index,
                                                     const PathElementTexts& texts) {
    std::optional<PathFailure> failure;
    // Gives 0 on and after a failure, so the fields can be assigned in sequence without a check
    // after each. Those zeros never reach a computation, because a set failure is returned in
    // place of the element.
    const auto take = [&failure, index](PathField field, std::string_view text) {
        if (failure) {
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
    // Only the fields of the chosen kind are read, so text left in the other kind's fields cannot
    // fail the path.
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

// The trace's rise at the path's current and its figures at the temperature that gives, by
// the fit the trace design window uses; nothing when a figure lies beyond the doubles.
std::optional<PathElementFigures> TraceFigures(const TraceInputs& trace, const PathInputs& path) {
    // The rise is the unknown, so it starts at 0. It must be filled in from the solver before
    // FiguresOf runs, because the resistance depends on the temperature the rise gives.
    TracePoint point{path.current, trace.widthMils, trace.thicknessMils, 0};
    const auto rise = SolveFor(kTraceModel, trace.layer, Unknown::Rise, point);
    if (!rise) {
        return std::nullopt;
    }
    point.rise = *rise;
    const auto conductor = FiguresOf(point, path.ambient, trace.lengthMils);
    // A second solve in the other direction: the same width and thickness with the allowed rise
    // give the most current the trace may carry. It works on a copy because point must keep the
    // actual rise for LimitsExceeded below.
    TracePoint atAllowedRise = point;
    atAllowedRise.rise = path.allowedRise;
    const auto allowed = SolveFor(kTraceModel, trace.layer, Unknown::Current, atAllowedRise);
    if (!conductor || !allowed) {
        return std::nullopt;
    }
    PathElementFigures figures;
    figures.kind = PathElementKind::Trace;
    figures.rise = point.rise;
    figures.temperature = conductor->temperature;
    figures.melted = conductor->melted;
    figures.aboveBoardLimit = conductor->aboveBoardLimit;
    // A length was passed to FiguresOf, so resistance, drop and loss are all set whenever it
    // returns figures; the fallback of 0 only unwraps the optionals.
    figures.resistance = conductor->resistance.value_or(0);
    figures.drop = conductor->drop.value_or(0);
    figures.loss = conductor->loss.value_or(0);
    figures.density = conductor->density;
    figures.allowedCurrent = *allowed;
    figures.traceLimits = LimitsExceeded(kTraceModel, trace.layer, point);
    return figures;
}

// The group's vias share the path's current equally, each rated as the via window recommends
// rating it; nothing when a figure lies beyond the doubles.
std::optional<PathElementFigures> ViaGroupFigures(const ViaGroupInputs& group,
                                                  const PathInputs& path) {
    // The group goes in with the allowed rise; the rise the vias reach at their share of the
    // current comes back in the row and replaces it further down.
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
    PathElementFigures figures;
    figures.kind = PathElementKind::Via;
    figures.rise = row->sharedRise;
    figures.temperature = row->sharedTemperature;
    figures.melted = row->sharedHeat == ConductorHeat::Melting;
    // Melting sets this flag too, since it is also a state other than WithinBoardLimit.
    figures.aboveBoardLimit = row->sharedHeat != ConductorHeat::WithinBoardLimit;
    // The vias conduct in parallel, so the group's resistance is one via's divided by their
    // number: 2 mΩ each over 4 vias makes 0.5 mΩ. The drop is not divided, as the same voltage
    // lies across each of them.
    figures.resistance = row->sharedResistance / row->vias;
    figures.drop = row->dropPerVia;
    figures.loss = row->totalLoss;
    // The copper of a single barrel, to go with the current of a single via. The factor is applied
    // twice because this is an area: 1000 mil² is about 0.645 mm².
    const double areaSquareMillimetres = BarrelAreaSquareMils(group.holeMils, group.platingMils) *
                                         kMillimetresPerMil * kMillimetresPerMil;
    figures.density = row->sharedCurrent / areaSquareMillimetres;
    // Equal sharing is what allows one via's rating to be multiplied by the number of vias.
    figures.allowedCurrent = row->currentPerVia * row->vias;
    // The chart is read at the point each via runs at: its own rise and current.
    via.rise = row->sharedRise;
    figures.viaLimits = ViaLimitsOf(via);
    // Compares one via's share with the end of the chart, not the path's current, which
    // via.current still holds: 10 A through 4 vias is tested as 2.5 A.
    if (row->sharedCurrent > ViaChartMaxCurrent(kRecommendedViaRating)) {
        figures.viaLimits.push_back(ViaLimit::CurrentAbove);
    }
    return figures;
}

// An absent temperature is taken as 0 and so passes; the other figures are plain doubles and are
// tested as they are.
bool AllFinite(const PathElementFigures& figures) {
    for (const double figure :
         {figures.rise, figures.temperature.value_or(0), figures.resistance, figures.drop,
          figures.loss, figures.density, figures.allowedCurrent}) {
        if (!std::isfinite(figure)) {
            return false;
        }
    }
    return true;
}

std::optional<PathElementFigures> ElementFigures(const ElementInputs& element,
                                                 const PathInputs& path) {
    auto figures = std::holds_alternative<TraceInputs>(element)
                       ? TraceFigures(std::get<TraceInputs>(element), path)
                       : ViaGroupFigures(std::get<ViaGroupInputs>(element), path);
    if (!figures || !AllFinite(*figures)) {
        return std::nullopt;
    }
    // Comes after AllFinite, so an infinite temperature fails the element instead of disappearing
    // with the reset. The rise is kept, and the comparison below and the search for the hottest
    // element still use it.
    if (figures->melted) {
        figures->temperature.reset();
    }
    // A rise exactly equal to the allowed one is still within it.
    figures->beyondAllowedRise = figures->rise > path.allowedRise;
    return figures;
}

// The sums, the least allowed current and the hottest element; false when a sum lies beyond
// the doubles.
bool AddTotals(PathResult& result) {
    const std::vector<PathElementFigures>& elements = result.elements;
    // The list must not be empty, which ComputePath ensures by refusing an empty path earlier. The
    // first element seeds the minimum, because the default of 0 would otherwise win against any
    // positive current.
    result.allowedCurrent = elements.front().allowedCurrent;
    result.withinRise = true;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const PathElementFigures& element = elements[i];
        // One current runs through the elements in series, so resistances, drops and losses add
        // up, while the element that can carry least sets the current allowed for the whole path.
        result.resistance += element.resistance;
        result.drop += element.drop;
        result.loss += element.loss;
        result.allowedCurrent = std::min(result.allowedCurrent, element.allowedCurrent);
        // Strictly greater, so the earlier of two equal rises keeps its place: rises of 40, 60 and
        // 60 ℃ leave index 1.
        if (element.rise > elements[result.hottest].rise) {
            result.hottest = i;
        }
        result.withinRise = result.withinRise && !element.beyondAllowedRise;
    }
    // Without a limit withinDrop stays empty, which keeps "not asked" apart from "exceeded". A
    // drop equal to the limit passes.
    if (result.dropLimit) {
        result.withinDrop = result.drop <= *result.dropLimit;
    }
    // Each element's figures are finite by now, but their sums can still overflow. The allowed
    // current needs no test, being one of the elements' own values.
    return std::isfinite(result.resistance) && std::isfinite(result.drop) &&
           std::isfinite(result.loss);
}

} // namespace

std::variant<PathResult, PathFailure> ComputePath(const PathTexts& texts) {
    const auto read = ReadPathInputs(texts);
    if (const auto* failure = std::get_if<PathFailure>(&read)) {
        return *failure;
    }
    const auto& inputs = std::get<PathInputs>(read);
    // Tested after the path's own inputs, so an unreadable current is told before a missing
    // element. AddTotals depends on this return, as it takes the first element unasked.
    if (texts.elements.empty()) {
        return PathFailure{.emptyPath = true};
    }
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
    result.elements.reserve(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const auto figures = ElementFigures(elements[i], inputs);
        if (!figures) {
            // No field is named, because the figures come from all the element's inputs together
            // with the path's, and no single text is at fault.
            return PathFailure{.problem = InputProblem::OutOfReach, .element = i};
        }
        result.elements.push_back(*figures);
    }
    if (!AddTotals(result)) {
        return PathFailure{.problem = InputProblem::OutOfReach};
    }
    return result;
}

} // namespace tracecurrent
