#pragma once

#include <QString>

namespace tracecurrent {

// A typed text as one cell of a tab-separated table: a pasted tab or line break, which would
// split the row, becomes a blank.
QString AsTableCell(QString text);

} // namespace tracecurrent
