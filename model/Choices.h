#pragma once

namespace tracecurrent {

struct CalcState;

enum class Layer { Inner, Outer };

enum class Rise { Deg10, Deg20, Deg30 };

// Which temperature-rise choice is selected at the moment of a computation.
struct RiseFlags {
    bool deg10 = false;
    bool deg20 = false;
    bool deg30 = false;
};

double CoefficientOf(Layer layer);
double DegreesOf(Rise rise);

void SelectLayer(CalcState& state, Layer layer);
void SelectRise(CalcState& state, Rise rise);

} // namespace tracecurrent
