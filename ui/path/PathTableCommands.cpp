/*
 * Carries out the steps by which a path's rows change and change back. Each constructor records
 * what undo needs and changes nothing; QUndoStack calls redo when a command is pushed, and that
 * makes the first change. The steps find their rows by number, so they are right when run in stack
 * order.
 */
#include "PathTableCommands.h"

#include <algorithm>
#include <utility>

namespace tracecurrent {

EditCell::EditCell(PathTableModel& table, int row, PathColumn column, QString text)
    : table_(table), row_(row), column_(column), before_(table.cellText(row, column)),
      after_(std::move(text)) {
    const PathElementTexts& element = table.elements().at(std::size_t(row));
    const auto field = FieldAt(element.kind, column);
    setText(QStringLiteral("编辑第 %1 行的%2")
                .arg(row + 1)
                .arg(field ? PathFieldName(*field) : PathColumnName(column)));
}

void EditCell::redo() {
    table_.setCellText(row_, column_, after_);
}

void EditCell::undo() {
    table_.setCellText(row_, column_, before_);
}

ReplaceRows::ReplaceRows(PathTableModel& table, QList<int> removed, int at,
                         std::vector<PathElementTexts> inserted, const QString& caption)
    : table_(table), removedRows_(std::move(removed)), at_(at), inserted_(std::move(inserted)) {
    // Sorted and without repeats, as redo counts on this order from the end and undo from the
    // start.
    std::sort(removedRows_.begin(), removedRows_.end());
    removedRows_.erase(std::unique(removedRows_.begin(), removedRows_.end()), removedRows_.end());
    for (const int row : removedRows_) {
        removed_.push_back(table.elements().at(std::size_t(row)));
    }
    setText(caption);
}

void ReplaceRows::redo() {
    // From the last, so that the rows still to go keep their numbers.
    for (qsizetype i = removedRows_.size(); i-- > 0;) {
        table_.removeRows(removedRows_.at(i), 1);
    }
    table_.insertElements(at_, inserted_);
}

// Ascending order puts each row back at its old number: with rows 1 and 3 taken out, 1 goes in
// first, so 3 is right again. For a pure removal the first call has a count of 0 and does nothing.
void ReplaceRows::undo() {
    table_.removeRows(at_, int(inserted_.size()));
    for (qsizetype i = 0; i < removedRows_.size(); ++i) {
        table_.insertElements(removedRows_.at(i), {removed_.at(std::size_t(i))});
    }
}

SwapRows::SwapRows(PathTableModel& table, int upper, const QString& caption)
    : table_(table), upper_(upper) {
    setText(caption);
}

void SwapRows::redo() {
    table_.swapWithNext(upper_);
}

// A swap is its own inverse.
void SwapRows::undo() {
    table_.swapWithNext(upper_);
}

} // namespace tracecurrent
