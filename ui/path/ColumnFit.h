#pragma once

#include <QFont>
#include <QHash>
#include <QObject>
#include <QTimer>

class QFontMetrics;
class QString;
class QTableView;

namespace tracecurrent {

// Keeps each column of a table as wide as its widest text or its heading, as the header's
// fit to contents does, but measured from each character's advance, looked up once: laying
// out every cell's text costs microseconds a cell, so a path of hundreds of rows took several
// frames after each computation. Fits again, once, after the model's texts or rows change.
class ColumnFit : public QObject {
public:
    explicit ColumnFit(QTableView& view);

    void fit();

private:
    // Of the characters in the font of `metrics`, which is the view's.
    int advance(const QString& text, const QFontMetrics& metrics);

    QTableView& view_;
    QTimer pending_;
    QFont font_;
    QHash<char16_t, int> advances_;
};

} // namespace tracecurrent
