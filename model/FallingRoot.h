#pragma once

#include <cmath>

namespace tracecurrent {

// The root of `f`, a function that falls as ln x grows, between `low`, where it is above 0,
// and `high`, where it is below: by the Illinois form of regula falsi on ln x, which closes in
// on a smooth function in a dozen evaluations, until the bracket is `tolerance` wide in ln x.
template <typename Falling>
double FallingRoot(const Falling& f, double low, double high, double tolerance) {
    double a = std::log(low);
    double b = std::log(high);
    double fa = f(low);
    double fb = f(high);
    int side = 0;
    for (int i = 0; i < 200 && b - a > tolerance; ++i) {
        const double c = (a * fb - b * fa) / (fb - fa);
        const double fc = f(std::exp(c));
        if (fc == 0) {
            return std::exp(c);
        }
        if (fc > 0) {
            a = c;
            fa = fc;
            if (side == 1) {
                fb /= 2;
            }
            side = 1;
        } else {
            b = c;
            fb = fc;
            if (side == -1) {
                fa /= 2;
            }
            side = -1;
        }
    }
    return std::exp((a + b) / 2);
}

} // namespace tracecurrent
