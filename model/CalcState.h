#pragma once

namespace tracecurrent {

// The numbers the main window keeps between user actions. All start at 0.
struct CalcState {
    double Coefficient = 0; // layer coefficient k
    double Current = 0;     // A, last computed current
    double TempRise = 0;    // °C, allowed temperature rise
    double TraceWidth = 0;  // mil
    double Thickness = 0;   // mil
    double Area = 0;        // mil², TraceWidth × Thickness
};

} // namespace tracecurrent
