#include "TraceHeating.h"

#include "BoardMaterial.h"
#include "ConductorFigures.h"
#include "FallingRoot.h"
#include "SizeText.h"
#include "TraceModels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <tuple>

namespace tracecurrent {
namespace {

const double kMetresPerMil = static_cast<double>(1 / MilsPer(SizeUnit::Millimetre)) / 1000;

// IPC-2152's base board, where its board-thickness factor is 1.
constexpr double kBaseBoardMils = 70.8;
// A copper plane is taken as 1 oz.
constexpr double kPlaneMetres = 35e-6;
// How far the board reaches beside the trace: far enough that its edges never matter, as the
// faces shed the heat within a few centimetres.
constexpr double kBoardReachMetres = 0.25;
// The faces' coefficient is sought between these, in W/(m²·K).
constexpr double kLeastSurfaceLoss = 1e-4;
constexpr double kMostSurfaceLoss = 1e6;

// The board around the trace in the cross-section, in the distance s from the copper: the
// points of the board at the same distance lie on a curve that runs parallel to the copper's
// faces against the board and rounds its corners in quarter circles. Heat flows across these
// curves, from the copper outwards, planar while s is small against the width and radial once
// it is large, as it does from a strip into a solid; so the board is cut into cells between
// such curves. Where a curve reaches a face of the board it ends there, so beyond the faces'
// distance only its arcs remain, which straighten into the plate's own cross-section far out.
struct Section {
    double flats = 0;     // m: the copper's faces against the board that look towards a face
    double sides = 0;     // m: its sides inside the board (an inner trace's)
    double arcs = 0;      // the quarter circles, two under an outer trace, four around an inner
    double reach = 0;     // m: from the copper to the board's faces
    bool openTop = false; // the board's top face beside the trace is in the air (outer)

    double perimeter(double s) const {
        if (s < reach) {
            return flats + sides + arcs * std::numbers::pi / 2 * s;
        }
        return sides + arcs * s * std::asin(reach / s);
    }

    // The board's cross-section between the copper and distance s, m².
    double areaWithin(double s) const {
        const double inside = std::min(s, reach);
        double area = (flats + sides) * inside + arcs * std::numbers::pi / 4 * inside * inside;
        if (s > reach) {
            const auto beyond = [this](double at) {
                return at * at * std::asin(reach / at) + reach * std::sqrt(at * at - reach * reach);
            };
            area += sides * (s - reach) + arcs / 2 * (beyond(s) - beyond(reach));
        }
        return area;
    }

    // ∫ ds / P(s) from a to b: the thermal resistance across, times the conductivity.
    double resistanceAcross(double a, double b) const {
        double sum = 0;
        const double slope = arcs * std::numbers::pi / 2;
        if (a < reach) {
            const double end = std::min(b, reach);
            sum += std::log((flats + sides + slope * end) / (flats + sides + slope * a)) / slope;
        }
        if (b > reach) {
            // Five-point Gauss–Legendre: the integrand is smooth beyond the faces' distance.
            constexpr std::array<double, 5> nodes = {0, -0.5384693101056831, 0.5384693101056831,
                                                     -0.9061798459386640, 0.9061798459386640};
            constexpr std::array<double, 5> weights = {0.5688888888888889, 0.4786286704993665,
                                                       0.4786286704993665, 0.2369268850561891,
                                                       0.2369268850561891};
            const double from = std::max(a, reach);
            const double half = (b - from) / 2;
            for (std::size_t i = 0; i < nodes.size(); ++i) {
                sum += weights.at(i) * half / perimeter(from + half * (1 + nodes.at(i)));
            }
        }
        return sum;
    }

