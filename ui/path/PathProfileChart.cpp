/*
 * Draws the rise along a path as a chart and tells the same figures in words for a position on it.
 * setProfile copies what is needed from a result; everything else is worked out from those copies,
 * the font and the widget's size at each call. shares() turns element lengths into widths, bands()
 * places them inside plot(), and both paint() and textAt() go through bands(), so the picture and
 * the words agree. Heights go through yAt() against the ceiling from top().
 */
#include "PathProfileChart.h"

#include "chart/ChartContent.h"
#include "results/FigureText.h"
#include "results/ResultField.h"

#include <QPainter>
#include <QPolygonF>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <cmath>

namespace tracecurrent {
namespace {

// A step of 1, 2 or 5 times a power of ten that cuts `span` into about five.
double TickStep(double span) {
    // The span must be above 0 for the logarithm. A span of 100 gives a rough step of 20 and a
    // power of 10, so 2 × 10 = 20 is taken. A span of 37 gives 7.4 and a power of 1; 1, 2 and 5
    // are all too small, so the step is 10.
    const double rough = span / 5;
    const double power = std::pow(10, std::floor(std::log10(rough)));
    for (const double step : {1.0, 2.0, 5.0}) {
        if (step * power >= rough) {
            return step * power;
        }
    }
    return 10 * power;
}

QString Degrees(double rise) {
    return Significant(rise) + QStringLiteral(" ℃");
}

QString Millimetres(double length) {
    return Significant(length) + QStringLiteral(" mm");
}

} // namespace

PathProfileChart::PathProfileChart(QWidget* parent) : ChartPicture(parent) {
    // Reached by Tab, so that a screen reader reads what it shows in words.
    setFocusPolicy(Qt::StrongFocus);
}

// Needs at least one element and a `hottest` that indexes one, as at() throws otherwise. Missing
// labels become empty ones, so a shorter list of labels is accepted.
void PathProfileChart::setProfile(const PathResult& result, std::vector<QString> labels) {
    elements_.clear();
    for (std::size_t i = 0; i < result.elements.size(); ++i) {
        const PathElementFigures& element = result.elements[i];
        elements_.push_back({i < labels.size() ? labels[i] : QString(), element.lengthMillimetres,
                             element.aloneRise, element.melted});
    }
    points_ = result.profile;
    allowedRise_ = result.allowedRise;
    hottest_ = result.hottest;
    hottestAlong_ = result.elements.at(result.hottest).peakMillimetres;
    hottestRise_ = result.elements.at(result.hottest).rise;
    update();
}

// Lengths of 90, 9 and 1 mm total 100, so the least drawn length is 100 / 9 = 11.1. The lengths
// become 90, 11.1 and 11.1, together 112.2, and the shares 0.80, 0.10 and 0.10. Dividing by the
// new total makes them add up to 1 again, so the long elements give up the width that the short
// ones gain.
std::vector<double> PathProfileChart::shares() const {
    double total = 0;
    for (const Element& element : elements_) {
        total += element.lengthMillimetres;
    }
    // The 1 keeps the division defined when there are no elements; the result is then an empty
    // list.
    const double least = total / (3.0 * double(std::max<std::size_t>(1, elements_.size())));
    std::vector<double> shares;
    double drawn = 0;
    for (const Element& element : elements_) {
        shares.push_back(std::max(element.lengthMillimetres, least));
        drawn += shares.back();
    }
    for (double& share : shares) {
        share /= drawn;
    }
    return shares;
}

// Drawn and true shares both add up to 1, so if they differ at all some band is too wide, and
// looking for that one is enough. The factor 1 + 1e-9 keeps rounding in the two divisions from
// counting as widening.
bool PathProfileChart::widened() const {
    const std::vector<double> drawn = shares();
    double total = 0;
    for (const Element& element : elements_) {
        total += element.lengthMillimetres;
    }
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        if (drawn[i] > elements_[i].lengthMillimetres / total * (1 + 1e-9)) {
            return true;
        }
    }
    return false;
}

// The left margin holds a rise label such as "0000 ℃". One and a half line heights stay free above
// and three below, for the distance numbers and the axis title under them. In a very small widget
// the width or height can come out negative, which paint() checks for.
QRectF PathProfileChart::plot() const {
    const QFontMetricsF metrics(font());
    const double left = metrics.horizontalAdvance(QStringLiteral("0000 ℃")) + metrics.height();
    return {left, metrics.height() * 1.5, width() - left - metrics.height(),
            height() - metrics.height() * 4.5};
}

