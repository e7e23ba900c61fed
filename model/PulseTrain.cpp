#include "PulseTrain.h"

#include <Eigen/Dense>

#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

namespace tracecurrent {
namespace {

using Eigen::MatrixXd;
using Eigen::VectorXd;

// The chain C·θ′ = −A·θ + p in φ = C^½·θ is φ′ = −S·φ + C^−½·p with S = C^−½·A·C^−½,
// symmetric and tridiagonal, whose modes S = U·Λ·Uᵀ give every phase of constant heating
// exactly: φ(τ) = U·e^(−Λτ)·Uᵀ·φ(0) + U·((1 − e^(−Λτ))/Λ)·Uᵀ·C^−½·p.
struct Modes {
    VectorXd rates;   // Λ, 1/s
    MatrixXd vectors; // U
};

Modes ModesOf(const ThermalChain& chain, double heatingPerKelvin) {
    const auto cells = static_cast<Eigen::Index>(chain.capacity.size());
    VectorXd diagonal(cells);
    VectorXd beside(cells - 1);
    for (Eigen::Index i = 0; i < cells; ++i) {
        const auto at = static_cast<std::size_t>(i);
        double sum = chain.surfaceLoss * chain.faceWidth[at];
        if (i > 0) {
            sum += chain.conductance[at - 1];
        }
        if (i + 1 < cells) {
            sum += chain.conductance[at];
            beside(i) =
                -chain.conductance[at] / std::sqrt(chain.capacity[at] * chain.capacity[at + 1]);
        }
        diagonal(i) = sum / chain.capacity[at];
    }
    diagonal(0) -= heatingPerKelvin / chain.capacity[0];
    Eigen::SelfAdjointEigenSolver<MatrixXd> solver;
    solver.computeFromTridiagonal(diagonal, beside, Eigen::ComputeEigenvectors);
    return {solver.eigenvalues(), solver.eigenvectors()};
}

// (1 − e^(−λτ))/λ, which is τ where λ vanishes and grows where the mode runs away.
double Accumulated(double rate, double tau) {
    return rate == 0 ? tau : -std::expm1(-rate * tau) / rate;
}

// A phase of τ as the affine map φ ↦ E·φ + q.
struct PhaseMap {
    MatrixXd decay; // E
    VectorXd added; // q
};

PhaseMap MapOver(const Modes& modes, double tau, const VectorXd& heating) {
    const VectorXd decays = (-modes.rates * tau).array().exp();
    VectorXd accumulated(modes.rates.size());
    for (Eigen::Index i = 0; i < modes.rates.size(); ++i) {
        accumulated(i) = Accumulated(modes.rates(i), tau);
    }
    return {modes.vectors * decays.asDiagonal() * modes.vectors.transpose(),
            modes.vectors * accumulated.cwiseProduct(modes.vectors.transpose() * heating)};
}

// The copper's rise of a state φ.
double CopperRise(const ThermalChain& chain, const VectorXd& state) {
    return state(0) / std::sqrt(chain.capacity[0]);
}

// The train on its chain: the heating of an on-time, its modes and both phases' maps.
struct TrainMaps {
    ThermalChain chain;
    Modes onModes;
    VectorXd heating; // C^−½·p during the on-time
    PhaseMap on;
    PhaseMap off;
};

TrainMaps MapsOf(const HeatedTrace& trace, const PulseTrain& train, double calibrationCurrent,
                 const HeatingGrid& grid) {
    TrainMaps maps;
    maps.chain = ChainFor(trace, calibrationCurrent, train.peakCurrent, grid);
    maps.onModes = ModesOf(maps.chain, maps.chain.heatingPerKelvin);
    maps.heating = VectorXd::Zero(static_cast<Eigen::Index>(maps.chain.capacity.size()));
    maps.heating(0) = maps.chain.heatingAtAmbient / std::sqrt(maps.chain.capacity[0]);
    maps.on = MapOver(maps.onModes, train.onSeconds, maps.heating);
    const double offSeconds = train.periodSeconds - train.onSeconds;
    const Modes offModes = ModesOf(maps.chain, 0);
    maps.off = MapOver(offModes, offSeconds, VectorXd::Zero(maps.heating.size()));
    return maps;
}

// The state at the start of a period that the period carries into itself:
// φ = E_off·(E_on·φ + q_on), so (I − E_off·E_on)·φ = E_off·q_on; and the peak it reaches.
std::pair<double, double> SettledRises(const TrainMaps& maps) {
    const MatrixXd period = maps.off.decay * maps.on.decay;
    const auto size = period.rows();
    const VectorXd start = (MatrixXd::Identity(size, size) - period)
                               .partialPivLu()
                               .solve(maps.off.decay * maps.on.added);
    return {CopperRise(maps.chain, start),
            CopperRise(maps.chain, maps.on.decay * start + maps.on.added)};
}

// Whether a solved state is one the train settles in: a solve for a train that runs away
// answers a state it never reaches, below the ambient or past melting.
bool Settles(double trough, double peak, const ThermalChain& chain) {
    return std::isfinite(peak) && trough > -1e-9 * peak && peak > 0 && peak < chain.meltingRise;
}

// The faces' coefficient a train heats is the one of the steady current whose rise is the
// train's settled peak, as a held current's is the one of its own steady rise: the RMS
// current's for a train much faster than the board, where the peak is close to its steady
// rise, the peak current's for one much slower. Each settled state asks for the faces of its
// peak, so the two are found together: the current whose faces give a settled peak whose own
// current it is, by secant steps from the RMS current.
struct Settling {
    TrainMaps maps;
    double calibration = 0;
    double trough = 0;
    double peak = 0;
};

Settling Settle(const HeatedTrace& trace, const PulseTrain& train, const HeatingGrid& grid) {
    Settling settling;
    // The current the settled peak asks the faces of, for faces set at `calibration`; 0 where
    // the train does not settle short of melting.
    const auto asked = [&](double calibration) {
        settling.calibration = calibration;
        settling.maps = MapsOf(trace, train, calibration, grid);
        std::tie(settling.trough, settling.peak) = SettledRises(settling.maps);
        return Settles(settling.trough, settling.peak, settling.maps.chain)
                   ? Ipc2152SteadyCurrent(trace, settling.peak)
                   : 0.0;
    };
    // Secant steps on ln(asked(I)/I), which varies slowly and smoothly with ln I.
    double before = train.rmsCurrent();
    double askedBefore = asked(before);
    if (!(askedBefore > 0)) {
        return settling;
    }
    double now = askedBefore;
    for (int i = 0; i < 30; ++i) {
        const double askedNow = asked(now);
        if (!(askedNow > 0) || std::abs(askedNow - now) <= 1e-10 * now) {
            break;
        }
        const double gapBefore = std::log(askedBefore / before);
        const double gapNow = std::log(askedNow / now);
        double next = std::log(askedNow);
        if (gapNow != gapBefore) {
            next =
                std::log(now) - gapNow * (std::log(now) - std::log(before)) / (gapNow - gapBefore);
        }
        before = now;
        askedBefore = askedNow;
        now = std::exp(next);
    }
    return settling;
}

} // namespace

double PulseTrain::rmsCurrent() const {
    return peakCurrent * std::sqrt(duty());
}

SettledTrain SettleTrain(const HeatedTrace& trace, const PulseTrain& train,
                         const HeatingGrid& grid) {
    SettledTrain settled;
    const Settling settling = Settle(trace, train, grid);
    const ThermalChain& chain = settling.maps.chain;
    settled.surfaceLoss = chain.surfaceLoss;
    settled.calibrationCurrent = settling.calibration;
    settled.troughRise = std::isfinite(settling.trough) ? settling.trough : 0;
    const auto rms = Ipc2152SteadyRise(trace, train.rmsCurrent());
    if (rms && *rms < chain.meltingRise) {
        settled.rmsSteadyRise = rms;
    }
    // A train whose RMS current has no steady state has no settled state either: the solve
    // then answers a state the train never reaches.
    if (settled.rmsSteadyRise && Settles(settling.trough, settling.peak, chain)) {
        settled.peakRise = settling.peak;
    }
    return settled;
}

std::optional<double> SettledPeakRise(const HeatedTrace& trace, const PulseTrain& train,
                                      double calibrationCurrent, const HeatingGrid& grid) {
    const TrainMaps maps = MapsOf(trace, train, calibrationCurrent, grid);
    const auto [trough, peak] = SettledRises(maps);
    if (!Settles(trough, peak, maps.chain)) {
        return std::nullopt;
    }
    return peak;
}

// The peaks rise from one period to the next, so the last period whose peak stays below the
// rise is found bit by bit from the maps of 2^j periods, squared from one period's; then the
// time within the next on-time, by bisection on the exact rise there.
std::optional<double> TrainTimeToReach(const HeatedTrace& trace, const PulseTrain& train,
                                       double calibrationCurrent, double rise,
                                       double horizonSeconds, const HeatingGrid& grid) {
    const TrainMaps maps = MapsOf(trace, train, calibrationCurrent, grid);
    const auto peakAfter = [&](const VectorXd& start) {
        return CopperRise(maps.chain, maps.on.decay * start + maps.on.added);
    };
    VectorXd state = VectorXd::Zero(maps.on.added.size());
    double whole = 0; // periods run before the on-time that reaches the rise
    if (peakAfter(state) < rise) {
        const PhaseMap one{maps.off.decay * maps.on.decay, maps.off.decay * maps.on.added};
        const double periods = std::floor(horizonSeconds / train.periodSeconds);
        std::vector<PhaseMap> powers{one}; // of 1, 2, 4, … periods
        while (std::pow(2.0, static_cast<double>(powers.size())) <= periods) {
            const PhaseMap& last = powers.back();
            powers.push_back({last.decay * last.decay, last.decay * last.added + last.added});
        }
        for (auto map = powers.rbegin(); map != powers.rend(); ++map) {
            const double count = std::pow(2.0, static_cast<double>(powers.rend() - map - 1));
            const VectorXd next = map->decay * state + map->added;
            if (whole + count <= periods && peakAfter(next) < rise) {
                state = next;
                whole += count;
            }
        }
        state = one.decay * state + one.added;
        whole += 1;
    }
    const Modes& modes = maps.onModes;
    const VectorXd free = modes.vectors.transpose() * state;
    const VectorXd forced = modes.vectors.transpose() * maps.heating;
    const auto riseAt = [&](double tau) {
        double sum = 0;
        for (Eigen::Index i = 0; i < modes.rates.size(); ++i) {
            sum += modes.vectors(0, i) * (std::exp(-modes.rates(i) * tau) * free(i) +
                                          Accumulated(modes.rates(i), tau) * forced(i));
        }
        return sum / std::sqrt(maps.chain.capacity[0]);
    };
    if (riseAt(train.onSeconds) < rise) {
        return std::nullopt;
    }
    double low = 0;
    double high = train.onSeconds;
    while (high - low > 1e-6 * train.onSeconds) {
        const double middle = (low + high) / 2;
        (riseAt(middle) < rise ? low : high) = middle;
    }
    const double reached = whole * train.periodSeconds + high;
    if (reached > horizonSeconds) {
        return std::nullopt;
    }
    return reached;
}

} // namespace tracecurrent
