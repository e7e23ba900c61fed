#pragma once

#include "PathElement.h"
#include "SizeText.h"

#include <QString>

#include <cstddef>
#include <optional>

namespace tracecurrent {

// The columns of the path's table: what is typed for an element, then what it does. A trace
// and a via group share the three size columns; the layer is a trace's alone and the count a
// via group's. The name is the designer's own, for either kind.
enum class PathColumn {
    Kind,
    Name,
    Layer,
    FirstSize,  // 线宽 / 孔径
    SecondSize, // 铜厚 / 孔铜厚度
    ThirdSize,  // 长度 / 板厚
    Count,
    Model,
    Rise,      // the peak along the path
    AloneRise, // what the element alone would rise by
    Temperature,
    Resistance,
    Drop,
    Loss,
    Density,
    AllowedCurrent,
};
inline constexpr int kPathColumns = int(PathColumn::AllowedCurrent) + 1;

// The head of a column; an input's names the unit a bare number is read in: "线宽/孔径 (mil)".
QString PathColumnName(PathColumn column);

// The field of an element a column holds, when the element has one there.
std::optional<PathField> FieldAt(PathElementKind kind, PathColumn column);
// The column of a field.
PathColumn ColumnOf(PathField field);
// What a field is called in captions and messages: "线宽", "孔铜厚度".
QString PathFieldName(PathField field);
// How a size field is read: a bare number is mil in every one of them.
Dimension PathFieldDimension(PathField field);
QString PathKindName(PathElementKind kind); // "走线", "过孔"
// The model an element is rated by: "IPC-2152 外层", "IPC-2221 内层系数".
QString PathModelName(const PathElementTexts& element);

// What an input column shows of an element, as typed: its kind, name, layer, a size or the
// count; nothing where the element has no such field (a via's layer).
QString PathCellText(const PathElementTexts& element, PathColumn column);

// What an element is called where it is named: "第 2 行 J1 缩颈（过孔）", or
// "第 2 行（过孔）" without a name.
QString PathElementName(std::size_t row, const PathElementTexts& element);

} // namespace tracecurrent