    // How much of the board's faces lies between distances a and b, m.
    double facesWithin(double a, double b) const {
        const auto along = [this](double s) {
            return s > reach ? std::sqrt(s * s - reach * reach) : 0.0;
        };
        double faces = arcs * (along(b) - along(a));
        if (a <= reach && b > reach) {
            faces += flats; // the faces right under (and over) the copper
        }
        if (openTop) {
            faces += 2 * (b - a);
        }
        return faces;
    }
};

struct Board {
    double thickness = 0;    // m
    double conductivity = 0; // W/(m·K), across the board
    // √(k_along/k_across): the board conducts along its plane as a board of the conductivity
    // across it would, were every distance along the plane this much shorter.
    double stretch = 1;
    std::optional<double> planeDistance;
};

Board BoardOf(const HeatedTrace& trace) {
    Board board{kBaseBoardMils * kMetresPerMil, kBoardConductivity,
                std::sqrt(kBoardInPlaneConductivity / kBoardConductivity), std::nullopt};
    if (trace.board) {
        if (trace.board->thicknessMils) {
            board.thickness = *trace.board->thicknessMils * kMetresPerMil;
        }
        if (trace.board->conductivity) {
            board.conductivity = *trace.board->conductivity;
        }
        if (trace.board->planeDistanceMils) {
            board.planeDistance = *trace.board->planeDistanceMils * kMetresPerMil;
        }
    }
    return board;
}

// An outer trace lies on the board's top face, the board under it; an inner one in the
// middle of the board, the board on both faces. Distances along the plane shrink by the
// board's stretch, so that the section conducts alike in all directions.
Section SectionOf(const HeatedTrace& trace, const Board& board) {
    const double width = trace.widthMils * kMetresPerMil / board.stretch;
    const double thickness = trace.thicknessMils * kMetresPerMil;
    if (trace.layer == Layer::Outer) {
        return {width, 0, 2, board.thickness, true};
    }
    return {2 * width, 2 * thickness, 4, std::max(board.thickness - thickness, thickness) / 2,
            false};
}

// The cells' bounds: growing by the same factor from the first cell out to the board's
// reach, with the faces' distance and the plane among them.
std::vector<double> CellBounds(const Section& section, const Board& board,
                               const HeatingGrid& grid) {
    const double growth = std::pow(10.0, 1.0 / grid.cellsPerDecade);
    std::vector<double> marks{section.reach};
    if (board.planeDistance && *board.planeDistance < section.reach) {
        marks.push_back(*board.planeDistance);
    }
    std::vector<double> bounds{0};
    for (double s = grid.firstCellMetres; s < kBoardReachMetres; s *= growth) {
        const bool nearMark = std::any_of(marks.begin(), marks.end(), [&](double mark) {
            return std::abs(std::log(s / mark)) < std::log(growth) / 3;
        });
        if (!nearMark) {
            bounds.push_back(s);
        }
    }
    bounds.insert(bounds.end(), marks.begin(), marks.end());
    bounds.push_back(kBoardReachMetres);
    std::sort(bounds.begin(), bounds.end());
    bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());
    return bounds;
}

// The chain without its faces' coefficient and heating.
ThermalChain ChainOf(const HeatedTrace& trace, const HeatingGrid& grid) {
    const Board board = BoardOf(trace);
    const Section section = SectionOf(trace, board);
    const std::vector<double> bounds = CellBounds(section, board, grid);
    const double width = trace.widthMils * kMetresPerMil;
    const double thickness = trace.thicknessMils * kMetresPerMil;
    const double copperHeat = kCopperDensity * kCopperSpecificHeat;
    const double boardHeat = kBoardDensity * kBoardSpecificHeat;

    ThermalChain chain;
    const std::size_t cells = bounds.size(); // the copper, then one between each two bounds
    chain.capacity.assign(cells, 0);
    chain.conductance.assign(cells - 1, 0);
    chain.faceWidth.assign(cells, 0);
    chain.capacity[0] = copperHeat * width * thickness;
    // An outer trace's top and sides are in the air.
    chain.faceWidth[0] = section.openTop ? width + 2 * thickness : 0;
    const auto centre = [&](std::size_t cell) {
        return cell == 0 ? 0.0 : (bounds[cell - 1] + bounds[cell]) / 2;
    };
    const auto inPlane = [&](std::size_t cell) {
        return board.planeDistance && cell > 0 && bounds[cell - 1] >= *board.planeDistance &&
               *board.planeDistance < section.reach;
    };
    // The section's capacities, conductances and faces, each of a length along the plane,
    // grow back by the stretch.
    for (std::size_t cell = 1; cell < cells; ++cell) {
        const double from = bounds[cell - 1];
        const double to = bounds[cell];
        chain.capacity[cell] =
            board.stretch * boardHeat * (section.areaWithin(to) - section.areaWithin(from));
        chain.faceWidth[cell] = board.stretch * section.facesWithin(from, to);
        // The plane spreads the heat it meets to both sides, the part under the copper first.
        if (inPlane(cell)) {
            const double under = from == *board.planeDistance ? width : 0;
            chain.capacity[cell] +=
                copperHeat * kPlaneMetres * (2 * board.stretch * (to - from) + under);
        }
        const double resistance =
            section.resistanceAcross(centre(cell - 1), centre(cell)) / board.conductivity;
        double conductance = board.stretch / resistance;
        if (inPlane(cell - 1) && inPlane(cell)) {
            conductance += kCopperThermalConductivity * 2 * kPlaneMetres /
                           (board.stretch * (centre(cell) - centre(cell - 1)));
        }
        chain.conductance[cell - 1] = conductance;
    }
    chain.meltingRise = kCopperMeltingPoint - trace.ambient;
    chain.latentHeat = kCopperDensity * kCopperLatentHeat * width * thickness;
    return chain;
}

// The system (C/dt + K + h·F − β·E): its diagonal and off-diagonal; no C/dt when `step` is 0.
void Assemble(const ThermalChain& chain, double step, double heatingPerKelvin,
              std::vector<double>& diagonal, std::vector<double>& beside) {
    const std::size_t cells = chain.capacity.size();
    diagonal.assign(cells, 0);
    beside.assign(cells - 1, 0);
    for (std::size_t i = 0; i < cells; ++i) {
        diagonal[i] = chain.surfaceLoss * chain.faceWidth[i];
        if (step > 0) {
            diagonal[i] += chain.capacity[i] / step;
        }
    }
    for (std::size_t i = 0; i + 1 < cells; ++i) {
        diagonal[i] += chain.conductance[i];
        diagonal[i + 1] += chain.conductance[i];
        beside[i] = -chain.conductance[i];
    }
    diagonal[0] -= heatingPerKelvin;
}

// The copper's steady rise per watt a metre it gives off, with the faces at `surfaceLoss`.
double SteadyResistance(ThermalChain chain, double surfaceLoss) {
    chain.surfaceLoss = surfaceLoss;
    std::vector<double> diagonal;
    std::vector<double> beside;
    Assemble(chain, 0, 0, diagonal, beside);
    std::vector<double> rhs(diagonal.size(), 0);
    rhs[0] = 1;
    SolveTridiagonal(diagonal, beside, rhs);
    return rhs[0];
}

// The coefficient h with R(h) = `resistance`: R falls as h grows, smoothly in ln h. Nothing
// when no coefficient tried gives it.
std::optional<double> SurfaceLossFor(const ThermalChain& chain, double resistance) {
    const auto excess = [&](double loss) {
        return std::log(SteadyResistance(chain, loss) / resistance);
    };
    if (!(excess(kLeastSurfaceLoss) >= 0 && excess(kMostSurfaceLoss) <= 0)) {
        return std::nullopt;
    }
    return FallingRoot(excess, kLeastSurfaceLoss, kMostSurfaceLoss, 1e-13);
}

// I²·R′ at the ambient, and what a kelvin more adds: R′ = ρ20·(1 + α·(T − 20))/(W·T).
std::pair<double, double> HeatingOf(const HeatedTrace& trace, double current) {
    const double area = trace.widthMils * trace.thicknessMils * kMetresPerMil * kMetresPerMil;
    const double perKelvin = current * current * kCopperResistivityAt20 / area;
    return {perKelvin * (1 + kCopperTemperatureCoefficient * (trace.ambient - 20)),
            perKelvin * kCopperTemperatureCoefficient};
}

// The width IPC-2152's base fit takes for the trace on its board: W/M (see TraceDesign.h).
double BaseWidthMils(const HeatedTrace& trace) {
    return trace.widthMils / (trace.board ? FactorsOf(*trace.board).product() : 1);
}

double Interpolated(double x, double x0, double x1, double y0, double y1) {
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

} // namespace

bool SolveTridiagonal(const std::vector<double>& diagonal, const std::vector<double>& beside,
                      std::vector<double>& rhs) {
    const std::size_t n = diagonal.size();
    // The factors of the elimination, kept between calls, as a run solves hundreds of times.
    thread_local std::vector<double> upper;
    upper.resize(n);
    double pivot = diagonal[0];
    if (!(pivot > 0)) {
        return false;
    }
    rhs[0] /= pivot;
    for (std::size_t i = 1; i < n; ++i) {
        upper[i - 1] = beside[i - 1] / pivot;
        pivot = diagonal[i] - beside[i - 1] * upper[i - 1];
        if (!(pivot > 0)) {
            return false;
        }
        rhs[i] = (rhs[i] - beside[i - 1] * rhs[i - 1]) / pivot;
    }
    for (std::size_t i = n - 1; i-- > 0;) {
        rhs[i] -= upper[i] * rhs[i + 1];
    }
    return true;
}

std::optional<double> Ipc2152SteadyRise(const HeatedTrace& trace, double current) {
    return SolveFor(TraceModel::Ipc2152, trace.layer, Unknown::Rise,
                    {current, BaseWidthMils(trace), trace.thicknessMils, 0});
}

double Ipc2152SteadyCurrent(const HeatedTrace& trace, double rise) {
    return SolveFor(TraceModel::Ipc2152, trace.layer, Unknown::Current,
                    {0, BaseWidthMils(trace), trace.thicknessMils, rise})
        .value_or(0);
}

ThermalChain ChainFor(const HeatedTrace& trace, double current, const HeatingGrid& grid) {
    return ChainFor(trace, current, current, grid);
}

// The steady state of the chain at the calibration current I₀ is θ = R·(P₀ + β₀·θ), so it is
// IPC-2152's θ₀ when R(h) = θ₀/(P₀ + β₀·θ₀): the faces' coefficient h is the one unknown, set
// by the heat the board must shed at that temperature. It stands for convection and radiation
// together, and it matters only once the heat has reached the faces. A current whose steady
// rise would melt the copper has no steady state; its faces are those of the current that
// holds the copper steadily at its melting point, the hottest a trace runs.
ThermalChain ChainFor(const HeatedTrace& trace, double calibrationCurrent, double current,
                      const HeatingGrid& grid) {
    ThermalChain chain = ChainOf(trace, grid);
    auto rise = Ipc2152SteadyRise(trace, calibrationCurrent);
    bool steady = rise && *rise < chain.meltingRise;
    if (!steady) {
        const double hottest = Ipc2152SteadyCurrent(trace, chain.meltingRise);
        calibrationCurrent = hottest > 0 ? hottest : calibrationCurrent;
        rise = chain.meltingRise;
    }
    const auto [atAmbient, perKelvin] = HeatingOf(trace, calibrationCurrent);
    const auto loss = SurfaceLossFor(chain, *rise / (atAmbient + perKelvin * *rise));
    chain.runaway = !loss;
    chain.surfaceLoss = loss.value_or(kMostSurfaceLoss);
    std::tie(chain.heatingAtAmbient, chain.heatingPerKelvin) = HeatingOf(trace, current);
    if (!steady || !loss) {
        return chain;
    }
    if (current == calibrationCurrent) {
        chain.steadyRise = rise;
        return chain;
    }
    // The steady state of the heating current on these faces, where there is one short of
    // melting.
    std::vector<double> diagonal;
    std::vector<double> beside;
    Assemble(chain, 0, chain.heatingPerKelvin, diagonal, beside);
    std::vector<double> rhs(diagonal.size(), 0);
    rhs[0] = chain.heatingAtAmbient;
    if (SolveTridiagonal(diagonal, beside, rhs) && rhs[0] < chain.meltingRise) {
        chain.steadyRise = rhs[0];
    }
    return chain;
}

HeatingRun RunHeating(const HeatedTrace& trace, double current, double seconds,
                      std::optional<double> stopAtRise, const HeatingGrid& grid) {
    return RunHeating(ChainFor(trace, current, grid), seconds, stopAtRise, grid);
}

HeatingRun RunHeating(const ThermalChain& chain, double seconds, std::optional<double> stopAtRise,
                      const HeatingGrid& grid) {
    HeatingRun run;
    run.steadyRise = chain.steadyRise;
    run.surfaceLoss = chain.surfaceLoss;
    const std::size_t cells = chain.capacity.size();
    std::vector<double> rise(cells, 0);
    // K + h·F − β·E, the same at every step; each step adds C/dt to its diagonal.
    std::vector<double> stiffness;
    std::vector<double> beside;
    Assemble(chain, 0, chain.heatingPerKelvin, stiffness, beside);
    std::vector<double> diagonal(cells);
    std::vector<double> before(cells);
    double latent = 0; // J/m taken up in melting
    bool melting = false;

    // The steps are the same for every run, whatever its end, so that runs to different ends
    // agree where they overlap; the last ends at or after `seconds`.
    const double growth = std::pow(10.0, 1.0 / grid.stepsPerDecade);
    double now = 0;
    for (int n = 0; now < seconds; ++n) {
        const double next = grid.firstStepSeconds * std::pow(growth, n);
        const double step = next - now;
        if (!(step > 0)) {
            continue;
        }
        before.swap(rise);
        const auto march = [&](bool pinned) {
            for (std::size_t i = 0; i < cells; ++i) {
                const double held = chain.capacity[i] / step;
                diagonal[i] = stiffness[i] + held;
                rise[i] = held * before[i];
            }
            rise[0] += chain.heatingAtAmbient;
            if (!pinned) {
                return SolveTridiagonal(diagonal, beside, rise);
            }
            // The copper at its melting point: the board alone, held there at its inner edge.
            std::vector<double> boardDiagonal(diagonal.begin() + 1, diagonal.end());
            std::vector<double> boardBeside(beside.begin() + 1, beside.end());
            std::vector<double> boardRhs(rise.begin() + 1, rise.end());
            boardRhs[0] += chain.conductance[0] * chain.meltingRise;
            const bool solved = SolveTridiagonal(boardDiagonal, boardBeside, boardRhs);
            rise[0] = chain.meltingRise;
            std::copy(boardRhs.begin(), boardRhs.end(), rise.begin() + 1);
            return solved;
        };
        // A pivot that is not positive comes only from a runaway heating faster than the
        // step can follow: the copper is then past melting within it.
        const bool solved = melting ? march(true) : march(false);
        if (!melting && (!solved || rise[0] >= chain.meltingRise)) {
            melting = true;
            march(true);
        }
        double heating = chain.heatingAtAmbient + chain.heatingPerKelvin * rise[0];
        double lost = 0;
        for (std::size_t i = 0; i < cells; ++i) {
            lost += chain.surfaceLoss * chain.faceWidth[i] * rise[i];
        }
        if (melting) {
            // What reaches the copper and stays in it beyond its sensible heat goes into melting.
            const double kept = step * (heating - chain.conductance[0] * (rise[0] - rise[1]) -
                                        chain.surfaceLoss * chain.faceWidth[0] * rise[0]) -
                                chain.capacity[0] * (rise[0] - before[0]);
            if (latent + kept >= chain.latentHeat) {
                const double share = (chain.latentHeat - latent) / kept;
                run.meltedAt = now + share * step;
                run.heatIn += share * step * heating;
                run.heatLost += share * step * lost;
                latent = chain.latentHeat;
                for (std::size_t i = 1; i < cells; ++i) {
                    rise[i] = before[i] + share * (rise[i] - before[i]);
                }
                run.samples.push_back({*run.meltedAt, rise[0]});
                break;
            }
            latent += kept;
        }
        run.heatIn += step * heating;
        run.heatLost += step * lost;
        now = next;
        run.samples.push_back({now, rise[0]});
        if (stopAtRise && rise[0] >= *stopAtRise) {
            break;
        }
    }
    run.heatStored = latent;
    for (std::size_t i = 0; i < cells; ++i) {
        run.heatStored += chain.capacity[i] * rise[i];
    }
    return run;
}

std::optional<double> RiseAt(const HeatingRun& run, double seconds) {
    if (run.samples.empty() || seconds > run.samples.back().seconds ||
        (run.meltedAt && seconds >= *run.meltedAt) || !(seconds > 0)) {
        return std::nullopt;
    }
    const RiseSample& first = run.samples.front();
    if (seconds <= first.seconds) {
        return first.rise * seconds / first.seconds;
    }
    const auto after =
        std::lower_bound(run.samples.begin(), run.samples.end(), seconds,
                         [](const RiseSample& sample, double t) { return sample.seconds < t; });
    const auto before = after - 1;
    return Interpolated(std::log(seconds), std::log(before->seconds), std::log(after->seconds),
                        before->rise, after->rise);
}

std::optional<double> TimeToReach(const HeatingRun& run, double rise) {
    double previousTime = 0;
    double previousRise = 0;
    for (const RiseSample& sample : run.samples) {
        if (sample.rise >= rise) {
            if (previousTime == 0) {
                return sample.seconds * rise / sample.rise;
            }
            if (!(sample.rise > previousRise)) {
                return sample.seconds;
            }
            return std::exp(Interpolated(rise, previousRise, sample.rise, std::log(previousTime),
                                         std::log(sample.seconds)));
        }
        previousTime = sample.seconds;
        previousRise = sample.rise;
    }
    return std::nullopt;
}

} // namespace tracecurrent
