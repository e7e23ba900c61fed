#include "Overload.h"
#include "ConductorFigures.h"
#include "FusingCurrent.h"
#include "PulseTrain.h"
#include "TraceHeating.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <variant>

namespace tracecurrent {
namespace {

constexpr double kOunceMils = 35 / 25.4;

HeatedTrace Trace(Layer layer, double widthMils, double thicknessMils = kOunceMils,
                  std::optional<BoardConditions> board = std::nullopt) {
    return {layer, widthMils, thicknessMils, 25, board};
}

// The copper alone, all the heat kept, its resistance growing with it:
// 1 + α·(Ta + θ − 20) = (1 + α·(Ta − 20))·exp(α·J²·ρ20·t/(ρc)).
double CopperOnlyRise(const HeatedTrace& trace, double current, double seconds) {
    const double metres = 25.4e-6;
    const double area = trace.widthMils * trace.thicknessMils * metres * metres;
    const double density = current / area;
    const double rate = kCopperTemperatureCoefficient * density * density * kCopperResistivityAt20 /
                        (kCopperDensity * kCopperSpecificHeat);
    const double atAmbient = 1 + kCopperTemperatureCoefficient * (trace.ambient - 20);
    return atAmbient * std::expm1(rate * seconds) / kCopperTemperatureCoefficient;
}

// A three-dimensional finite-element model of a long 20 mil, 1 oz outer trace on FR-4,
// calibrated so that its steady state is IPC-2152's, under a 5 A step from 25 ℃.
TEST(OverloadReference, FollowsTheFiniteElementModelWithinFifteenPerCent) {
    const HeatedTrace trace = Trace(Layer::Outer, 20);
    const HeatingRun run = RunHeating(trace, 5, 100);
    EXPECT_NEAR(*RiseAt(run, 0.1), 12.9, 12.9 * 0.15);
    EXPECT_NEAR(*RiseAt(run, 10), 60.7, 60.7 * 0.15);
    ASSERT_TRUE(run.steadyRise);
    EXPECT_NEAR(*run.steadyRise, 124.6, 0.05);
}

TEST(OverloadReference, RefiningTheGridMovesTheRiseByLessThanOnePerCent) {
    const HeatedTrace trace = Trace(Layer::Outer, 20);
    const HeatingRun coarse = RunHeating(trace, 5, 100);
    HeatingGrid fine;
    fine.cellsPerDecade *= 3;
    fine.stepsPerDecade *= 4;
    fine.firstCellMetres /= 3;
    const HeatingRun refined = RunHeating(trace, 5, 100, std::nullopt, fine);
    for (const double seconds : {1e-4, 0.1, 10.0}) {
        EXPECT_NEAR(*RiseAt(coarse, seconds), *RiseAt(refined, seconds),
                    0.01 * *RiseAt(refined, seconds))
            << seconds << " s";
    }
}

struct LongCase {
    const char* name;
    HeatedTrace trace;
    double current;
};

void PrintTo(const LongCase& c, std::ostream* os) {
    *os << c.name;
}

class LongLimit : public testing::TestWithParam<LongCase> {};

// Held long enough, the rise is IPC-2152's steady rise of the trace on its layer, with the
// board's corrections when given.
TEST_P(LongLimit, IsIpc2152sSteadyRise) {
    const LongCase& c = GetParam();
    const auto ipc = Ipc2152SteadyRise(c.trace, c.current);
    ASSERT_TRUE(ipc);
    const HeatingRun run = RunHeating(c.trace, c.current, 1e6);
    ASSERT_TRUE(run.steadyRise);
    EXPECT_NEAR(*run.steadyRise, *ipc, *ipc * 1e-9);
    EXPECT_NEAR(run.samples.back().rise, *ipc, *ipc * 1e-6);
    EXPECT_GT(run.surfaceLoss, 1);
    EXPECT_LT(run.surfaceLoss, 300);
}

const BoardConditions kRealBoard{62, 8, 0.2};

INSTANTIATE_TEST_SUITE_P(
    Cases, LongLimit,
    testing::Values(
        LongCase{"outer_20mil_5A", Trace(Layer::Outer, 20), 5},
        LongCase{"inner_20mil_5A", Trace(Layer::Inner, 20), 5},
        LongCase{"outer_100mil_2oz_8A", Trace(Layer::Outer, 100, 2 * kOunceMils), 8},
        LongCase{"inner_250mil_half_oz_6A", Trace(Layer::Inner, 250, kOunceMils / 2), 6},
        LongCase{"outer_board_plane", Trace(Layer::Outer, 100, kOunceMils, kRealBoard), 5},
        LongCase{"inner_board_plane", Trace(Layer::Inner, 100, kOunceMils, kRealBoard), 5},
        LongCase{"outer_thin_board",
                 Trace(Layer::Outer, 40, kOunceMils, BoardConditions{31, {}, {}}), 4}),
    [](const testing::TestParamInfo<LongCase>& info) { return info.param.name; });

// Within a microsecond the board has taken up almost nothing: the copper heats alone.
TEST(OverloadShortLimit, IsCopperOnlyHeatingWithinAMicrosecond) {
    for (const Layer layer : {Layer::Outer, Layer::Inner}) {
        for (const double current : {5.0, 100.0, 400.0}) {
            const HeatedTrace trace = Trace(layer, 20);
            const double rise = *RiseAt(RunHeating(trace, current, 1e-6), 1e-6);
            const double alone = CopperOnlyRise(trace, current, 1e-6);
            EXPECT_LT(rise, alone);
            EXPECT_NEAR(rise, alone, 0.02 * alone) << current << " A";
        }
    }
}

// A current that melts the copper within tens of microseconds melts it as 熔断电流's energy
// balance says, where that model holds.
TEST(OverloadShortLimit, MeltsWhenTheFusingWindowsEnergyBalanceSays) {
    const HeatedTrace trace = Trace(Layer::Outer, 20);
    for (const double current : {1000.0, 2000.0}) {
        const HeatingRun run = RunHeating(trace, current, 1);
        ASSERT_TRUE(run.meltedAt);
        const auto fusing = SolveFusing(FusingModel::EnergyBalance, FusingUnknown::Time,
                                        {current, 0, 20, kOunceMils}, 25);
        EXPECT_NEAR(*run.meltedAt, *fusing, 0.03 * *fusing) << current << " A";
        for (const RiseSample& sample : run.samples) {
            EXPECT_LE(sample.rise, kCopperMeltingPoint - 25);
        }
    }
}

// What the current puts in is what copper and board hold plus what the faces give off,
// melting or not.
TEST(OverloadEnergy, BalancesOverARun) {
    const HeatedTrace trace = Trace(Layer::Inner, 30);
    for (const double current : {3.0, 400.0}) {
        const HeatingRun run = RunHeating(trace, current, 600);
        EXPECT_GT(run.heatIn, 0);
        EXPECT_NEAR(run.heatIn, run.heatStored + run.heatLost, 1e-9 * run.heatIn) << current;
    }
    // Settled, the faces give off all that comes in.
    const HeatingRun settled = RunHeating(trace, 3, 1e6);
    const double lastStep = settled.samples.back().seconds - settled.samples.rbegin()[1].seconds;
    EXPECT_LT(settled.heatStored, 1e-3 * settled.heatIn);
    EXPECT_GT(lastStep, 0);
}

TEST(OverloadMonotone, RisesWithTimeAndWithCurrent) {
    for (const Layer layer : {Layer::Outer, Layer::Inner}) {
        const HeatedTrace trace = Trace(layer, 40);
        double previous = 0;
        for (const double current : {1.0, 3.0, 6.0, 12.0, 18.0}) {
            const HeatingRun run = RunHeating(trace, current, 3600);
            // Settled, it stays within rounding of its steady rise.
            for (std::size_t i = 1; i < run.samples.size(); ++i) {
                EXPECT_GE(run.samples[i].rise, run.samples[i - 1].rise * (1 - 1e-9));
            }
            for (const double seconds : {1e-5, 0.01, 1.0, 100.0}) {
                const auto rise = RiseAt(run, seconds);
                ASSERT_TRUE(rise);
                EXPECT_GT(*rise, 0);
            }
            const double at = *RiseAt(run, 10);
            EXPECT_GT(at, previous) << current << " A";
            previous = at;
        }
    }
}

// A train much faster than the board settles close to the RMS current's steady rise, a
// little above it; one much slower peaks as a single on-time does.
TEST(OverloadTrain, LiesBetweenItsTwoLimits) {
    const HeatedTrace trace = Trace(Layer::Outer, 40);
    const SettledTrain fast = SettleTrain(trace, {10, 0.3e-3, 1e-3});
    ASSERT_TRUE(fast.peakRise && fast.rmsSteadyRise);
    EXPECT_GT(*fast.peakRise, *fast.rmsSteadyRise);
    EXPECT_NEAR(*fast.peakRise, *fast.rmsSteadyRise, 0.01 * *fast.rmsSteadyRise);

    const SettledTrain slow = SettleTrain(trace, {10, 0.1, 3600});
    const double single = *RiseAt(RunHeating(trace, 10, 0.1), 0.1);
    ASSERT_TRUE(slow.peakRise);
    EXPECT_NEAR(*slow.peakRise, single, 0.02 * single);

    const SettledTrain between = SettleTrain(trace, {10, 0.3, 1});
    ASSERT_TRUE(between.peakRise);
    EXPECT_GT(*between.peakRise, *fast.peakRise);
    EXPECT_LT(*between.peakRise, *RunHeating(trace, 10, 1e5).steadyRise);
    EXPECT_LT(between.troughRise, *fast.rmsSteadyRise);
}

// At a fixed peak, a fast train's peak falls with the duty as IPC-2152's rise at its RMS
// current does, linearly on an outer layer, whose rise goes with the current squared.
TEST(OverloadTrain, FastPeakFallsLinearlyWithTheDuty) {
    const HeatedTrace trace = Trace(Layer::Outer, 40);
    const double full = *SettleTrain(trace, {8, 1e-3, 1e-3}).peakRise;
    for (const double duty : {0.2, 0.5, 0.8}) {
        const double peak = *SettleTrain(trace, {8, duty * 1e-3, 1e-3}).peakRise;
        EXPECT_NEAR(peak, duty * full, 0.02 * duty * full) << duty;
    }
}

TEST(OverloadTrain, ReachesItsRiseWhenItsPeakFirstDoes) {
    const HeatedTrace trace = Trace(Layer::Outer, 40);
    const PulseTrain train{10, 0.3, 1};
    const SettledTrain settled = SettleTrain(trace, train);
    const double rise = 0.9 * *settled.peakRise;
    const auto reached = TrainTimeToReach(trace, train, settled.calibrationCurrent, rise, 1e6);
    ASSERT_TRUE(reached);
    // The peaks grow towards the settled one, so the rise is reached in an on-time, after
    // the first pulse and before the train has settled.
    const double inPeriod = std::fmod(*reached, train.periodSeconds);
    EXPECT_LE(inPeriod, train.onSeconds * (1 + 1e-9));
    EXPECT_GT(*reached, train.periodSeconds);
    EXPECT_FALSE(
        TrainTimeToReach(trace, train, settled.calibrationCurrent, 1.01 * *settled.peakRise, 1e6));
}

// 耐受时间 at 耐受电流 gives back the time, and the rise after that time is the allowed one.
TEST(OverloadDirections, AgreeWithEachOther) {
    for (const Layer layer : {Layer::Outer, Layer::Inner}) {
        const HeatedTrace trace = Trace(layer, 40);
        for (const double seconds : {1e-5, 0.01, 2.0, 300.0}) {
            const double current = WithstandCurrent(trace, seconds, 20);
            const auto back = WithstandSeconds(trace, current, 20);
            ASSERT_TRUE(back);
            EXPECT_NEAR(*back, seconds, 1e-6 * seconds);
            const HeatingRun run = RunHeating(trace, current, seconds);
            EXPECT_NEAR(*RiseAt(run, seconds), 20, 20 * 1e-6);
        }
        // A current whose steady rise stays within the allowed one never reaches it.
        const double steady = WithstandCurrent(trace, 3600, 20);
        EXPECT_TRUE(WithstandSeconds(trace, steady, 20));
        EXPECT_FALSE(WithstandSeconds(trace, 0.98 * steady, 20));
    }
    const HeatedTrace trace = Trace(Layer::Outer, 40);
    const PulseTrain train{0, 0.3e-3, 1e-3};
    const double peak = TrainWithstandCurrent(trace, train, 20);
    const SettledTrain settled = SettleTrain(trace, {peak, 0.3e-3, 1e-3});
    ASSERT_TRUE(settled.peakRise);
    EXPECT_NEAR(*settled.peakRise, 20, 20 * 1e-6);
}

// A current whose steady rise would pass the melting point has no steady state: it melts
// the copper in time, said as such, and no figure lies past melting.
TEST(OverloadRunaway, MeltsInsteadOfSettling) {
    const HeatedTrace trace = Trace(Layer::Outer, 10);
    const HeatingRun run = RunHeating(trace, 15, 3600);
    EXPECT_FALSE(run.steadyRise);
    ASSERT_TRUE(run.meltedAt);
    EXPECT_TRUE(std::isfinite(*run.meltedAt));
    for (const RiseSample& sample : run.samples) {
        EXPECT_TRUE(std::isfinite(sample.rise));
        EXPECT_LE(sample.rise, kCopperMeltingPoint - 25);
    }
    EXPECT_FALSE(RiseAt(run, 3000));

    OverloadInputs inputs;
    inputs.mode = OverloadMode::Train;
    inputs.trace = trace;
    inputs.allowedRise = 20;
    inputs.train = {20, 0.8, 1};
    const auto outcome = ComputeOverload(inputs);
    ASSERT_TRUE(std::holds_alternative<OverloadFailure>(outcome));
    EXPECT_EQ(std::get<OverloadFailure>(outcome).problem, OverloadProblem::NoSettling);
}

OverloadTexts Texts() {
    return {"40", "1oz", "25", "20", "20A", "2s", "10", "1ms", "30%"};
}

struct ReadCase {
    const char* name;
    OverloadMode mode;
    void (*edit)(OverloadTexts&);
    OverloadFailure expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class BadInput : public testing::TestWithParam<ReadCase> {};

TEST_P(BadInput, IsNamed) {
    const ReadCase& c = GetParam();
    OverloadTexts texts = Texts();
    c.edit(texts);
    const auto read = ReadOverloadInputs(c.mode, Layer::Outer, texts);
    ASSERT_TRUE(std::holds_alternative<OverloadFailure>(read));
    const auto& failure = std::get<OverloadFailure>(read);
    EXPECT_EQ(failure.problem, c.expected.problem);
    EXPECT_EQ(failure.field, c.expected.field);
    if (c.expected.problem == OverloadProblem::Input) {
        EXPECT_EQ(failure.input, c.expected.input);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadInput,
    testing::Values(
        ReadCase{"zero_time",
                 OverloadMode::Single,
                 [](OverloadTexts& t) { t.duration = "0"; },
                 {OverloadProblem::Input, InputProblem::NotPositive, OverloadField::Duration}},
        ReadCase{"beyond_an_hour",
                 OverloadMode::Single,
                 [](OverloadTexts& t) { t.duration = "3601s"; },
                 {OverloadProblem::BeyondAnHour, {}, OverloadField::Duration}},
        ReadCase{"unreadable_current",
                 OverloadMode::Single,
                 [](OverloadTexts& t) { t.current = "20kg"; },
                 {OverloadProblem::Input, InputProblem::Unreadable, OverloadField::Current}},
        ReadCase{"on_longer_than_period",
                 OverloadMode::Train,
                 [](OverloadTexts& t) { t.period = "0.5ms"; },
                 {OverloadProblem::OnTimeBeyondPeriod, {}, OverloadField::OnTime}},
        ReadCase{"duty_zero",
                 OverloadMode::Train,
                 [](OverloadTexts& t) { t.period = "0%"; },
                 {OverloadProblem::DutyOutOfRange, {}, OverloadField::Period}},
        ReadCase{"duty_above_one",
                 OverloadMode::Train,
                 [](OverloadTexts& t) { t.period = "150％"; },
                 {OverloadProblem::DutyOutOfRange, {}, OverloadField::Period}},
        ReadCase{"period_beyond_an_hour",
                 OverloadMode::Train,
                 [](OverloadTexts& t) {
                     t.onTime = "3000s";
                     t.period = "50%";
                 },
                 {OverloadProblem::BeyondAnHour, {}, OverloadField::Period}},
        ReadCase{"allowed_past_melting",
                 OverloadMode::Single,
                 [](OverloadTexts& t) { t.allowedRise = "1100"; },
                 {OverloadProblem::AllowedPastMelting, {}, OverloadField::AllowedRise}},
        ReadCase{"ambient_in_kelvin",
                 OverloadMode::Single,
                 [](OverloadTexts& t) { t.ambient = "298K"; },
                 {OverloadProblem::Input, InputProblem::Unreadable, OverloadField::Ambient}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

TEST(OverloadInput, ReadsTimesCurrentsAndADuty) {
    OverloadTexts texts = Texts();
    texts.onTime = "10us";
    const auto read = ReadOverloadInputs(OverloadMode::Train, Layer::Inner, texts);
    ASSERT_TRUE(std::holds_alternative<OverloadInputs>(read));
    const auto& inputs = std::get<OverloadInputs>(read);
    EXPECT_EQ(inputs.trace.layer, Layer::Inner);
    EXPECT_DOUBLE_EQ(inputs.train.onSeconds, 10e-6);
    EXPECT_NEAR(inputs.train.periodSeconds, 10e-6 / 0.3, 1e-18);
    EXPECT_DOUBLE_EQ(inputs.train.peakCurrent, 10);
    texts.period = "500ms";
    const auto period = ReadOverloadInputs(OverloadMode::Train, Layer::Inner, texts);
    EXPECT_DOUBLE_EQ(std::get<OverloadInputs>(period).train.periodSeconds, 0.5);
    // A field of the other mode is not read.
    texts.current = "abc";
    EXPECT_TRUE(std::holds_alternative<OverloadInputs>(
        ReadOverloadInputs(OverloadMode::Train, Layer::Inner, texts)));
}

// 20 A for 2 s on 40 mil of 1 oz outer copper: the rise, the time and the current agree.
TEST(OverloadResultTest, TwentyAmperesForTwoSecondsAgree) {
    const auto read = ReadOverloadInputs(OverloadMode::Single, Layer::Outer, Texts());
    const auto outcome = ComputeOverload(std::get<OverloadInputs>(read));
    ASSERT_TRUE(std::holds_alternative<OverloadResult>(outcome));
    const auto& result = std::get<OverloadResult>(outcome);
    ASSERT_TRUE(result.riseAtEnd && result.withstandSeconds);
    EXPECT_GT(*result.riseAtEnd, 20);
    EXPECT_LT(*result.withstandSeconds, 2);
    EXPECT_LT(result.withstandCurrent, 20);
    EXPECT_GT(result.withstandCurrent, result.withstand.steadyCurrent);
    EXPECT_FALSE(result.meltedAt);
    // The withstand curve runs from a microsecond down towards IPC-2152's steady current.
    ASSERT_FALSE(result.withstand.allowed.empty());
    EXPECT_NEAR(result.withstand.allowed.front().seconds, kOverloadShortestSeconds,
                0.05 * kOverloadShortestSeconds);
    for (std::size_t i = 1; i < result.withstand.allowed.size(); ++i) {
        EXPECT_GT(result.withstand.allowed[i].seconds, result.withstand.allowed[i - 1].seconds);
        EXPECT_LT(result.withstand.allowed[i].current, result.withstand.allowed[i - 1].current);
    }
    EXPECT_NEAR(result.withstand.allowed.back().current, result.withstand.steadyCurrent,
                0.01 * result.withstand.steadyCurrent);
    // Below the melting curve, which it approaches at the short end.
    const double melting = result.withstand.melting.front().current;
    EXPECT_LT(result.withstand.allowed.front().current, melting);
}

} // namespace
} // namespace tracecurrent
