#pragma once

#include <QString>

namespace tracecurrent {

// A figure as the windows show it: four significant digits ("2.999"), in full ("2.99912…"
// for tooltips and copies), or with an SI prefix chosen for it ("610.7 µΩ").
QString Significant(double value);
QString Precise(double value);
QString WithPrefix(double value, const char* unit);

} // namespace tracecurrent
