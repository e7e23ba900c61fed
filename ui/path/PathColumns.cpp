/*
 * Ties each column of the path's table to the element field it holds and to the texts of its head,
 * its cells and the messages about it. A column is either an input or a figure: TableColumnOf
 * makes that split for the heads and FieldAt for the cells. FieldAt also needs the element's kind,
 * since a trace and a via group put different fields into the same size column. PathCellText goes
 * from column to field to text, and ColumnOf leads back from a field to its column. No state is
 * kept between calls.
 */
#include "PathColumns.h"

#include "PathLines.h"
#include "results/ModelNames.h"

namespace tracecurrent {

namespace {

// The head's name of an input column, as a copied table's head names it.
std::optional<PathTableColumn> TableColumnOf(PathColumn column) {
    // An empty result marks a figure column and sends PathColumnName on to FigureColumnName. The
    // default would also catch a column added to the enum, so a new input column needs its own
    // case here.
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
    // AllowedCurrent has no case and is named here. A new figure column without a case would get
    // this same head.
    return QStringLiteral("允许电流");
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

// ColumnOf undoes this for both kinds: FirstSize gives Width for a trace and Hole for a via group,
// and both lead back to FirstSize. A change to one mapping needs the matching change in the other.
std::optional<PathField> FieldAt(PathElementKind kind, PathColumn column) {
    const bool trace = kind == PathElementKind::Trace;
    switch (column) {
    case PathColumn::Layer:
        // The optional is spelled out because a bare PathField and std::nullopt have no common
        // type in a conditional. The size cases need no wrapping, as both their branches are
        // fields.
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
    // Meant for size fields; Layer and Count would reach the default too, where the answer means
    // nothing. Plating also lands there, so hole copper is not read as a trace's copper thickness
    // is.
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

QString PathCellText(const PathElementTexts& element, PathColumn column) {
    // Kind and Name have no PathField, so they must be answered before FieldAt is asked; otherwise
    // their cells would be blank.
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

// Rows count from 0 here and from 1 in the text. Name and kind go in through one arg call, which
// fills both places in a single pass, so a name containing "%3" stays as typed. A name of blanks
// trims to nothing and loses its leading space as well: row 1, a via group named "  ", gives "第 2
// 行（过孔）".
QString PathElementName(std::size_t row, const PathElementTexts& element) {
    const QString name = QString::fromStdString(element.name).trimmed();
    return QStringLiteral("第 %1 行%2（%3）")
        .arg(row + 1)
        .arg(name.isEmpty() ? QString() : QLatin1Char(' ') + name, PathKindName(element.kind));
}

// Only a trace's text depends on the layer; a via group gets the inner-layer coefficient whatever
// its layer member holds.
QString PathModelName(const PathElementTexts& element) {
    return element.kind == PathElementKind::Trace
               ? ModelName(TraceModel::Ipc2152) + QLatin1Char(' ') + LayerName(element.layer)
               : QStringLiteral("IPC-2221 内层系数");
}

QString PathKindName(PathElementKind kind) {
    return kind == PathElementKind::Trace ? QStringLiteral("走线") : QStringLiteral("过孔");
}

} // namespace tracecurrent
