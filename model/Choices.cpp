/*
 * Turns the layer and rise choices into the coefficient and degrees the current formula needs; the
 * Select functions store them in the CalcState that ComputeCurrent reads.
 */
#include "Choices.h"

#include "CalcState.h"

namespace tracecurrent {

double CoefficientOf(Layer layer) {
    return layer == Layer::Inner ? 0.024 : 0.048;
}

double DegreesOf(Rise rise) {
    switch (rise) {
    case Rise::Deg10:
        return 10.0;
    case Rise::Deg20:
        return 20.0;
    case Rise::Deg30:
        return 30.0;
    }
    return 0.0;
}

void SelectLayer(CalcState& state, Layer layer) {
    state.Coefficient = CoefficientOf(layer);
}

void SelectRise(CalcState& state, Rise rise) {
    state.TempRise = DegreesOf(rise);
}

} // namespace tracecurrent
