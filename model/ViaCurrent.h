#pragma once

#include "CalcFailure.h"
#include "Choices.h"
#include "InputProblem.h"
#include "TraceModels.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tracecurrent {

// The via window's fields, in the order they are read.
enum class ViaField { Hole, Plating, Length, Rise, Ambient, Current };

inline constexpr std::array kViaFields = {ViaField::Hole, ViaField::Plating, ViaField::Length,
                                          ViaField::Rise, ViaField::Ambient, ViaField::Current};

// The texts of the fields as typed.
struct ViaTexts {
    std::string hole;    // finished hole diameter
    std::string plating; // copper plated on the barrel wall
    std::string length;  // the board's thickness, which the barrel spans
    std::string rise;
    std::string ambient;
    std::string current; // the current the vias are to carry together
};

// What the texts say, in mil, ℃ and A.
struct ViaInputs {
    double holeMils = 0;
    double platingMils = 0;
    double lengthMils = 0;
    double rise = 0;
    double ambient = 0;
    double current = 0;
};

struct ViaFailure {
    InputProblem problem;
    ViaField field = ViaField::Hole; // for the problems of an input
    ConversionError conversion = {}; // for Unreadable

    friend bool operator==(const ViaFailure&, const ViaFailure&) = default;
};

// One field's text, read and checked as ReadViaInputs checks it: a size in mil, a rise, an
// ambient in ℃ or a current in A.
std::variant<double, ViaFailure> ReadViaField(ViaField field, std::string_view text);

// Every field, the first failure told.
std::variant<ViaInputs, ViaFailure> ReadViaInputs(const ViaTexts& texts);

// Why a typed count of vias is refused.
struct ViaCountFailure {
    InputProblem problem;
    ConversionError conversion = {}; // for Unreadable

    friend bool operator==(const ViaCountFailure&, const ViaCountFailure&) = default;
};

// A count of vias as typed: a whole number from 1 to kLargestCount, the most vias
// ComputeVias gives, read as ReadCount reads it.
std::variant<double, ViaCountFailure> ReadViaCount(std::string_view text);

// IPC-2221's external and internal conductor coefficients, applied to the barrel.
inline constexpr std::array kViaRatings = {Layer::Outer, Layer::Inner};

// Where the IPC-2221 chart fit, read for a barrel, can be trusted.
inline constexpr double kViaMinPlatingMils = 10 / 25.4;  // 10 µm
inline constexpr double kViaMaxPlatingMils = 100 / 25.4; // 100 µm
inline constexpr double kViaMinRise = 10;                // ℃
inline constexpr double kViaMaxRise = 100;               // ℃

// CurrentAbove: one via's rating beyond the chart's current, 35 A by the outer coefficient and
// 17.5 A by the inner one (the same chart read at half the current).
enum class ViaLimit {
    PlatingBelow,
    PlatingAbove,
    HoleBelowPlating,
    RiseBelow,
    RiseAbove,
    CurrentAbove
};

// How hot a conductor runs: above kBoardTemperatureLimit the board, not the copper, gives out
// first; at kCopperMeltingPoint the copper itself melts.
enum class ConductorHeat { WithinBoardLimit, AboveBoardLimit, Melting };

ConductorHeat HeatAt(double temperature);

// The vias one coefficient asks for, and what each of them does carrying its share. A via
// carrying less than its rating warms less than the rise: by the same coefficient, its share
// raises it by ΔT = (I / (k·A^0.725))^(1/0.44), and its drop and loss are taken at that.
struct ViaRow {
    Layer rating = Layer::Outer;
    double currentPerVia = 0;     // A: the most one via carries at the rise
    double vias = 0;              // a whole number, at least 1
    double sharedCurrent = 0;     // A through each via: the current over the vias
    double sharedRise = 0;        // ℃: what the share alone raises a via by
    double sharedTemperature = 0; // ℃: ambient plus sharedRise
    ConductorHeat sharedHeat = ConductorHeat::WithinBoardLimit;
    double sharedResistance = 0; // Ω per via at sharedTemperature
    double dropPerVia = 0;       // V across each via
    double lossPerVia = 0;       // W in each via
    double totalLoss = 0;        // W in all the vias
    // The limits of the rating this row lies beyond: the inputs' and its own current's.
    std::vector<ViaLimit> exceeded;
};

struct ViaResult {
    ViaInputs inputs;
    double areaSquareMils = 0;
    double areaSquareMillimetres = 0;
    double temperature = 0; // ℃: ambient plus rise
    ConductorHeat heat = ConductorHeat::WithinBoardLimit;
    double resistance = 0;        // Ω per via at `temperature`
    double thermalResistance = 0; // K/W along one barrel
    std::array<ViaRow, kViaRatings.size()> rows;
    std::vector<ViaLimit> exceeded; // the limits the inputs lie beyond, for both rows
};

// The count to design with is the inner coefficient's, the conservative one: a via's
// temperature is set mostly by the traces it joins, not by its own barrel, so the rating of
// a barrel on its own is not to be leaned on.
inline constexpr Layer kRecommendedViaRating = Layer::Inner;

const ViaRow& RecommendedRow(const ViaResult& result);

// The most one via may carry by `rating` inside IPC-2221's chart, in A.
double ViaChartMaxCurrent(Layer rating);

// The plated ring between the hole's radius and that radius plus the plating: π·(d + t)·t.
double BarrelAreaSquareMils(double holeMils, double platingMils);

// ⌈current / perVia⌉, taken from a ratio at most 4 units in the last place above a whole
// number as that number, the rounding of the division and of its operands: 5 A over 2.5 A
// per via is 2 vias, never 3. A whole-number ratio is its own count however large.
double ViasNeeded(double current, double perVia);

// The limits of IPC-2221's chart the inputs lie beyond: the plating's, the hole's against the
// plating, and the rise's, in the order of ViaLimit. CurrentAbove is a rating's, not the
// inputs'.
std::vector<ViaLimit> ViaLimitsOf(const ViaInputs& inputs);

// A row for `vias` vias in parallel, however many they are: the most one via of the inputs
// carries by `rating` at the inputs' rise, and what each does carrying its share of the
// inputs' current. Its `exceeded` is left empty, the limits that matter being the caller's to
// choose. Nothing when a figure lies beyond the doubles or the resistance rounds to zero; `vias`
// must be positive.
std::optional<ViaRow> ShareAmongVias(Layer rating, const ViaInputs& inputs, double vias);

// What a via of the inputs carries by each coefficient, and the vias the current needs. Fails
// as a whole when a figure lies beyond the doubles or the count beyond whole numbers held.
std::variant<ViaResult, ViaFailure> ComputeVias(const ViaInputs& inputs);

} // namespace tracecurrent
