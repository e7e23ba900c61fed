/*
 * Lays a report out from the top down through one painter on a PDF writer. The block methods share
 * y_, the top of the free space: a block measures itself, is drawn at y_, and moves y_ down by its
 * height and a small gap. Blocks other than the heading first make sure of their room, which may
 * end the page; ending a page draws its foot and puts y_ back to 0. Positions are kept in the
 * writer's units, while sizes passed in and measures given out are in points, with points()
 * converting between them.
 */
#include "report/ReportPages.h"

#include "chart/ChartPicture.h"
#include "results/ResultField.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>

#include <algorithm>

namespace tracecurrent {
namespace {

// Sizes in points.
constexpr double kTitleSize = 15;
constexpr double kSectionSize = 10;
constexpr double kBodySize = 8.5;
// Also the size a table starts from and the size a chart's texts are scaled to.
constexpr double kSmallSize = 7.5;
// A table stops shrinking here, even if it is still wider than the page.
constexpr double kSmallestTableSize = 5;
constexpr double kFooterHeight = 14;
// Chart pictures are drawn at this many dots to the inch of paper.
constexpr double kChartDotsPerInch = 300;

const QColor kRuleColour(170, 170, 170);
const QColor kHeadColour(235, 235, 235);

} // namespace

// The page is measured once, so the writer's layout and resolution must be set before this runs.
// The rectangle starts at 0, 0 because the painter's origin is the corner of the printable area,
// and it ends 14 points early to keep a strip for the page number.
ReportPages::ReportPages(QPdfWriter& writer) : writer_(writer), painter_(&writer) {
    const QRect paint = writer.pageLayout().paintRectPixels(writer.resolution());
    page_ = QRectF(0, 0, paint.width(), paint.height() - points(kFooterHeight));
}

// The last page gets its number here, as newPage() numbers only the pages it leaves. Ending the
// painter completes the document, so the writer must outlive this object.
ReportPages::~ReportPages() {
    footer();
    painter_.end();
}

// A point is 1/72 inch: at 1200 dots to the inch, 15 points are 15 × 1200 / 72 = 250 units.
double ReportPages::points(double size) const {
    return size * writer_.resolution() / 72.0;
}

QFont ReportPages::font(double size, bool bold) const {
    QFont made = QGuiApplication::font();
    made.setPointSizeF(size);
    made.setBold(bold);
    // Unshaped, Latin text keeps the glyphs the font maps its characters to: the built-in
    // face's local forms of the digits in Latin text are glyphs no character maps to, and a
    // PDF's text taken from them (to copy or search it) would lose its digits.
    made.setStyleStrategy(QFont::PreferNoShaping);
    return made;
}

double ReportPages::width() const {
    return page_.width() * 72.0 / writer_.resolution();
}

// Can be slightly negative: the gap added after a block that ends at the foot takes y_ past the
// bottom.
double ReportPages::spaceLeft() const {
    return (page_.bottom() - y_) * 72.0 / writer_.resolution();
}

// Room for `height` writer's units below, on this page or the next.
void ReportPages::room(double height) {
    // With y_ at 0 the page is still empty, and a new one would offer no more room. A block taller
    // than a page is therefore drawn where it is, not after a blank page.
    if (y_ + height > page_.bottom() && y_ > 0) {
        newPage();
    }
}

// The foot comes first, while the painter still draws on the old page and pageNumber_ still holds
// that page's number.
void ReportPages::newPage() {
    footer();
    writer_.newPage();
    ++pageNumber_;
    y_ = 0;
}

// Draws in the strip the constructor kept out of page_, so a block that fits in page_ does not
// touch the number.
void ReportPages::footer() {
    painter_.setFont(font(kSmallSize));
    painter_.setPen(kRuleColour.darker(150));
    painter_.drawText(QRectF(0, page_.bottom(), page_.width(), points(kFooterHeight)),
                      Qt::AlignRight | Qt::AlignBottom,
                      QStringLiteral("第 %1 页").arg(pageNumber_));
}

// Asks for no room, so it belongs at the top of a page. Title and line are each measured first,
// since either may wrap and what follows starts under its real height.
void ReportPages::heading(const QString& title, const QString& line) {
    painter_.setPen(Qt::black);
    painter_.setFont(font(kTitleSize, true));
    const QRectF titleRect =
        painter_.boundingRect(page_.adjusted(0, y_, 0, 0), Qt::AlignLeft | Qt::TextWordWrap, title);
    painter_.drawText(titleRect, Qt::AlignLeft | Qt::TextWordWrap, title);
    y_ = titleRect.bottom() + points(2);
    painter_.setFont(font(kSmallSize));
    painter_.setPen(Qt::darkGray);
    const QRectF lineRect =
        painter_.boundingRect(page_.adjusted(0, y_, 0, 0), Qt::AlignLeft | Qt::TextWordWrap, line);
    painter_.drawText(lineRect, Qt::AlignLeft | Qt::TextWordWrap, line);
    y_ = lineRect.bottom() + points(3);
    painter_.setPen(QPen(kRuleColour, points(0.5)));
    painter_.drawLine(QPointF(0, y_), QPointF(page_.width(), y_));
    y_ += points(4);
}

void ReportPages::notice(const QString& text) {
    painter_.setFont(font(kBodySize));
    const double pad = points(3);
    // Measured at the width left inside the padding, the same width it is drawn at below, so both
    // wrap alike and the band fits the text.
    const QRectF bounds = painter_.boundingRect(
        QRectF(pad, 0, page_.width() - 2 * pad, page_.height()), Qt::TextWordWrap, text);
    room(bounds.height() + 2 * pad);
    const QRectF band(0, y_, page_.width(), bounds.height() + 2 * pad);
    // Filled before the text is drawn, or the amber would cover it.
    painter_.fillRect(band, CautionColour());
    painter_.setPen(Qt::black);
    painter_.drawText(band.adjusted(pad, pad, -pad, -pad), Qt::TextWordWrap, text);
    y_ = band.bottom() + points(4);
}

// The 6 points are the gaps section() adds, 4 above the caption and 2 below; change them together.
// The 40 points section() reserves are not counted.
double ReportPages::sectionHeight() const {
    return QFontMetricsF(font(kSectionSize, true), &writer_).height() * 72.0 /
               writer_.resolution() +
           6;
}

void ReportPages::section(const QString& caption) {
    painter_.setFont(font(kSectionSize, true));
    const double height = QFontMetricsF(painter_.font(), &writer_).height();
    // A caption is not left alone at a page's foot.
    room(height + points(40));
    y_ += points(4);
    painter_.setPen(Qt::black);
    painter_.drawText(QRectF(0, y_, page_.width(), height), Qt::AlignLeft | Qt::AlignVCenter,
                      caption);
    y_ += height + points(2);
}

// Not const, because measuring sets the painter's font. The 3 points are the gap paragraph()
// leaves below its text, so callers can add these heights up and compare them with spaceLeft().
double ReportPages::paragraphHeight(const QString& text, bool small) {
    painter_.setFont(font(small ? kSmallSize : kBodySize));
    return painter_.boundingRect(QRectF(0, 0, page_.width(), page_.height()), Qt::TextWordWrap,
                                 text)
                   .height() *
               72.0 / writer_.resolution() +
           3;
}

void ReportPages::paragraph(const QString& text, bool small) {
    painter_.setFont(font(small ? kSmallSize : kBodySize));
    const QRectF bounds =
        painter_.boundingRect(QRectF(0, 0, page_.width(), page_.height()), Qt::TextWordWrap, text);
    // The paragraph is kept whole: it moves to the next page rather than being split.
    room(bounds.height());
    painter_.setPen(small ? Qt::darkGray : Qt::black);
    painter_.drawText(QRectF(0, y_, page_.width(), bounds.height()), Qt::TextWordWrap, text);
    y_ += bounds.height() + points(3);
}

// Fills the grid row by row, from left to right. `columns` must be at least 1, since the page's
// width is divided by it.
void ReportPages::fields(const std::vector<std::pair<QString, ReportCell>>& fields, int columns) {
    painter_.setFont(font(kBodySize));
    const QFontMetricsF metrics(painter_.font(), &writer_);
    const double pad = points(2);
    const double rowHeight = metrics.height() + 2 * pad;
    const double columnWidth = page_.width() / columns;
    // One caption width serves all the columns, the widest caption with its colon, so that values
    // line up down the page.
    double captionWidth = 0;
    for (const auto& [caption, value] : fields) {
        if (!caption.isEmpty()) {
            captionWidth = std::max(captionWidth, metrics.horizontalAdvance(caption + u'：'));
        }
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const int column = int(i % std::size_t(columns));
        // Room is asked for at a row's first field only, which keeps the row on one page.
        if (column == 0) {
            room(rowHeight);
        }
        const auto& [caption, value] = fields[i];
        const double x = column * columnWidth;
        if (!caption.isEmpty()) {
            painter_.setPen(Qt::darkGray);
            painter_.drawText(QRectF(x, y_, captionWidth, rowHeight),
                              Qt::AlignLeft | Qt::AlignVCenter, caption + u'：');
        }
        // A value without a caption still starts after the caption width, in line with the others.
        const QRectF valueRect(x + captionWidth, y_, columnWidth - captionWidth - pad, rowHeight);
        const QString shown =
            metrics.elidedText(value.text, Qt::ElideRight, valueRect.width() - pad);
        // The amber is only as wide as the text shown, and a little lower than the row, so that
        // bands in neighbouring rows stay apart.
        if (value.caution) {
            painter_.fillRect(QRectF(valueRect.left(), y_ + pad / 2,
                                     metrics.horizontalAdvance(shown) + 2 * pad, rowHeight - pad),
                              CautionColour());
        }
        painter_.setPen(value.figure && stale_ ? Qt::gray : Qt::black);
        painter_.drawText(valueRect.adjusted(pad, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          shown);
        // The row ends at its last column or at the last field: five fields in three columns move
        // y_ down after the third and the fifth.
        if (column == columns - 1 || i + 1 == fields.size()) {
            y_ += rowHeight;
        }
    }
    y_ += points(2);
}

void ReportPages::table(const QStringList& head, const std::vector<ReportRow>& rows) {
    // The columns as wide as their cells at the table's size, a head wrapped over two lines at
    // most; all of it smaller where that is wider than the page.
    double size = kSmallSize;
    std::vector<double> widths;
    double pad = 0;
    // Each pass measures the columns at `size` and, if they are too wide, shrinks the size in
    // proportion: a total of 1.25 page widths takes 7.5 points to 6. Text widths need not scale
    // exactly with the size, so the result is measured again.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QFontMetricsF metrics(font(size), &writer_);
        pad = points(size * 0.4);
        widths.assign(std::size_t(head.size()), 0);
        for (qsizetype column = 0; column < head.size(); ++column) {
            // A head counts for half its width because it may wrap; cells are drawn on one line
            // and count in full.
            double widest = metrics.horizontalAdvance(head.at(column)) / 2;
            for (const ReportRow& row : rows) {
                if (std::size_t(column) < row.size()) {
                    widest = std::max(widest, metrics.horizontalAdvance(row[column].text));
                }
            }
            widths[std::size_t(column)] = widest + 2 * pad;
        }
        double total = 0;
        for (const double width : widths) {
            total += width;
        }
        if (total <= page_.width() || size <= kSmallestTableSize) {
            // Whatever is left shared out, so that the table spans the page.
            const double spare = std::max(0.0, page_.width() - total) / double(widths.size());
            for (double& width : widths) {
                width += spare;
            }
            break;
        }
        size = std::max(kSmallestTableSize, size * page_.width() / total);
    }
    painter_.setFont(font(size));
    const QFontMetricsF metrics(painter_.font(), &writer_);
    const double rowHeight = metrics.height() + pad;
    // At least a row's height, and as tall as the head that wraps to the most lines.
    double headHeight = rowHeight;
    for (qsizetype column = 0; column < head.size(); ++column) {
        const QRectF bounds = painter_.boundingRect(
            QRectF(0, 0, widths[std::size_t(column)] - 2 * pad, page_.height()),
            Qt::AlignCenter | Qt::TextWordWrap, head.at(column));
        headHeight = std::max(headHeight, bounds.height() + pad);
    }
    // Captures by reference, so it draws at the current y_, also after a page break.
    const auto drawHead = [&] {
        double x = 0;
        painter_.setPen(Qt::black);
        for (qsizetype column = 0; column < head.size(); ++column) {
            const QRectF cell(x, y_, widths[std::size_t(column)], headHeight);
            painter_.fillRect(cell, kHeadColour);
            painter_.drawText(cell.adjusted(pad, 0, -pad, 0), Qt::AlignCenter | Qt::TextWordWrap,
                              head.at(column));
            x += cell.width();
        }
        y_ += headHeight;
    };
    // Asks for the head and one row together, so the head does not end a page by itself.
    room(headHeight + rowHeight);
    drawHead();
    for (const ReportRow& row : rows) {
        // Tested here and not through room(), because the head must be drawn again before the row.
        if (y_ + rowHeight > page_.bottom()) {
            newPage();
            drawHead();
        }
        double x = 0;
        for (std::size_t column = 0; column < widths.size(); ++column) {
            const QRectF cell(x, y_, widths[column], rowHeight);
            x += cell.width();
            // A row shorter than the head leaves its last cells blank; cells beyond the head's
            // columns are not drawn.
            if (column >= row.size()) {
                continue;
            }
            const ReportCell& shown = row[column];
            if (shown.caution) {
                painter_.fillRect(cell, CautionColour());
            }
            painter_.setPen(shown.figure && stale_ ? Qt::gray : Qt::black);
            const Qt::Alignment alignment =
                (shown.figure ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
            painter_.drawText(cell.adjusted(pad, 0, -pad, 0), int(alignment.toInt()), shown.text);
        }
        y_ += rowHeight;
        painter_.setPen(QPen(kRuleColour, points(0.3)));
        painter_.drawLine(QPointF(0, y_), QPointF(page_.width(), y_));
    }
    y_ += points(4);
}

// The caller's chart is resized here and keeps that size afterwards.
void ReportPages::chart(ChartPicture& chart, double height) {
    room(points(height));
    // Laid out at a size at which its text, as many pixels high as on the screen, comes out
    // at the table's size on paper.
    const double pixelsPerPoint = QFontInfo(chart.font()).pixelSize() / kSmallSize;
    const QSize logical(qRound(width() * pixelsPerPoint), qRound(height * pixelsPerPoint));
    chart.resize(logical);
    // The layout alone would be coarse in print. For 500 points, 500 / 72 × 300 is about 2083
    // dots, so image() is asked for about 2.6 times the 800 pixels.
    const double dotsAcross = width() / 72.0 * kChartDotsPerInch;
    const QImage picture = chart.image(dotsAcross / logical.width());
    painter_.drawImage(QRectF(0, y_, page_.width(), points(height)), picture);
    y_ += points(height) + points(4);
}

} // namespace tracecurrent
