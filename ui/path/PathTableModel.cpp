#include "PathTableModel.h"

#include "PathLines.h"
#include "PathTableCommands.h"
#include "fields/FieldHints.h"
#include "results/ConductorHeatText.h"
#include "results/FigureText.h"
#include "results/LimitText.h"
#include "results/ModelNames.h"
#include "results/ResultField.h"

#include <QApplication>
#include <QBrush>
#include <QPalette>
#include <QStringList>
#include <QUndoStack>

#include <utility>

namespace tracecurrent {

namespace {

// The head's name of an input column, as a copied table's head names it.
std::optional<PathTableColumn> TableColumnOf(PathColumn column) {
    switch (column) {
    case PathColumn::Kind:
        return PathTableColumn::Kind;
    case PathColumn::Name:
        return PathTableColumn::Name;
    case PathColumn::Layer:
        return PathTableColumn::Layer;
    case PathColumn::FirstSize:
        return PathTableColumn::FirstSize;
    case PathColumn::SecondSize:
        return PathTableColumn::SecondSize;
    case PathColumn::ThirdSize:
        return PathTableColumn::ThirdSize;
    case PathColumn::Count:
        return PathTableColumn::Count;
    default:
        return std::nullopt;
    }
}

QString FigureColumnName(PathColumn column) {
    switch (column) {
    case PathColumn::Model:
        return QStringLiteral("模型");
    case PathColumn::Rise:
        return QStringLiteral("温升");
    case PathColumn::AloneRise:
        return QStringLiteral("单独温升");
    case PathColumn::Temperature:
        return QStringLiteral("导体温度");
    case PathColumn::Resistance:
        return QStringLiteral("电阻");
    case PathColumn::Drop:
        return QStringLiteral("压降");
    case PathColumn::Loss:
        return QStringLiteral("功耗");
    case PathColumn::Density:
        return QStringLiteral("电流密度");
    default:
        break;
    }
    return QStringLiteral("允许电流");
}

bool IsInput(PathColumn column) {
    return column <= PathColumn::Count;
}

} // namespace

QString PathColumnName(PathColumn column) {
    const auto input = TableColumnOf(column);
    if (!input) {
        return FigureColumnName(column);
    }
    const QString name = QString::fromUtf8(PathTableColumnName(*input));
    const bool size = column == PathColumn::FirstSize || column == PathColumn::SecondSize ||
                      column == PathColumn::ThirdSize;
    return size ? name + QStringLiteral(" (mil)") : name;
}

std::optional<PathField> FieldAt(PathElementKind kind, PathColumn column) {
    const bool trace = kind == PathElementKind::Trace;
    switch (column) {
    case PathColumn::Layer:
        return trace ? std::optional(PathField::Layer) : std::nullopt;
    case PathColumn::FirstSize:
        return trace ? PathField::Width : PathField::Hole;
    case PathColumn::SecondSize:
        return trace ? PathField::Thickness : PathField::Plating;
    case PathColumn::ThirdSize:
        return trace ? PathField::Length : PathField::BoardThickness;
    case PathColumn::Count:
        return trace ? std::nullopt : std::optional(PathField::Count);
    default:
        return std::nullopt;
    }
}

PathColumn ColumnOf(PathField field) {
    switch (field) {
    case PathField::Layer:
        return PathColumn::Layer;
    case PathField::Width:
    case PathField::Hole:
        return PathColumn::FirstSize;
    case PathField::Thickness:
    case PathField::Plating:
        return PathColumn::SecondSize;
    case PathField::Length:
    case PathField::BoardThickness:
        return PathColumn::ThirdSize;
    case PathField::Count:
        break;
    }
    return PathColumn::Count;
}

QString PathFieldName(PathField field) {
    switch (field) {
    case PathField::Layer:
        return QStringLiteral("层");
    case PathField::Width:
        return QStringLiteral("线宽");
    case PathField::Thickness:
        return QStringLiteral("铜厚");
    case PathField::Length:
        return QStringLiteral("长度");
    case PathField::Hole:
        return QStringLiteral("孔径");
    case PathField::Plating:
        return QStringLiteral("孔铜厚度");
    case PathField::BoardThickness:
        return QStringLiteral("板厚");
    case PathField::Count:
        break;
    }
    return QStringLiteral("个数");
}

Dimension PathFieldDimension(PathField field) {
    switch (field) {
    case PathField::Thickness:
        return Dimension::Thickness;
    case PathField::Length:
        return Dimension::Length;
    default:
        // A via's sizes are lengths across the board, read as a trace's width is.
        return Dimension::TraceWidth;
    }
}

QString PathElementName(std::size_t row, const PathElementTexts& element) {
    const QString name = QString::fromStdString(element.name).trimmed();
    return QStringLiteral("第 %1 行%2（%3）")
        .arg(row + 1)
        .arg(name.isEmpty() ? QString() : QLatin1Char(' ') + name, PathKindName(element.kind));
}

QString PathModelName(const PathElementTexts& element) {
    return element.kind == PathElementKind::Trace
               ? ModelName(TraceModel::Ipc2152) + QLatin1Char(' ') + LayerName(element.layer)
               : QStringLiteral("IPC-2221 内层系数");
}

QString PathKindName(PathElementKind kind) {
    return kind == PathElementKind::Trace ? QStringLiteral("走线") : QStringLiteral("过孔");
}

int PathTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(elements_.size());
}

int PathTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kPathColumns;
}

QString PathTableModel::text(const PathElementTexts& element, PathColumn column) const {
    if (column == PathColumn::Kind) {
        return PathKindName(element.kind);
    }
    if (column == PathColumn::Name) {
        return QString::fromStdString(element.name);
    }
    const auto field = FieldAt(element.kind, column);
    if (!field) {
        return {};
    }
    return *field == PathField::Layer ? LayerName(element.layer)
                                      : QString::fromStdString(TextOf(element, *field));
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

QString PathTableModel::figureText(std::size_t row, PathColumn column) const {
    const auto& shown = figures_.at(row);
    if (!shown) {
        return {};
    }
    const PathElementFigures& figures = *shown;
    QString text;
    switch (column) {
    case PathColumn::Model:
        return PathModelName(elements_.at(row));
    case PathColumn::Rise:
        text = figures.melted ? MeltedCellText() : Significant(figures.rise) + QStringLiteral(" ℃");
        break;
    case PathColumn::AloneRise:
        text = Significant(figures.aloneRise) + QStringLiteral(" ℃");
        break;
    case PathColumn::Temperature:
        text = figures.temperature ? Significant(*figures.temperature) + QStringLiteral(" ℃")
                                   : MeltedCellText();
        break;
    case PathColumn::Resistance:
        text = WithPrefix(figures.resistance, "Ω");
        break;
    case PathColumn::Drop:
        text = WithPrefix(figures.drop, "V");
        break;
    case PathColumn::Loss:
        text = WithPrefix(figures.loss, "W");
        break;
    case PathColumn::Density:
        text = Significant(figures.density) + QStringLiteral(" A/mm²");
        break;
    case PathColumn::AllowedCurrent:
        text = Significant(figures.allowedCurrent) + QStringLiteral(" A");
        break;
    default:
        return {};
    }
    return flagged(row, column) ? text + QStringLiteral(" *") : text;
}

// The rises and the conductor temperature carry the element's cautions: beyond the model's
// fitted range or a board chart, beyond the allowed rise, too hot for the board or melted.
bool PathTableModel::flagged(std::size_t row, PathColumn column) const {
    const PathElementFigures& figures = *figures_.at(row);
    const bool extrapolated = !figures.traceLimits.empty() || !figures.viaLimits.empty() ||
                              (figures.kind == PathElementKind::Trace && boardBeyondChart_);
    switch (column) {
    case PathColumn::Rise:
        return figures.beyondAllowedRise || figures.melted || extrapolated;
    case PathColumn::AloneRise:
        return extrapolated;
    case PathColumn::Temperature:
        return figures.aboveBoardLimit || figures.melted;
    default:
        return false;
    }
}

QString PathTableModel::figureHint(std::size_t row, PathColumn column) const {
    const PathElementFigures& figures = *figures_.at(row);
    const PathElementTexts& element = elements_.at(row);
    QStringList hints;
    switch (column) {
    case PathColumn::Rise:
    case PathColumn::AloneRise: {
        if (column == PathColumn::AloneRise) {
            hints << QStringLiteral("单独温升 %1 ℃：本元件单独、不受相邻元件影响时的温升")
                         .arg(Precise(figures.aloneRise));
        } else if (figures.melted) {
            hints << MeltedText();
        } else {
            hints << QStringLiteral("温升 %1 ℃：沿路径的最高值，在距本元件起点 %2 mm 处")
                         .arg(Precise(figures.rise), Precise(figures.peakMillimetres));
        }
        if (column == PathColumn::Rise && figures.beyondAllowedRise) {
            hints << QStringLiteral("超过允许温升 %1 ℃。").arg(Precise(allowedRise_));
        }
        if (figures.kind == PathElementKind::Trace && boardBeyondChart_) {
            hints << QStringLiteral("板况超出 IPC-2152 修正图的范围，修正系数为外推值，仅供参考。");
        }
        QStringList limits;
        for (const RangeLimit limit : figures.traceLimits) {
            limits << LimitText(limit, FittedRangeOf(TraceModel::Ipc2152, element.layer));
        }
        for (const ViaLimit limit : figures.viaLimits) {
            limits << LimitText(limit, kRecommendedViaRating);
        }
        if (!limits.isEmpty()) {
            hints << QStringLiteral("超出 %1 的适用范围：%2。此值仅供参考。")
                         .arg(figures.kind == PathElementKind::Trace ? QStringLiteral("IPC-2152")
                                                                     : QStringLiteral("IPC-2221"),
                              limits.join(QStringLiteral("，")));
        }
        break;
    }
    case PathColumn::Temperature:
        if (figures.melted) {
            hints << MeltedText();
        } else {
            hints << QStringLiteral("导体温度 %1 ℃").arg(Precise(*figures.temperature));
            if (figures.aboveBoardLimit) {
                hints << BoardLimitText();
            }
        }
        break;
    case PathColumn::Resistance:
        hints << QStringLiteral("电阻 %1 Ω").arg(Precise(figures.resistance));
        break;
    case PathColumn::Drop:
        hints << QStringLiteral("压降 %1 V").arg(Precise(figures.drop));
        break;
    case PathColumn::Loss:
        hints << QStringLiteral("功耗 %1 W").arg(Precise(figures.loss));
        break;
    case PathColumn::Density:
        hints << QStringLiteral("电流密度 %1 A/mm²").arg(Precise(figures.density));
        break;
    case PathColumn::AllowedCurrent:
        hints << QStringLiteral("路径电流为 %1 A 时本元件沿路径的最高温升达到允许温升 %2 ℃")
                     .arg(Precise(figures.allowedCurrent), Precise(allowedRise_));
        break;
    default:
        break;
    }
    return hints.join(QLatin1Char('\n'));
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
    case Qt::AccessibleTextRole: {
        if (!input) {
            return QStringLiteral("%1 第 %2 行").arg(PathColumnName(column)).arg(index.row() + 1);
        }
        const auto field = FieldAt(element.kind, column);
        return QStringLiteral("第 %1 行 %2")
            .arg(index.row() + 1)
            .arg(field ? PathFieldName(*field) : PathColumnName(column));
    }
    case Qt::AccessibleDescriptionRole:
    case Qt::ToolTipRole: {
        if (input) {
            const QString hint = inputHint(element, column);
            return role == Qt::ToolTipRole || !hint.isEmpty() ? QVariant(hint) : QVariant(shown());
        }
        if (!figures_.at(row) || column == PathColumn::Model) {
            return role == Qt::ToolTipRole ? QVariant() : QVariant(shown());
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
    const PathElementTexts& element = elements_.at(std::size_t(index.row()));
    if (!takesText(element, column) ||
        (column == PathColumn::Layer && typed != LayerName(Layer::Outer) &&
         typed != LayerName(Layer::Inner))) {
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
    if (column == PathColumn::Name) {
        element.name = text.toStdString();
    } else if (const auto field = FieldAt(element.kind, column); !field) {
        return false;
    } else if (*field != PathField::Layer) {
        TextOf(element, *field) = text.toStdString();
    } else if (text == LayerName(Layer::Outer) || text == LayerName(Layer::Inner)) {
        element.layer = text == LayerName(Layer::Outer) ? Layer::Outer : Layer::Inner;
    } else {
        return false;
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
    allowedRise_ = result.allowedRise;
    boardBeyondChart_ = result.boardFactors.thickness.beyondChart ||
                        result.boardFactors.plane.beyondChart ||
                        result.boardFactors.material.beyondChart;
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
