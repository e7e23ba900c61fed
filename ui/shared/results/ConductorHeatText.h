#pragma once

#include <QString>

namespace tracecurrent {

// Why a conductor hotter than the board's limit is flagged: the board, not the copper, gives
// out first.
QString BoardLimitText();

// What a window shows in place of a conductor temperature at or above copper's melting point,
// where the copper no longer runs at any temperature: it melts.
QString MeltedCellText();

// Why, and where the current that melts a trace is worked out.
QString MeltedText();

} // namespace tracecurrent
