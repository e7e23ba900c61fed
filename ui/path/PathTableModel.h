#pragma once

#include "CurrentPath.h"
#include "PathColumns.h"
#include "PathElement.h"
#include "PathFigureTexts.h"

#include <QAbstractTableModel>

#include <optional>
#include <vector>

class QUndoStack;

namespace tracecurrent {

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
    bool accepts(const PathElementTexts& element, PathColumn column, const QString& text) const;
    QString figureText(std::size_t row, PathColumn column) const;
    QString figureHint(std::size_t row, PathColumn column) const;
    bool flagged(std::size_t row, PathColumn column) const;
    void changed();

    QUndoStack* steps_ = nullptr;
    std::vector<PathElementTexts> elements_;
    std::vector<std::optional<PathElementFigures>> figures_; // one for each element
    PathJudgement judgement_;                                // of the figures shown
    bool stale_ = false;
};

} // namespace tracecurrent
