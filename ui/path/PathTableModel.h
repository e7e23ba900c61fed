#pragma once

#include "CurrentPath.h"
#include "PathElement.h"
#include "SizeText.h"

#include <QAbstractTableModel>

class QUndoStack;

#include <optional>
#include <vector>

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

// What an element is called where it is named: "第 2 行 J1 缩颈（过孔）", or
// "第 2 行（过孔）" without a name.
QString PathElementName(std::size_t row, const PathElementTexts& element);

// The elements of a path, as typed, and their figures once computed, as a table: the one
// owner of the rows. Its views edit a cell as a step on the undo stack given it
// (PathTableCommands), which changes the rows through the functions below; every change
// marks every figure stale until the next computation.
class PathTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

    // Where the views' edits go as steps; without one they change the rows at once.
    void setUndoStack(QUndoStack* steps) { steps_ = steps; }

    const std::vector<PathElementTexts>& elements() const { return elements_; }
    void setElements(std::vector<PathElementTexts> elements);
    // What a cell shows for editing, and the same set: false where the cell takes no text
    // (a figure, a via's layer) or a layer that is neither 外层 nor 内层.
    QString cellText(int row, PathColumn column) const;
    bool setCellText(int row, PathColumn column, const QString& text);
    // Puts `elements` in at `row`.
    void insertElements(int row, const std::vector<PathElementTexts>& elements);
    // Swaps the element at `row` with the one below it.
    void swapWithNext(int row);

    // The figures of the elements, in their order. They stay with their elements as these
    // move, greyed from the first edit until the next computation.
    void showFigures(const PathResult& result);
    void markStale();
    bool stale() const { return stale_; }

signals:
    // The texts changed: an edit, an element added, removed or moved.
    void edited();

private:
    QString text(const PathElementTexts& element, PathColumn column) const;
    QString inputHint(const PathElementTexts& element, PathColumn column) const;
    bool takesText(const PathElementTexts& element, PathColumn column) const;
    QString figureText(std::size_t row, PathColumn column) const;
    QString figureHint(std::size_t row, PathColumn column) const;
    bool flagged(std::size_t row, PathColumn column) const;
    void changed();

    QUndoStack* steps_ = nullptr;
    std::vector<PathElementTexts> elements_;
    std::vector<std::optional<PathElementFigures>> figures_; // one for each element
    double allowedRise_ = 0;                                 // ℃, of the figures shown
    bool boardBeyondChart_ = false; // a board factor of the figures shown is extrapolated
    bool stale_ = false;
};

} // namespace tracecurrent