// Leaves a tenth of headroom and rounds up to a whole tick. With 30 as the highest rise, 33 gives
// a step of 10 and a top of 40. The alone rises are left out, so one of them can exceed the top.
double PathProfileChart::top() const {
    double most = allowedRise_;
    for (const PathProfilePoint& point : points_) {
        most = std::max(most, point.rise);
    }
    const double step = TickStep(most * 1.1);
    return std::ceil(most * 1.1 / step) * step;
}

double PathProfileChart::yAt(double rise, const QRectF& plot, double ceiling) {
    // Screen y grows downwards, so a rise of 0 lies on the bottom edge. A rise above the ceiling
    // is held at the top edge instead of leaving the plot.
    return plot.bottom() - std::min(rise, ceiling) / ceiling * plot.height();
}

std::vector<QRectF> PathProfileChart::bands() const {
    const QRectF area = plot();
    std::vector<QRectF> bands;
    double x = area.left();
    // Each band starts where the one before ends, so the bands fill the plot without gaps.
    for (const double share : shares()) {
        bands.emplace_back(x, area.top(), share * area.width(), area.height());
        x += share * area.width();
    }
    return bands;
}

QString PathProfileChart::textAt(const QPointF& position) const {
    QStringList lines;
    // The notice stands first, so it is told even where the position lies on no band.
    if (stale()) {
        lines << staleNotice();
    }
    const std::vector<QRectF> placed = bands();
    for (std::size_t i = 0; i < placed.size(); ++i) {
        // A rectangle contains its edges, so a position exactly on the border of two bands tells
        // of both elements.
        if (!placed[i].contains(position) || points_.empty()) {
            continue;
        }
        // Undoes the widening: the fraction of the band is applied to the true length. 30 pixels
        // into a 120-pixel band of an 8 mm element is 2 mm.
        const double along =
            (position.x() - placed[i].left()) / placed[i].width() * elements_[i].lengthMillimetres;
        // Straight between the profile's points, as it is drawn.
        const PathProfilePoint* before = nullptr;
        double rise = 0;
        // Relies on each element's points being in order along it. Between 10 ℃ at 0 mm and 18 ℃
        // at 4 mm, 1 mm gives a share of 0.25 and a rise of 12 ℃.
        for (const PathProfilePoint& point : points_) {
            if (point.element != i) {
                continue;
            }
            if (before && point.alongMillimetres >= along) {
                const double span = point.alongMillimetres - before->alongMillimetres;
                // Two points at the same distance have a span of 0; the earlier one's rise is then
                // used instead of dividing by it.
                const double share = span > 0 ? (along - before->alongMillimetres) / span : 0;
                rise = before->rise + share * (point.rise - before->rise);
                break;
            }
            before = &point;
            // Kept as the answer in case no later point follows, so past an element's last point
            // that point's rise is told.
            rise = point.rise;
        }
        lines << QStringLiteral("第 %1 行 %2").arg(i + 1).arg(elements_[i].label)
              << QStringLiteral("距本元件起点 %1").arg(Millimetres(along))
              << QStringLiteral("温升 %1（单独 %2）")
                     .arg(Degrees(rise), Degrees(elements_[i].aloneRise));
    }
    return lines.join(QLatin1Char('\n'));
}

