#include "TraceDesign.h"

#include "QuantityText.h"
#include "SizeText.h"
#include "TextScan.h"

#include <cmath>

namespace tracecurrent {
namespace {

// A value as read, or why it could not be; a value checked, or the failure to tell.
using Quantity = std::variant<double, ConversionError>;
using Reading = std::variant<double, DesignFailure>;

DesignFailure Unreadable(DesignField field, const ConversionError& error) {
    return {InputProblem::Unreadable, field, error};
}

Reading Positive(DesignField field, std::string_view text, double value) {
    if (const auto problem = ProblemOfPositive(text, value)) {
        return DesignFailure{*problem, field};
    }
    return value;
}

Quantity SizeInMils(std::string_view text, Dimension dimension) {
    const SizeOutcome size = ReadSize(text, dimension);
    if (const auto* error = std::get_if<ConversionError>(&size)) {
        return *error;
    }
    return std::get<Size>(size).mils;
}

Quantity ReadAs(DesignField field, std::string_view text) {
    switch (field) {
    case DesignField::Current:
        return ReadCurrent(text);
    case DesignField::Thickness:
        return SizeInMils(text, Dimension::Thickness);
    case DesignField::Width:
        return SizeInMils(text, Dimension::TraceWidth);
    case DesignField::Rise:
        return ReadRise(text);
    case DesignField::Length:
        return SizeInMils(text, Dimension::Length);
    case DesignField::Ambient:
        break;
    }
    return ReadAmbient(text);
}

std::size_t IndexOf(TraceModel model) {
    return static_cast<std::size_t>(model);
}

std::size_t IndexOf(Layer layer) {
    return layer == Layer::Outer ? 0 : 1;
}

TracePoint WithAnswer(TracePoint point, Unknown unknown, double answer) {
    switch (unknown) {
    case Unknown::Width:
        point.widthMils = answer;
        break;
    case Unknown::Current:
        point.current = answer;
        break;
    case Unknown::Rise:
        point.rise = answer;
        break;
    }
    return point;
}

// IPC-2152 with the cross-section it asks for scaled by `factor`, the thickness held: a width
// is the base fit's times the factor, a current or a rise the base fit's at the width divided
// by it. Nothing when the answer or a figure lies beyond the normal doubles.
std::optional<DesignCell> CorrectedCell(const DesignInputs& inputs, Layer layer, double factor) {
    const TraceModel model = TraceModel::Ipc2152;
    TracePoint base = inputs.given;
    if (inputs.unknown != Unknown::Width) {
        base.widthMils = inputs.given.widthMils / factor;
    }
    const auto answer = SolveFor(model, layer, inputs.unknown, base);
    if (!answer) {
        return std::nullopt;
    }
    base = WithAnswer(base, inputs.unknown, *answer);
    DesignCell cell;
    cell.point = base;
    cell.point.widthMils =
        inputs.unknown == Unknown::Width ? *answer * factor : inputs.given.widthMils;
    if (!std::isnormal(cell.point.widthMils)) {
        return std::nullopt;
    }
    cell.exceeded = LimitsExceeded(model, layer, base);
    const auto figures = FiguresOf(cell.point, inputs.ambient, inputs.lengthMils);
    if (!figures) {
        return std::nullopt;
    }
    cell.figures = *figures;
    return cell;
}

} // namespace

std::variant<double, DesignFailure> ReadDesignField(DesignField field, std::string_view text) {
    const Quantity read = ReadAs(field, text);
    if (const auto* error = std::get_if<ConversionError>(&read)) {
        return Unreadable(field, *error);
    }
    const double value = std::get<double>(read);
    if (field != DesignField::Ambient) {
        return Positive(field, text, value);
    }
    if (!(value > ResistanceVanishesAt())) {
        return DesignFailure{InputProblem::TooCold, field};
    }
    if (!(value < kCopperMeltingPoint)) {
        return DesignFailure{InputProblem::TooHot, field};
    }
    return value;
}

std::variant<DesignInputs, DesignFailure, BoardFailure> ReadDesignInputs(Unknown unknown,
                                                                         const DesignTexts& texts) {
    DesignInputs inputs;
    inputs.unknown = unknown;
    // The fields are read in order and the first failure is the one told; the field being
    // solved for is not read at all.
    std::optional<DesignFailure> failure;
    const auto take = [&failure](DesignField field, const std::string& text, double& target) {
        if (failure) {
            return;
        }
        const Reading value = ReadDesignField(field, text);
        if (const auto* problem = std::get_if<DesignFailure>(&value)) {
            failure = *problem;
        } else {
            target = std::get<double>(value);
        }
    };
    if (unknown != Unknown::Current) {
        take(DesignField::Current, texts.current, inputs.given.current);
    }
    take(DesignField::Thickness, texts.thickness, inputs.given.thicknessMils);
    if (unknown != Unknown::Width) {
        take(DesignField::Width, texts.width, inputs.given.widthMils);
    }
    if (unknown != Unknown::Rise) {
        take(DesignField::Rise, texts.rise, inputs.given.rise);
    }
    // Blanks alone, an ideographic space among them, are no length.
    if (!TrimBlanks(FoldFullWidth(texts.length)).empty()) {
        double length = 0;
        take(DesignField::Length, texts.length, length);
        inputs.lengthMils = length;
    }
    take(DesignField::Ambient, texts.ambient, inputs.ambient);
    if (failure) {
        return *failure;
    }

    const auto board = ReadBoardConditions(texts.board);
    if (const auto* failure = std::get_if<BoardFailure>(&board)) {
        return *failure;
    }
    inputs.board = std::get<std::optional<BoardConditions>>(board);
    return inputs;
}

const DesignCell& DesignResult::cell(TraceModel model, Layer layer) const {
    return cells.at(IndexOf(model)).at(IndexOf(layer));
}

const DesignCell& BoardCorrection::cell(Layer layer) const {
    return cells.at(IndexOf(layer));
}

std::variant<DesignResult, DesignFailure> ComputeDesign(const DesignInputs& inputs) {
    DesignResult result{inputs, {}};
    for (const TraceModel model : kTraceModels) {
        for (const Layer layer : kTraceLayers) {
            const DesignFailure outOfReach{
                InputProblem::OutOfReach, DesignField::Current, {}, model, layer};
            const auto answer = SolveFor(model, layer, inputs.unknown, inputs.given);
            if (!answer) {
                return outOfReach;
            }
            DesignCell& cell = result.cells.at(IndexOf(model)).at(IndexOf(layer));
            cell.point = WithAnswer(inputs.given, inputs.unknown, *answer);
            cell.exceeded = LimitsExceeded(model, layer, cell.point);
            const auto figures = FiguresOf(cell.point, inputs.ambient, inputs.lengthMils);
            if (!figures) {
                return outOfReach;
            }
            cell.figures = *figures;
        }
    }
    if (inputs.board) {
        BoardCorrection& correction = result.boardCorrection.emplace();
        correction.factors = FactorsOf(*inputs.board);
        for (const Layer layer : kTraceLayers) {
            const auto cell = CorrectedCell(inputs, layer, correction.factors.product());
            if (!cell) {
                return DesignFailure{.problem = InputProblem::OutOfReach,
                                     .model = TraceModel::Ipc2152,
                                     .layer = layer,
                                     .boardCorrected = true};
            }
            correction.cells.at(IndexOf(layer)) = *cell;
        }
    }
    return result;
}

} // namespace tracecurrent
