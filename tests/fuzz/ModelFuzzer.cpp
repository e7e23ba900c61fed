// Arbitrary bytes through the number reader, the current computation, the trace design
// readers, solvers and recommendation, the board conditions, and the via and fusing readers
// and computations. Any broken
// rule aborts, so libFuzzer keeps the input that broke it.

#include "BoardConditions.h"
#include "ComputeCurrent.h"
#include "FusingCurrent.h"
#include "NumberText.h"
#include "QuantityText.h"
#include "Recommendation.h"
#include "SignificantText.h"
#include "SizeText.h"
#include "TextScan.h"
#include "TraceDesign.h"
#include "ViaCurrent.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tracecurrent {
namespace {

// Splits the two fields of one input; a text without it stands for both fields.
constexpr char kFieldSeparator = '\n';

void Require(bool holds, const char* rule) {
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", rule);
        std::abort();
    }
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Text boxes hand over UTF-16: the bytes are read as little-endian units, a lone surrogate
// becoming U+FFFD. An odd last byte is dropped.
std::string Utf16ToUtf8(const std::uint8_t* data, std::size_t size) {
    const auto unitAt = [data](std::size_t i) -> char32_t {
        return static_cast<char32_t>(data[2 * i] | (data[2 * i + 1] << 8));
    };
    const auto isHigh = [](char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; };
    const auto isLow = [](char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; };

    std::string out;
    const std::size_t units = size / 2;
    for (std::size_t i = 0; i < units; ++i) {
        const char32_t unit = unitAt(i);
        if (isHigh(unit) && i + 1 < units && isLow(unitAt(i + 1))) {
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (unitAt(i + 1) - 0xDC00));
            ++i;
        } else if (isHigh(unit) || isLow(unit)) {
            AppendUtf8(out, 0xFFFD);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

int SignificantDigits(std::string_view text) {
    const std::string_view mantissa = text.substr(0, text.find('e'));
    int digits = 0;
    for (const char c : mantissa) {
        // Leading zeros only place the point.
        if ((c >= '1' && c <= '9') || (c == '0' && digits > 0)) {
            ++digits;
        }
    }
    return digits;
}

// What is shown must read back as the same number, so the user can type it in again.
void CheckShown(double value) {
    const std::string text = FormatNumber(value);
    Require(SignificantDigits(text) <= 15, "FormatNumber shows at most 15 significant digits");
    const auto parsed = ParseNumber(text);
    Require(parsed.has_value(), "ParseNumber reads what FormatNumber shows");
    Require(FormatNumber(*parsed) == text, "FormatNumber round-trips through ParseNumber");
}

void CheckParse(std::string_view text) {
    const auto value = ParseNumber(text);
    if (value) {
        Require(std::isfinite(*value), "ParseNumber gives a finite number");
        CheckShown(*value);
    }
}

// A number alone is the same mil value in every field, every size read is finite and keeps
// the sign it was written with, the thickness and length read alike whatever the width reads,
// and a failure says why and quotes a piece of the text.
void CheckSize(std::string_view text) {
    const auto plain = ParseNumber(text);
    std::optional<Size> width;
    for (const Dimension dimension :
         {Dimension::TraceWidth, Dimension::Thickness, Dimension::Length}) {
        const SizeOutcome outcome = ReadSize(text, dimension);
        if (const auto* error = std::get_if<ConversionError>(&outcome)) {
            Require(error->problem != ConversionProblem::None, "a conversion failure says why");
            Require(text.find(error->unread) != std::string::npos,
                    "the part not understood is a piece of the text as typed");
            Require(!plain, "a plain number is a size in every field");
            Require(!width, "every field reads what the width reads");
            continue;
        }
        const Size& size = std::get<Size>(outcome);
        Require(std::isfinite(size.amount) && std::isfinite(size.mils), "a size is finite");
        Require(std::signbit(size.amount) == std::signbit(size.mils),
                "a size keeps the sign it was written with");
        Require(size.unit != SizeUnit::Mil || size.mils == size.amount, "mil are not converted");
        Require(size.unit != SizeUnit::Ounce || dimension == Dimension::Thickness,
                "ounces are copper weight, no width or length");
        Require((size.unit != SizeUnit::Centimetre && size.unit != SizeUnit::Metre) ||
                    dimension == Dimension::Length,
                "centimetres and metres are for the length only");
        if (plain) {
            Require(size.unit == SizeUnit::Mil && size.mils == *plain &&
                        std::signbit(size.mils) == std::signbit(*plain),
                    "a plain number reads as ParseNumber reads it, in mil");
        }
        if (width) {
            Require(size.unit == width->unit && size.mils == width->mils,
                    "every field reads what the width reads");
        }
        if (dimension == Dimension::TraceWidth) {
            width = size;
        }
    }
}

void CheckCompute(std::string_view thickness, std::string_view width) {
    const std::array<std::optional<Layer>, 3> layers = {std::nullopt, Layer::Inner, Layer::Outer};
    for (const auto& layer : layers) {
        for (int bits = 0; bits < 8; ++bits) {
            CalcState state;
            if (layer) {
                SelectLayer(state, *layer);
            }
            const RiseFlags rise{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
            const CurrentOutcome outcome = ComputeCurrent(state, rise, thickness, width);
            if (!layer) {
                const auto* failure = std::get_if<CalcFailure>(&outcome);
                Require(failure != nullptr && failure->kind == FailureKind::NoLayer,
                        "ComputeCurrent refuses to run without a layer");
                continue;
            }
            if (const auto* failure = std::get_if<CalcFailure>(&outcome)) {
                Require((failure->kind == FailureKind::Conversion) ==
                            (failure->conversion.problem != ConversionProblem::None),
                        "only a conversion failure says what was not understood");
            }
            if (const auto* current = std::get_if<double>(&outcome)) {
                Require(std::isfinite(*current), "the current is finite");
                Require(*current >= 0, "the current is not negative");
                Require(*current == state.Current, "the current is the one kept in the state");
                CheckShown(*current);
            }
        }
    }
}

// A current or temperature read is finite and, for a number alone, what ParseNumber reads;
// a failure says why and quotes a piece of the text as typed. A rise reads every ambient, and
// the only ambient it reads beyond them is one in kelvin.
void CheckQuantity(std::string_view text) {
    const auto plain = ParseNumber(text);
    const QuantityOutcome rise = ReadRise(text);
    const QuantityOutcome ambient = ReadAmbient(text);
    for (const auto& outcome :
         {ReadCurrent(text), rise, ambient, ReadDuration(text), ReadConductivity(text)}) {
        if (const auto* error = std::get_if<ConversionError>(&outcome)) {
            Require(error->problem != ConversionProblem::None, "a quantity failure says why");
            Require(text.find(error->unread) != std::string::npos,
                    "the part of a quantity not understood is a piece of the text as typed");
            Require(!plain, "a plain number is a quantity");
            continue;
        }
        const double value = std::get<double>(outcome);
        Require(std::isfinite(value), "a quantity is finite");
        Require(!plain || value == *plain, "a plain number reads as ParseNumber reads it");
    }
    const auto* error = std::get_if<ConversionError>(&ambient);
    if (error && error->problem == ConversionProblem::KelvinTemperature) {
        Require(std::holds_alternative<double>(rise), "an ambient refused in kelvin is a rise");
    } else {
        Require(rise == ambient, "a rise reads what an ambient reads, or fails alike");
    }
}

// What the design window shows is never a NaN or an infinity: every figure it formats is
// written in digits. (Rounded to four digits, the largest doubles read back beyond the range.)
bool WrittenInDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789.e+-") == std::string_view::npos;
}

void CheckFormatted(double value) {
    if (!std::isfinite(value)) {
        return;
    }
    Require(WrittenInDigits(FormatSignificant(value)), "FormatSignificant shows digits");
    const std::string prefixed = FormatWithPrefix(value, "V");
    Require(WrittenInDigits(prefixed.substr(0, prefixed.find(' '))),
            "FormatWithPrefix shows digits");
}

bool IsPositiveFinite(double value) {
    return std::isfinite(value) && value > 0;
}

// The recommended answer is IPC-2152's, corrected when the board is given, flagged exactly
// where its cell is, and every ratio to another model is a finite positive number.
void CheckRecommendation(const DesignResult& result, Layer layer) {
    const Recommendation recommendation = RecommendationFor(result, layer);
    const DesignCell& cell = result.boardCorrection ? result.boardCorrection->cell(layer)
                                                    : result.cell(TraceModel::Ipc2152, layer);
    Require(recommendation.answer == AnswerOf(result.inputs.unknown, cell.point),
            "the recommended answer is IPC-2152's");
    Require(recommendation.exceeded == cell.exceeded, "the recommendation's limits are its cell's");
    for (const ModelComparison& other : recommendation.others) {
        Require(IsPositiveFinite(other.ratio), "a model's ratio to the recommendation is finite");
    }
}

// A design cell holds positive finite quantities and finite figures.
void CheckCell(const DesignCell& cell, const DesignInputs& inputs) {
    Require(IsPositiveFinite(cell.point.current) && IsPositiveFinite(cell.point.widthMils) &&
                IsPositiveFinite(cell.point.thicknessMils) && IsPositiveFinite(cell.point.rise),
            "a design cell's quantities are positive and finite");
    const ConductorFigures& figures = cell.figures;
    Require(std::isfinite(figures.temperature) && std::isfinite(figures.density),
            "a design cell's temperature and density are finite");
    for (const auto& figure : {figures.resistance, figures.drop, figures.loss}) {
        Require(figure.has_value() == inputs.lengthMils.has_value(),
                "resistance, drop and loss come with a length");
        Require(!figure || (std::isfinite(*figure) && *figure >= 0),
                "resistance, drop and loss are finite");
        if (figure) {
            CheckFormatted(*figure);
        }
    }
    Require(figures.aboveBoardLimit == (figures.temperature > kBoardTemperatureLimit),
            "a conductor is flagged exactly when hotter than the board takes");
    CheckFormatted(cell.point.widthMils);
}

// Every cell of a computed design, the ones corrected for the board among them, holds
// positive finite quantities and finite figures; the corrected cells come exactly with a
// board condition.
void CheckDesign(const DesignTexts& texts) {
    for (const Unknown unknown : {Unknown::Width, Unknown::Current, Unknown::Rise}) {
        const auto inputs = ReadDesignInputs(unknown, texts);
        if (!std::holds_alternative<DesignInputs>(inputs)) {
            continue;
        }
        const auto outcome = ComputeDesign(std::get<DesignInputs>(inputs));
        if (const auto* failure = std::get_if<DesignFailure>(&outcome)) {
            Require(failure->problem == InputProblem::OutOfReach,
                    "a design fails on its inputs only when reading them");
            continue;
        }
        const auto& result = std::get<DesignResult>(outcome);
        for (const TraceModel model : kTraceModels) {
            for (const Layer layer : kTraceLayers) {
                CheckCell(result.cell(model, layer), result.inputs);
            }
        }
        Require(result.boardCorrection.has_value() == result.inputs.board.has_value(),
                "a design is corrected for the board exactly when a condition is given");
        if (result.boardCorrection) {
            for (const Layer layer : kTraceLayers) {
                CheckCell(result.boardCorrection->cell(layer), result.inputs);
            }
        }
        for (const Layer layer : kTraceLayers) {
            CheckRecommendation(result, layer);
        }
    }
}

// A board condition read is positive and finite, and its factor too, the plane's at most 1
// and the material's above a tenth; a failure says why and quotes a piece of the text, and
// only a conductivity lies beyond the chart.
void CheckBoard(const BoardTexts& texts, std::string_view text) {
    const auto outcome = ReadBoardConditions(texts);
    if (const auto* failure = std::get_if<BoardFailure>(&outcome)) {
        Require((failure->problem == InputProblem::Unreadable) ==
                    (failure->conversion.problem != ConversionProblem::None),
                "only an unreadable condition says what was not understood");
        Require(text.find(failure->conversion.unread) != std::string::npos,
                "the part of a condition not understood is a piece of the text as typed");
        Require(failure->problem != InputProblem::BeyondModel ||
                    failure->field == BoardField::Conductivity,
                "only a conductivity lies beyond the chart");
        return;
    }
    const auto& conditions = std::get<std::optional<BoardConditions>>(outcome);
    if (!conditions) {
        return;
    }
    for (const auto& value :
         {conditions->thicknessMils, conditions->planeDistanceMils, conditions->conductivity}) {
        Require(!value || IsPositiveFinite(*value), "a board condition is positive and finite");
    }
    const BoardFactors factors = FactorsOf(*conditions);
    for (const BoardField field :
         {BoardField::Thickness, BoardField::PlaneDistance, BoardField::Conductivity}) {
        Require(IsPositiveFinite(factors.of(field).value), "a factor is positive and finite");
    }
    Require(factors.plane.value <= 1, "a plane never makes a trace wider");
    Require(factors.material.value > 0.1, "the material factor stays above a tenth");
    Require(IsPositiveFinite(factors.product()), "the factors' product is positive and finite");
}

// The solvers with any doubles at all: an answer is a normal positive double.
void CheckSolvers(const TracePoint& given) {
    for (const TraceModel model : kTraceModels) {
        for (const Layer layer : kTraceLayers) {
            for (const Unknown unknown : {Unknown::Width, Unknown::Current, Unknown::Rise}) {
                const auto answer = SolveFor(model, layer, unknown, given);
                Require(!answer || (std::isnormal(*answer) && *answer > 0),
                        "a solver's answer is a normal positive double");
            }
        }
    }
}

// The fields of a window are the text's lines, in the window's order; missing ones take the
// window's defaults.
template <std::size_t Count>
std::array<std::string, Count> Fields(std::string_view text,
                                      std::array<std::string, Count> fields) {
    for (std::string& field : fields) {
        if (text.empty()) {
            break;
        }
        const auto end = text.find(kFieldSeparator);
        field = std::string(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return fields;
}

// The board conditions follow the window's six fields, none given unless the text says.
DesignTexts DesignFields(std::string_view text) {
    const auto fields = Fields<9>(text, {"1", "1oz", "10", "10", "", "25", "", "", ""});
    return {fields[0],
            fields[1],
            fields[2],
            fields[3],
            fields[4],
            fields[5],
            {fields[6], fields[7], fields[8]}};
}

// A computed via holds finite figures, a whole number of vias at least 1 that together
// carry the current, and each via's share; a failure after reading is out of reach only.
void CheckVias(std::string_view text) {
    const auto fields = Fields<6>(text, {"0.3mm", "25um", "1.6mm", "10", "25", "1"});
    const auto inputs =
        ReadViaInputs({fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]});
    if (std::holds_alternative<ViaFailure>(inputs)) {
        return;
    }
    const auto outcome = ComputeVias(std::get<ViaInputs>(inputs));
    if (const auto* failure = std::get_if<ViaFailure>(&outcome)) {
        Require(failure->problem == InputProblem::OutOfReach,
                "vias fail on their inputs only when reading them");
        return;
    }
    const auto& result = std::get<ViaResult>(outcome);
    for (const double figure : {result.areaSquareMils, result.areaSquareMillimetres,
                                result.resistance, result.thermalResistance}) {
        Require(IsPositiveFinite(figure), "a via's area and resistances are positive and finite");
        CheckFormatted(figure);
    }
    Require(std::isfinite(result.temperature), "a via's temperature is finite");
    for (const ViaRow& row : result.rows) {
        Require(IsPositiveFinite(row.currentPerVia), "a via's rating is positive and finite");
        Require(row.vias >= 1 && row.vias == std::floor(row.vias) && std::isfinite(row.vias),
                "the vias are a whole number, at least one");
        Require(row.vias * row.currentPerVia >= result.inputs.current * (1 - 1e-9),
                "the vias together carry the current");
        Require(row.sharedRise <= result.inputs.rise * (1 + 1e-9),
                "a via carrying its share warms no more than the rise");
        for (const double figure : {row.sharedCurrent, row.sharedRise, row.sharedResistance,
                                    row.dropPerVia, row.lossPerVia, row.totalLoss}) {
            Require(std::isfinite(figure) && figure >= 0, "a via's share and losses are finite");
            CheckFormatted(figure);
        }
    }
}

// Every way of solving a fusing trace gives positive finite quantities in both models; a
// failure after reading is out of reach only.
void CheckFusing(std::string_view text) {
    const auto fields = Fields<5>(text, {"0.1mm", "35um", "10ms", "10", "25"});
    for (const FusingUnknown unknown : kFusingUnknowns) {
        const auto inputs =
            ReadFusingInputs(unknown, {fields[0], fields[1], fields[2], fields[3], fields[4]});
        if (std::holds_alternative<FusingFailure>(inputs)) {
            continue;
        }
        const auto outcome = ComputeFusing(std::get<FusingInputs>(inputs));
        if (const auto* failure = std::get_if<FusingFailure>(&outcome)) {
            Require(failure->problem == InputProblem::OutOfReach,
                    "fusing fails on its inputs only when reading them");
            continue;
        }
        const auto& result = std::get<FusingResult>(outcome);
        Require(std::isfinite(result.adiabaticLimit) && result.adiabaticLimit >= 0,
                "the adiabatic limit is finite");
        for (const FusingModel model : kFusingModels) {
            const FusingCell& cell = result.cell(model);
            for (const double quantity : {cell.point.current, cell.point.seconds,
                                          cell.point.widthMils, cell.point.thicknessMils}) {
                Require(IsPositiveFinite(quantity), "a fusing cell's quantities are positive");
                CheckFormatted(quantity);
            }
            Require(cell.beyondAdiabatic == (cell.point.seconds > result.adiabaticLimit),
                    "a pulse is flagged exactly when longer than the adiabatic limit");
        }
    }
}

// The fusing solvers with any doubles at all: an answer is a normal positive double.
void CheckFusingSolvers(const FusingPoint& given, double ambient) {
    for (const FusingModel model : kFusingModels) {
        for (const FusingUnknown unknown : kFusingUnknowns) {
            const auto answer = SolveFusing(model, unknown, given, ambient);
            Require(!answer || (std::isnormal(*answer) && *answer > 0),
                    "a fusing solver's answer is a normal positive double");
        }
    }
}

} // namespace
} // namespace tracecurrent

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tracecurrent;

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string utf16Text = Utf16ToUtf8(data, size);
    CheckParse(text);
    CheckParse(utf16Text);
    CheckSize(text);
    CheckSize(utf16Text);
    CheckQuantity(text);
    CheckQuantity(utf16Text);
    CheckDesign(DesignFields(text));
    const std::string whole(text);
    CheckBoard({whole, "", ""}, text);
    CheckBoard({"", whole, ""}, text);
    CheckBoard({"", "", whole}, text);
    CheckVias(text);
    CheckFusing(text);

    const auto split = text.find(kFieldSeparator);
    if (split == std::string_view::npos) {
        CheckCompute(text, text);
    } else {
        CheckCompute(text.substr(0, split), text.substr(split + 1));
    }

    // Any finite double can end up on screen, including ones no text reaches first.
    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        if (std::isfinite(raw)) {
            CheckShown(raw);
        }
        CheckFormatted(raw);
    }
    if (size >= 4 * sizeof(double)) {
        std::array<double, 4> raw{};
        std::memcpy(raw.data(), data, sizeof raw);
        CheckSolvers({raw[0], raw[1], raw[2], raw[3]});
    }
    if (size >= 5 * sizeof(double)) {
        std::array<double, 5> raw{};
        std::memcpy(raw.data(), data, sizeof raw);
        CheckFusingSolvers({raw[0], raw[1], raw[2], raw[3]}, raw[4]);
    }
    return 0;
}
