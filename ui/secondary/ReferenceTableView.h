#pragma once

#include "ReferenceTable.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

namespace tracecurrent {

// Paints the reference table over the whole widget. Drawn rather than loaded as a picture so
// it stays sharp at any display scale.
class ReferenceTableView : public QWidget {
    Q_OBJECT

public:
    explicit ReferenceTableView(QWidget* parent = nullptr);

    // Where a cell lands in the current size; rows and columns share out every pixel.
    QRect cellRect(const TableCell& cell) const;

    // The font every cell's text is drawn in.
    const QFont& tableFont() const { return tableFont_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QFont fittingFont() const;

    const std::vector<TableCell> cells_ = ReferenceTableCells();
    QFont tableFont_; // the largest bold size at which no word needs splitting
};

} // namespace tracecurrent
