#pragma once

#include <vector>

namespace tracecurrent {

// One cell of the reference table, in grid units; header cells may span rows or columns.
struct TableCell {
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    const char* text = "";
};

// Width in inch and mm, then three copper weights for each of three temperature rises.
inline constexpr int kReferenceColumns = 11;
inline constexpr int kReferenceHeaderRows = 4;
inline constexpr int kReferenceDataRows = 10;
inline constexpr int kReferenceRows = kReferenceHeaderRows + kReferenceDataRows;

// Every cell of the table of empirical maximum currents: the header, then the data rows.
// The values are kept as written so they print exactly as published.
std::vector<TableCell> ReferenceTableCells();

} // namespace tracecurrent
