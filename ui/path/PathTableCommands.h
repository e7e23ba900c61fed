#pragma once

#include "PathElement.h"
#include "PathTableModel.h"

#include <QList>
#include <QUndoCommand>

#include <vector>

namespace tracecurrent {

// The changes to a path's rows, each a step on an undo stack: undone, the rows are as they
// were before it, to the character. They change the rows through the table model alone.

// A cell's text typed over: "编辑第 2 行的线宽".
class EditCell : public QUndoCommand {
public:
    EditCell(PathTableModel& table, int row, PathColumn column, QString text);
    void redo() override;
    void undo() override;

private:
    PathTableModel& table_;
    int row_;
    PathColumn column_;
    QString before_;
    QString after_;
};

// Rows taken out, then rows put in at `at`, counted in the rows left: an addition (none taken
// out), a removal (none put in) or a paste over some. `caption` names it: "粘贴 3 行".
class ReplaceRows : public QUndoCommand {
public:
    ReplaceRows(PathTableModel& table, QList<int> removed, int at,
                std::vector<PathElementTexts> inserted, const QString& caption);
    void redo() override;
    void undo() override;

private:
    PathTableModel& table_;
    QList<int> removedRows_; // ascending
    std::vector<PathElementTexts> removed_;
    int at_;
    std::vector<PathElementTexts> inserted_;
};

// A row and the one below it swapped: a row moved up or down.
class SwapRows : public QUndoCommand {
public:
    SwapRows(PathTableModel& table, int upper, const QString& caption);
    void redo() override;
    void undo() override;

private:
    PathTableModel& table_;
    int upper_;
};

} // namespace tracecurrent
