#include "ColumnFit.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>

#include <algorithm>

namespace tracecurrent {

ColumnFit::ColumnFit(QTableView& view) : QObject(&view), view_(view) {
    view_.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    pending_.setSingleShot(true);
    connect(&pending_, &QTimer::timeout, this, &ColumnFit::fit);
    const auto later = [this] { pending_.start(); };
    QAbstractItemModel* model = view_.model();
    connect(model, &QAbstractItemModel::dataChanged, this, later);
    connect(model, &QAbstractItemModel::rowsInserted, this, later);
    connect(model, &QAbstractItemModel::rowsRemoved, this, later);
    connect(model, &QAbstractItemModel::rowsMoved, this, later);
    connect(model, &QAbstractItemModel::modelReset, this, later);
}

void ColumnFit::fit() {
    pending_.stop();
    if (view_.font() != font_) {
        font_ = view_.font();
        advances_.clear();
    }
    const QFontMetrics metrics(font_);
    const QAbstractItemModel* model = view_.model();
    // A cell's text has the item view's margin on either side, and the grid line beside it.
    const int margin =
        2 * (view_.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view_) + 1) +
        (view_.showGrid() ? 1 : 0);
    for (int column = 0; column < model->columnCount(); ++column) {
        int width = view_.horizontalHeader()->sectionSizeHint(column);
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString text = model->index(row, column).data().toString();
            if (!text.isEmpty()) {
                width = std::max(width, advance(text, metrics) + margin);
            }
        }
        view_.horizontalHeader()->resizeSection(column, width);
    }
}

int ColumnFit::advance(const QString& text, const QFontMetrics& metrics) {
    int sum = 0;
    for (const QChar character : text) {
        // A character outside the basic plane, as a pasted emoji is, is measured with its text.
        if (character.isSurrogate()) {
            return metrics.horizontalAdvance(text);
        }
        auto found = advances_.constFind(character.unicode());
        if (found == advances_.constEnd()) {
            found = advances_.insert(character.unicode(), metrics.horizontalAdvance(character));
        }
        sum += *found;
    }
    return sum;
}

} // namespace tracecurrent
