#pragma once

#include "PathElement.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tracecurrent {

// A path's elements as designers keep them in a spreadsheet: one line each, its cells
// separated by tabs, the kind first and the element's name, when it has one, last.
//   走线  外层  100mil  1oz   50mm  L1 焊盘  (layer 外层 or 内层, width, thickness, length)
//   过孔  0.3mm  25um   1.6mm  4             (hole, plating, board thickness, count)
// Or as the path's table is copied: a head that names the columns, a row for each element.
//   行  类型  名称     层    线宽/孔径 (mil)  铜厚/孔铜厚度 (mil)  长度/板厚 (mil)  个数  …
//   1   走线  L1 焊盘  外层  100mil           1oz                  50mm                   …
//   2   过孔           0.3mm            25um                 1.6mm            4     …

// The columns of the path's table that hold what is typed, as its head names them.
enum class PathTableColumn { Row, Kind, Name, Layer, FirstSize, SecondSize, ThirdSize, Count };

// "行", "类型", "名称", "层", "线宽/孔径", "铜厚/孔铜厚度", "长度/板厚", "个数": a head's
// cell names a column with these words, a unit after them in brackets or not.
std::string_view PathTableColumnName(PathTableColumn column);

// Why a line does not read as an element.
enum class PathLineProblem {
    UnknownKind,     // the first cell is no kind: 走线 (trace) or 过孔 (via)
    WrongCellCount,  // not the five cells an element has, or six with its name
    UnknownLayer,    // a trace's layer is neither 外层 nor 内层
    NotTabSeparated, // the cells are separated by blanks or commas: `cell` is the line's first
};

struct PathLineError {
    std::size_t line = 0; // counted from 1, as an editor counts them
    PathLineProblem problem = PathLineProblem::UnknownKind;
    std::string cell;          // the kind or layer not understood, as typed
    std::size_t cellCount = 0; // for WrongCellCount: the cells the line has

    friend bool operator==(const PathLineError&, const PathLineError&) = default;
};

using PathLinesOutcome = std::variant<std::vector<PathElementTexts>, PathLineError>;

// The elements the lines hold, in order. Blank lines are passed over, and so is a first line
// that heads the columns (its first cell begins with 类型, 元件, 种类, 类别 or 行). A head that
// names the kind's and the three sizes' columns of the path's table heads a copied table: its
// rows, up to the first blank line, are read by the head's columns (any others, such as the
// figures, are passed over), and what comes before the head and after the rows (a copy's
// inputs and totals) is passed over too. A line may end in LF, CR LF or a lone CR; blanks
// around a cell do not count, nor blank cells after the last, which a copy of a wider range
// brings. Characters
// that show nothing (a byte order mark, a zero-width space, the marks of writing direction)
// are dropped wherever they are. The kind may be written trace or via and the layer 顶层,
// 底层, top, bottom, outer or inner, English words in either case: designers' names for them.
// The cells are kept as typed: a size that does not read is for whoever reads the element to
// tell. The first line that does not read fails the whole text, so that nothing is taken from
// a paste half understood.
PathLinesOutcome ReadPathLines(std::string_view text);

// The line ReadPathLines takes for the head of the columns, counted from 1; 0 when it takes
// none. Where ReadPathLines finds no element, it tells a head alone from blanks.
std::size_t PathLinesHeadLine(std::string_view text);

// The elements in the same form, each line ended by LF, so that reading the lines gives the
// elements again. Only the fields of an element's kind are written, and its name as a sixth
// cell when it has one. A text's blanks around
// it are left out, and a tab, line break or other control character in it becomes a blank,
// which keep its cells in their places; what a field's text reads as does not change.
std::string WritePathLines(const std::vector<PathElementTexts>& elements);

// A line naming the columns, ended by LF, that ReadPathLines passes over: to head a copy
// that is to be read by people as well.
std::string_view PathLinesHeader();

} // namespace tracecurrent
