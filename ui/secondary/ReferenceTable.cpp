#include "ReferenceTable.h"

#include <array>

namespace tracecurrent {
namespace {

constexpr int kValueColumns = kReferenceColumns - 2;

using DataRow = std::array<const char*, kReferenceColumns>;

// 0.2 inch at 20 C with 2 oz. reads 11, below its neighbours; that is the published figure.
constexpr std::array<DataRow, kReferenceDataRows> kData{{
    {"0.01", "0.254", "0.5", "1", "1.4", "0.6", "1.2", "1.6", "0.7", "1.5", "2.2"},
    {"0.015", "0.381", "0.7", "1.2", "1.6", "0.8", "1.3", "2.4", "1", "1.6", "3"},
    {"0.02", "0.508", "0.7", "1.3", "2.1", "1", "1.7", "3", "1.2", "2.4", "3.6"},
    {"0.025", "0.635", "0.9", "1.7", "2.5", "1.2", "2.2", "3.3", "1.5", "2.8", "4"},
    {"0.03", "0.762", "1.1", "1.9", "3", "1.4", "2.5", "4", "1.7", "3.2", "5"},
    {"0.05", "1.27", "1.5", "2.6", "4", "2", "3.6", "6", "2.6", "4.4", "7.3"},
    {"0.075", "1.905", "2", "3.5", "5.7", "2.8", "4.5", "7.8", "3.5", "6", "10"},
    {"0.1", "2.54", "2.6", "4.2", "6.9", "3.5", "6", "9.9", "4.3", "7.5", "12.5"},
    {"0.2", "5.08", "4.2", "7", "11.5", "6", "10", "11", "7.5", "13", "20.5"},
    {"0.25", "6.35", "5", "8.3", "12.3", "7.2", "12.3", "20", "9", "15", "24.5"},
}};

constexpr std::array<const char*, 3> kTemperatureRises{"10 C", "20 C", "30 C"};
constexpr std::array<const char*, 3> kCopperWeights{"1/2 oz.", "1 oz.", "2 oz."};

void AddHeader(std::vector<TableCell>& cells) {
    cells.push_back({0, 0, 1, 2, "Temp Rise"});
    cells.push_back({1, 0, 1, 2, "Copper"});
    int column = 2;
    for (const char* rise : kTemperatureRises) {
        cells.push_back({0, column, 1, 3, rise});
        for (const char* weight : kCopperWeights) {
            cells.push_back({1, column, 1, 1, weight});
            ++column;
        }
    }
    cells.push_back({2, 0, 1, 2, "Trace Width"});
    cells.push_back({2, 2, 2, kValueColumns, "Maximum Current Amps"});
    cells.push_back({3, 0, 1, 1, "inch"});
    cells.push_back({3, 1, 1, 1, "mm"});
}

} // namespace

std::vector<TableCell> ReferenceTableCells() {
    std::vector<TableCell> cells;
    AddHeader(cells);
    for (int row = 0; row < kReferenceDataRows; ++row) {
        for (int column = 0; column < kReferenceColumns; ++column) {
            cells.push_back({kReferenceHeaderRows + row, column, 1, 1, kData[row][column]});
        }
    }
    return cells;
}

} // namespace tracecurrent
