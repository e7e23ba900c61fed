#pragma once

#include <QString>

namespace tracecurrent {

// A typed text as one cell of a tab-separated table: a pasted tab or line break, which would
// split the row, becomes a blank.
QString AsTableCell(QString text);

// The inputs at the top of a copied table: a head, then for each input its heading with the
// unit, the number read (in full, so a spreadsheet takes it as a number) and the text as typed.
QString InputTableHead();
QString InputTableRow(const QString& heading, double read, const QString& typed);

} // namespace tracecurrent
