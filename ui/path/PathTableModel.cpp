#include "PathTableModel.h"

#include "PathFigureTexts.h"
#include "PathTableCommands.h"
#include "fields/FieldHints.h"
#include "results/ModelNames.h"
#include "results/ResultField.h"

#include <QApplication>
#include <QBrush>
#include <QPalette>
#include <QUndoStack>

#include <utility>

namespace tracecurrent {

namespace {

bool IsInput(PathColumn column) {
    return column <= PathColumn::Count;
}

} // namespace

int PathTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(elements_.size());
}

int PathTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kPathColumns;
}

QString PathTableModel::text(const PathElementTexts& element, PathColumn column) const {
    return PathCellText(element, column);
}

// What an input cell's text is read as: "100 → 100 mil ≈ 2.54 mm".
QString PathTableModel::inputHint(const PathElementTexts& element, PathColumn column) const {
    if (column == PathColumn::Name) {
        return QStringLiteral("元件的名称，可不填，例如 L1 焊盘；结论和最热元件用它称呼这一行");
    }
    const auto field = FieldAt(element.kind, column);
    if (!field || *field == PathField::Layer) {
        return {};
    }
    if (*field == PathField::Count) {
        return QStringLiteral("并联的过孔个数，整数");
    }
    return ReadAsHint(PathFieldName(*field), text(element, column), PathFieldDimension(*field));
}

bool PathTableModel::takesText(const PathElementTexts& element, PathColumn column) const {
    return column == PathColumn::Name || FieldAt(element.kind, column).has_value();
}

// A layer is one of the two; any other text is taken as typed.
bool PathTableModel::accepts(const PathElementTexts& element, PathColumn column,
                             const QString& text) const {
    return takesText(element, column) &&
           (column != PathColumn::Layer || text == LayerName(Layer::Outer) ||
            text == LayerName(Layer::Inner));
}

QString PathTableModel::figureText(std::size_t row, PathColumn column) const {
    const auto& shown = figures_.at(row);
    return shown ? PathFigureText(*shown, elements_.at(row), column, judgement_) : QString();
}

bool PathTableModel::flagged(std::size_t row, PathColumn column) const {
    return PathFigureFlagged(*figures_.at(row), column, judgement_);
}

QString PathTableModel::figureHint(std::size_t row, PathColumn column) const {
    return PathFigureHint(*figures_.at(row), elements_.at(row), column, judgement_);
}

QVariant PathTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const auto row = std::size_t(index.row());
    const auto column = PathColumn(index.column());
    const PathElementTexts& element = elements_.at(row);
    const bool input = IsInput(column);
    const bool applies = !input || column == PathColumn::Kind || takesText(element, column);
    // Made only for the roles that show it: a view asks for many roles of every cell it lays
    // out or draws.
    const auto shown = [&] { return input ? text(element, column) : figureText(row, column); };
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return shown();
    // A screen reader reads what the cell shows, as the column's head and the row's number
    // tell where it is, and then the figure in full and its cautions, or what an input's text
    // is read as.
    case Qt::AccessibleTextRole: {
        const QString text = shown();
        return text.isEmpty() ? QStringLiteral("空") : text;
    }
    case Qt::AccessibleDescriptionRole:
    case Qt::ToolTipRole: {
        const auto field = FieldAt(element.kind, column);
        const QString place = QStringLiteral("第 %1 行 %2")
                                  .arg(index.row() + 1)
                                  .arg(field ? PathFieldName(*field) : PathColumnName(column));
        const bool tip = role == Qt::ToolTipRole;
        if (input) {
            const QString hint = inputHint(element, column);
            return tip || !hint.isEmpty() ? hint : place;
        }
        if (!figures_.at(row) || column == PathColumn::Model) {
            return tip ? QString() : place;
        }
        const QString hint = figureHint(row, column);
        return stale_ ? StaleHint(QStringLiteral("计算")) + QLatin1Char('\n') + hint : hint;
    }
    case Qt::BackgroundRole:
        if (!applies) {
            return QApplication::palette().brush(QPalette::Window);
        }
        if (!input && figures_.at(row) && flagged(row, column)) {
            return QBrush(CautionColour());
        }
        return {};
    case Qt::ForegroundRole:
        if (!input && stale_) {
            return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        }
        if (!input && figures_.at(row) && flagged(row, column)) {
            return QBrush(Qt::black);
        }
        return {};
    case Qt::TextAlignmentRole:
        return input ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