void PathProfileChart::paintEvent(QPaintEvent* event) {
    // The chart goes first, as the focus frame is drawn over it.
    ChartPicture::paintEvent(event);
    // On the screen alone, not in its pictures: where the keyboard is.
    if (hasFocus()) {
        QPainter painter(this);
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

// Later layers cover earlier ones: background, bands and their labels, grid, distance axis, alone
// steps, allowed rise, profile, ring and frame.
void PathProfileChart::paint(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = plot();
    if (area.width() <= 0 || area.height() <= 0) {
        return;
    }
    const double ceiling = top();
    // Hides the static member of the same name and fixes its plot and ceiling, so that each height
    // below uses the same scale.
    const auto yAt = [&area, ceiling](double rise) {
        return PathProfileChart::yAt(rise, area, ceiling);
    };
    const QPalette& colours = palette();
    const QColor ink = colours.color(QPalette::WindowText);
    const QColor faint = colours.color(QPalette::Disabled, QPalette::Text);
    const QFontMetricsF metrics(font());
    painter.fillRect(area, colours.color(QPalette::Base));
    const std::vector<QRectF> placed = bands();

    // Bands in turn shaded, melted ones in amber, each labelled where its label fits.
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (elements_[i].melted) {
            painter.fillRect(placed[i], CautionColour());
        } else if (i % 2 == 1) {
            painter.fillRect(placed[i], colours.color(QPalette::AlternateBase));
        }
        // Measured only where a digit could fit: a long path's bands are a pixel or two wide.
        if (placed[i].width() < metrics.averageCharWidth() + 2) {
            continue;
        }
        const QString label = QString::number(i + 1) + QLatin1Char(' ') + elements_[i].label;
        // The full label if it fits, else the row number alone, else nothing.
        const QString shown =
            metrics.horizontalAdvance(label) + 4 <= placed[i].width() ? label
            : metrics.horizontalAdvance(QString::number(i + 1)) + 2 <= placed[i].width()
                ? QString::number(i + 1)
                : QString();
        painter.setPen(ink);
        painter.drawText(QRectF(placed[i].left(), area.bottom() - metrics.height() * 1.2,
                                placed[i].width(), metrics.height()),
                         Qt::AlignCenter, shown);
    }

    // The rise axis: ticks of 1, 2 or 5 on the left.
    painter.setPen(ink);
    // top() makes the ceiling at most five of its own steps, so the same step comes out here and
    // the last tick lies on the top edge: 40 gives 0, 10, 20, 30 and 40.
    const double step = TickStep(ceiling);
    // The small excess keeps the top tick when repeated adding has rounded slightly past the
    // ceiling.
    for (double tick = 0; tick <= ceiling * (1 + 1e-9); tick += step) {
        const double y = yAt(tick);
        painter.setPen(QPen(colours.color(QPalette::Mid), 0, Qt::DotLine));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(ink);
        painter.drawText(QRectF(0, y - metrics.height() / 2, area.left() - 4, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(tick, 'g', 6) + QStringLiteral(" ℃"));
    }

    // The distance axis: the distance from the source where each element starts, where there
    // is room for it, and the path's end.
    double start = 0;
    // The x up to which the axis is taken. A label between the ends is drawn only if its left edge
    // lies beyond it.
    double free = area.left() - 1;
    // Runs one step past the last band, for the path's end. The first and last labels are drawn
    // whatever the room; the others are measured only if their position is already past `free`.
    for (std::size_t i = 0; i <= placed.size(); ++i) {
        const double x = i < placed.size() ? placed[i].left() : area.right();
        const bool end = i == 0 || i == placed.size();
        const QString label = end || x > free ? QString::number(start, 'g', 6) : QString();
        const double half = label.isEmpty() ? 0 : metrics.horizontalAdvance(label) / 2;
        if (end || (!label.isEmpty() && x - half > free)) {
            painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + 4));
            painter.drawText(
                QRectF(x - half - 2, area.bottom() + 4, 2 * half + 4, metrics.height()),
                Qt::AlignCenter, label);
            free = x + half + metrics.horizontalAdvance(QLatin1Char(' '));
        }
        if (i < placed.size()) {
            // Adds true lengths, not drawn widths, so the numbers stay right where bands are
            // widened.
            start += elements_[i].lengthMillimetres;
        }
    }
    painter.drawText(QRectF(area.left(), area.bottom() + 4 + metrics.height(), area.width(),
                            metrics.height() * 1.5),
                     Qt::AlignCenter,
                     widened() ? QStringLiteral("距电源的距离 (mm)，短元件已放宽显示")
                               : QStringLiteral("距电源的距离 (mm)"));

    const bool greyed = stale();
    // What each element would rise by alone: a faint step, an arrow where it runs off the top.
    QPen stepPen(greyed ? faint : colours.color(QPalette::Mid), 1.5, Qt::DashLine);
    QPolygonF steps;
    // Two points for each band; the polyline joins neighbouring bands with an upright.
    steps.reserve(2 * qsizetype(placed.size()));
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const double y = yAt(elements_[i].aloneRise);
        steps << QPointF(placed[i].left(), y) << QPointF(placed[i].right(), y);
    }
    // A polyline of many short turns is stroked slowly at a width: where the bands are only a
    // few pixels wide, both lines are drawn one pixel wide, which the rasteriser draws fast.
    const bool crowded = placed.size() * 4 > std::size_t(area.width());
    // In a plot 600 pixels wide this starts at 151 bands. A pen of width 0 is one pixel wide at
    // any scale.
    if (crowded) {
        stepPen = QPen(stepPen.color(), 0);
    }
    painter.setPen(stepPen);
    painter.drawPolyline(steps);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        // yAt() has held such a step at the top edge, so the arrow is what shows that the true
        // value lies higher.
        if (elements_[i].aloneRise > ceiling) {
            painter.drawText(
                QRectF(placed[i].left(), area.top(), placed[i].width(), metrics.height()),
                Qt::AlignCenter, QStringLiteral("↑"));
        }
    }
    // The allowed rise.
    painter.setPen(QPen(greyed ? faint : SeriesColour(1), 1.5, Qt::DashLine));
    // Always within the plot, since top() starts from the allowed rise.
    const double allowedY = yAt(allowedRise_);
    painter.drawLine(QPointF(area.left(), allowedY), QPointF(area.right(), allowedY));
    painter.drawText(
        QRectF(area.left(), allowedY - metrics.height() * 1.1, area.width() - 4, metrics.height()),
        Qt::AlignRight | Qt::AlignVCenter,
        QStringLiteral("允许温升 %1").arg(Degrees(allowedRise_)));

    // The rise along the path, and its peak ringed. Where points crowd closer than half a
    // pixel, only the lowest and the highest of each crowd are drawn, which looks the same.
    QPolygonF line;
    line.reserve(qsizetype(points_.size()));
    // Below 0 means that no crowd is open yet; points lie right of the left margin, so none has a
    // negative x.
    double crowdX = -1;
    QPointF low;
    QPointF high;
    // Adds the two extremes in order of x, so that the line does not run backwards. For a crowd of
    // one point both are the same and it is simply added twice.
    const auto flush = [&] {
        if (crowdX >= 0) {
            line << (low.x() <= high.x() ? low : high) << (low.x() <= high.x() ? high : low);
        }
    };
    for (const PathProfilePoint& point : points_) {
        const QRectF& band = placed.at(point.element);
        const double length = elements_[point.element].lengthMillimetres;
        const QPointF at(band.left() + point.alongMillimetres / length * band.width(),
                         yAt(point.rise));
        // Measured from the crowd's first point, not from the previous one, so a crowd cannot grow
        // wider than half a pixel. With x at 100.0, 100.2, 100.4 and 100.6, the first three form
        // one crowd and the last opens the next. The lowest point has the greatest y.
        if (crowdX >= 0 && at.x() - crowdX < 0.5) {
            low = at.y() > low.y() ? at : low;
            high = at.y() < high.y() ? at : high;
            continue;
        }
        flush();
        crowdX = at.x();
        low = at;
        high = at;
    }
    // The last crowd has no later point to close it.
    flush();
    const QColor profile = greyed ? faint : SeriesColour(0);
    painter.setPen(QPen(profile, crowded ? 0 : 2));
    painter.drawPolyline(line);
    // Before a profile is set there are no bands, and `hottest_` would index nothing.
    if (!placed.empty()) {
        const QRectF& band = placed.at(hottest_);
        const QPointF peak(band.left() +
                               hottestAlong_ / elements_[hottest_].lengthMillimetres * band.width(),
                           yAt(hottestRise_));
        painter.setPen(QPen(profile, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(peak, 5, 5);
    }
    painter.setPen(ink);
    painter.drawRect(area);
}

// Measured in line heights, so the chart grows with the font: a line of 16 pixels gives 640 by
// 176.
QSize PathProfileChart::sizeHint() const {
    const int line = fontMetrics().height();
    return {40 * line, 11 * line};
}

QSize PathProfileChart::minimumSizeHint() const {
    const int line = fontMetrics().height();
    // Nine lines leave about four and a half for the plot once plot() has taken its margins.
    return {20 * line, 9 * line};
}

} // namespace tracecurrent
