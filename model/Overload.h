#pragma once

#include "BoardConditions.h"
#include "CalcFailure.h"
#include "InputProblem.h"
#include "PulseTrain.h"
#include "TraceHeating.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tracecurrent {

// How the current flows: once for a time, or in a train of pulses repeated until it settles.
enum class OverloadMode { Single, Train };

// The overload window's fields, in the order they are read.
enum class OverloadField {
    Width,
    Thickness,
    Ambient,
    AllowedRise,
    Current,
    Duration,
    PeakCurrent,
    OnTime,
    Period,
};

inline constexpr std::array kOverloadTraceFields = {OverloadField::Width, OverloadField::Thickness,
                                                    OverloadField::Ambient,
                                                    OverloadField::AllowedRise};
inline constexpr std::array kOverloadSingleFields = {OverloadField::Current,
                                                     OverloadField::Duration};
inline constexpr std::array kOverloadTrainFields = {OverloadField::PeakCurrent,
                                                    OverloadField::OnTime, OverloadField::Period};

// The texts as typed. The period also takes a duty ("30%"), the share of each period the
// current is on; empty board conditions are IPC-2152's base board.
struct OverloadTexts {
    std::string width;
    std::string thickness;
    std::string ambient;
    std::string allowedRise;
    std::string current;
    std::string duration;
    std::string peakCurrent;
    std::string onTime;
    std::string period;
    BoardTexts board = {};
};

struct OverloadInputs {
    OverloadMode mode = OverloadMode::Single;
    HeatedTrace trace;
    double allowedRise = 0; // ℃
    double current = 0;     // A, once
    double seconds = 0;     // for as long
    PulseTrain train;
};

// The longest time the window takes: an hour, by which any trace has long settled.
inline constexpr double kOverloadLongestSeconds = 3600;
// The times the charts span.
inline constexpr double kOverloadShortestSeconds = 1e-6;

enum class OverloadProblem {
    Input,              // see `input`
    BeyondAnHour,       // a time longer than kOverloadLongestSeconds
    OnTimeBeyondPeriod, // the current would be on longer than a period
    DutyOutOfRange,     // a duty of 0 or less, or more than 100 %
    AllowedPastMelting, // the ambient plus the allowed rise reaches copper's melting point
    NoSettling,         // the RMS current of a train has no steady state short of melting
};

struct OverloadFailure {
    OverloadProblem problem = OverloadProblem::Input;
    InputProblem input = InputProblem::Unreadable; // for Input
    OverloadField field = OverloadField::Width;
    ConversionError conversion = {}; // for Unreadable

    friend bool operator==(const OverloadFailure&, const OverloadFailure&) = default;
};

// One field's text, read and checked as ReadOverloadInputs checks it: a size in mil, an
// ambient in ℃, a rise in ℃ or K, a current in A, a time in seconds (up to an hour); the
// period also as a duty, whose value is then the share, above 0 and at most 1.
std::variant<double, OverloadFailure> ReadOverloadField(OverloadField field, std::string_view text);

// Whether the period's text is a duty: a number with a per cent sign, "30%" or "30％".
bool IsDutyText(std::string_view text);

// The fields of the trace, of the mode's current, then the board's, telling the first failure
// (a board condition's as a BoardFailure); then how they agree with each other.
std::variant<OverloadInputs, OverloadFailure, BoardFailure>
ReadOverloadInputs(OverloadMode mode, Layer layer, const OverloadTexts& texts);

// What the trace bears at `current` within `allowedRise`: how long it may flow, nothing when
// its steady rise stays within it. And the largest current that may flow for `seconds`.
std::optional<double> WithstandSeconds(const HeatedTrace& trace, double current, double allowedRise,
                                       const HeatingGrid& grid = {});
double WithstandCurrent(const HeatedTrace& trace, double seconds, double allowedRise,
                        const HeatingGrid& grid = {});
// The largest peak current of a train of this on-time and period whose settled peak stays
// within `allowedRise`.
double TrainWithstandCurrent(const HeatedTrace& trace, const PulseTrain& train, double allowedRise,
                             const HeatingGrid& grid = {});

// A point of the withstand chart: the current that may flow for `seconds`.
struct WithstandPoint {
    double seconds = 0;
    double current = 0; // A
};

// The trace's time-current curves, from kOverloadShortestSeconds to an hour.
struct WithstandCurves {
    std::vector<WithstandPoint> allowed; // this model's, reaching the allowed rise
    // The copper-only energy balance of 熔断电流, out to ten times its adiabatic limit: far
    // beyond it the board takes up more and more of the heat, and it no longer speaks.
    std::vector<WithstandPoint> melting;
    double adiabaticLimit = 0; // s
    double steadyCurrent = 0;  // IPC-2152's at the allowed rise: the asymptote
};

WithstandCurves WithstandCurvesOf(const HeatedTrace& trace, double allowedRise,
                                  const HeatingGrid& grid = {});

struct OverloadResult {
    OverloadInputs inputs;
    // Once: the rise when the current stops, nothing when the copper melts first, then when.
    std::optional<double> riseAtEnd;
    std::optional<double> meltedAt;
    // IPC-2152's steady rise at the current (once) or at the peak current (a train): nothing
    // where it would melt the copper, which then has no steady state.
    std::optional<double> steadyRise;
    SettledTrain settled; // a train's
    // How long the current (a train: the train) may flow within the allowed rise; nothing
    // when it never reaches it.
    std::optional<double> withstandSeconds;
    double withstandCurrent = 0; // A: for the time given (a train: its peak, settled)
    double surfaceLoss = 0;      // W/(m²·K), the faces' coefficient the model found
    // The rise against time from 1 µs to an hour of the current held (a train: its peak
    // current held, then its RMS current held).
    std::vector<RiseSample> rise;
    std::vector<RiseSample> rmsRise;
    WithstandCurves withstand;
};

// Everything the window shows. The withstand curves depend on the trace and the allowed rise
// alone: `known`, worked for the same, is taken as it is instead of worked again.
std::variant<OverloadResult, OverloadFailure>
ComputeOverload(const OverloadInputs& inputs, const HeatingGrid& grid = {},
                const std::optional<WithstandCurves>& known = std::nullopt);

} // namespace tracecurrent
