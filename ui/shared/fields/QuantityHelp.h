#pragma once

#include <QString>

namespace tracecurrent {

// What a field of a quantity takes, said after what in its text was not understood.
QString CurrentHelp();
QString RiseHelp();
QString AmbientHelp();
QString DurationHelp();

} // namespace tracecurrent