bool PathTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) {
        return false;
    }
    const auto column = PathColumn(index.column());
    const QString typed = value.toString();
    if (!accepts(elements_.at(std::size_t(index.row())), column, typed)) {
        return false;
    }
    if (typed == cellText(index.row(), column)) {
        return true;
    }
    if (steps_) {
        steps_->push(new EditCell(*this, index.row(), column, typed));
        return true;
    }
    return setCellText(index.row(), column, typed);
}

QString PathTableModel::cellText(int row, PathColumn column) const {
    return text(elements_.at(std::size_t(row)), column);
}

bool PathTableModel::setCellText(int row, PathColumn column, const QString& text) {
    PathElementTexts& element = elements_.at(std::size_t(row));
    if (!accepts(element, column, text)) {
        return false;
    }
    const auto field = FieldAt(element.kind, column);
    if (column == PathColumn::Name) {
        element.name = text.toStdString();
    } else if (field == PathField::Layer) {
        element.layer = text == LayerName(Layer::Outer) ? Layer::Outer : Layer::Inner;
    } else {
        TextOf(element, *field) = text.toStdString();
    }
    const QModelIndex cell = index(row, int(column));
    emit dataChanged(cell, cell);
    changed();
    return true;
}

Qt::ItemFlags PathTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return {};
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const PathElementTexts& element = elements_.at(std::size_t(index.row()));
    if (takesText(element, PathColumn(index.column()))) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

QVariant PathTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        return section + 1;
    }
    return PathColumnName(PathColumn(section));
}

bool PathTableModel::removeRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount()) {
        return false;
    }
    beginRemoveRows({}, row, row + count - 1);
    elements_.erase(elements_.begin() + row, elements_.begin() + row + count);
    figures_.erase(figures_.begin() + row, figures_.begin() + row + count);
    endRemoveRows();
    changed();
    return true;
}

void PathTableModel::setElements(std::vector<PathElementTexts> elements) {
    beginResetModel();
    elements_ = std::move(elements);
    figures_.assign(elements_.size(), std::nullopt);
    endResetModel();
    changed();
}

void PathTableModel::insertElements(int row, const std::vector<PathElementTexts>& elements) {
    if (elements.empty()) {
        return;
    }
    beginInsertRows({}, row, row + int(elements.size()) - 1);
    elements_.insert(elements_.begin() + row, elements.begin(), elements.end());
    figures_.insert(figures_.begin() + row, elements.size(), std::nullopt);
    endInsertRows();
    changed();
}

void PathTableModel::swapWithNext(int row) {
    if (row < 0 || row + 1 >= rowCount()) {
        return;
    }
    beginMoveRows({}, row + 1, row + 1, {}, row);
    std::swap(elements_.at(std::size_t(row)), elements_.at(std::size_t(row) + 1));
    std::swap(figures_.at(std::size_t(row)), figures_.at(std::size_t(row) + 1));
    endMoveRows();
    changed();
}

void PathTableModel::showFigures(const PathResult& result) {
    judgement_ = JudgementOf(result);
    figures_.assign(elements_.size(), std::nullopt);
    for (std::size_t row = 0; row < result.elements.size() && row < figures_.size(); ++row) {
        figures_.at(row) = result.elements.at(row);
    }
    stale_ = false;
    emit dataChanged(index(0, 0), index(rowCount() - 1, kPathColumns - 1));
}

void PathTableModel::markStale() {
    if (stale_) {
        return;
    }
    stale_ = true;
    if (rowCount() > 0) {
        emit dataChanged(index(0, int(PathColumn::Model)), index(rowCount() - 1, kPathColumns - 1));
    }
}

void PathTableModel::changed() {
    markStale();
    emit edited();
}

} // namespace tracecurrent
