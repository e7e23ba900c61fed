/*
 * Keeps a ChartContent and lays it out afresh whenever the chart is painted or read, so no cached
 * layout can fall behind the content, size or font. Painting goes from back to front: ground,
 * grid, guides, series, markers, frame and ticks, legend, texts; changing that order changes what
 * covers what. The tooltip text comes from the same layout and the same marker places as the
 * picture, so the pointer reads what is drawn. While the chart is stale, its inks turn to the
 * disabled text colour and the tooltip leads with a notice.
 */
#include "chart/LogChart.h"

#include "chart/ChartStrokes.h"
#include "results/FigureText.h"
#include "results/ResultField.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace tracecurrent {
namespace {

constexpr double kLineWidth = 2;
constexpr double kMarkerRadius = 4.5;
// How near a line or marker the pointer must be for the tooltip to read it.
constexpr double kReachPixels = 8;
// The grid under the lines: labelled ticks plainer than the others.
constexpr int kMajorGridAlpha = 120;
constexpr int kMinorGridAlpha = 50;

// A prefixed axis leaves number and unit to WithPrefix and ignores its second unit. Otherwise a
// second unit follows after a slash, the value divided by perSecondUnit: 70 with perSecondUnit 35
// gives 2 there.
QString ValueText(const ChartAxis& axis, double value) {
    if (axis.prefixed) {
        return WithPrefix(value, axis.unit.toUtf8().constData());
    }
    QString text = axis.unit.isEmpty() ? Significant(value)
                                       : Significant(value) + QLatin1Char(' ') + axis.unit;
    if (!axis.secondUnit.isEmpty()) {
        text += QStringLiteral(" / %1 %2")
                    .arg(Significant(value / axis.perSecondUnit), axis.secondUnit);
    }
    return text;
}

// Both ends count as within the range, so a value exactly at validFrom or validTo is not beyond.
bool BeyondAt(const ChartSeries& series, double x) {
    return x < series.validFrom || x > series.validTo;
}

// Grid lines one pixel wide on whole pixels, filled in a colour already blended over the
// plot's ground: an opaque fill is a plain copy of pixels, where blending each line, the
// raster engine would share it out among its threads.
void PaintGrid(QPainter& painter, const ChartLayout& layout, const std::vector<LogTick>& xs,
               const std::vector<LogTick>& ys, const QColor& colour) {
    const QRectF& plot = layout.plot;
    for (const LogTick& tick : xs) {
        // Rounded down to a whole pixel: a fill from 10.6 to 11.6 would be smeared over two
        // columns when antialiased.
        const double x = std::floor(layout.x.at(tick.value()));
        painter.fillRect(QRectF(x, plot.top(), 1, plot.height()), colour);
    }
    for (const LogTick& tick : ys) {
        const double y = std::floor(layout.y.at(tick.value()));
        painter.fillRect(QRectF(plot.left(), y, plot.width(), 1), colour);
    }
}

// `ink` laid over `ground` at `alpha` of 255.
QColor Blended(const QColor& ink, const QColor& ground, int alpha) {
    // Adding 127 before the integer division rounds to the nearest step instead of down: 100 over
    // 255 at alpha 50 is 57275 / 255 = 224.6, which gives 225 and not 224.
    const auto mix = [alpha](int over, int under) {
        return (over * alpha + under * (255 - alpha) + 127) / 255;
    };
    return {mix(ink.red(), ground.red()), mix(ink.green(), ground.green()),
            mix(ink.blue(), ground.blue())};
}

} // namespace

LogChart::LogChart(QWidget* parent) : ChartPicture(parent) {}

void LogChart::setAxes(const ChartAxis& x, const ChartAxis& y) {
    content_.x = x;
    content_.y = y;
    update();
}

void LogChart::setSeries(std::vector<ChartSeries> series) {
    content_.series = std::move(series);
    update();
}

void LogChart::setMarkers(std::vector<ChartMarker> markers) {
    content_.markers = std::move(markers);
    update();
}

void LogChart::setGuides(std::vector<ChartGuide> guides) {
    content_.guides = std::move(guides);
    update();
}

void LogChart::setBeyondName(const QString& name) {
    content_.beyondName = name;
    update();
}

ChartLayout LogChart::layOut() const {
    return LayOutChart(content_, size(), font());
}

QStringList LogChart::tickLabels(Qt::Orientation axis) const {
    const ChartLayout layout = layOut();
    const bool across = axis == Qt::Horizontal;
    QStringList labels;
    // Unlabelled minor ticks are left out, so the result matches the labels and not the whole
    // grid.
    for (const LogTick& tick : (across ? layout.x : layout.y).ticks.labelled) {
        labels << TickLabel(tick, across ? content_.x : content_.y);
    }
    return labels;
}

QString LogChart::coordinatesText(const QPointF& value) const {
    // One arg() call with all four texts replaces the places in a single pass, so a "%1" inside an
    // axis name or unit stays as it is.
    return QStringLiteral("%1 %2\n%3 %4")
        .arg(content_.x.name, ValueText(content_.x, value.x()), content_.y.name,
             ValueText(content_.y, value.y()));
}

// Markers are tried before lines, since a marker usually lies on a line that would be within reach
// too. The first marker within reach wins, in the order they were set.
QString LogChart::textAt(const QPointF& position) const {
    const ChartLayout layout = layOut();
    QStringList lines;
    if (stale()) {
        lines << staleNotice();
    }
    // Outside the plot the answer is the stale notice alone, or an empty text when the chart is
    // not stale.
    if (!layout.plot.contains(position)) {
        return lines.join(QLatin1Char('\n'));
    }
    for (const ChartMarker& marker : content_.markers) {
        // Measured from where the marker is drawn: placeOf gives the spot on the plot's edge for a
        // point beyond the axes, so its arrowhead can be read as well.
        if (QLineF(layout.placeOf(marker.at), position).length() <= kReachPixels) {
            lines << marker.label << coordinatesText(marker.at);
            // A marker without a label would otherwise leave a blank line above its coordinates.
            lines.removeAll(QString());
            return lines.join(QLatin1Char('\n'));
        }
    }
    const double x = layout.x.valueAt(position.x());
    const ChartSeries* nearest = nullptr;
    double nearestY = 0;
    // Starting at the reach makes this both the limit and the best distance so far. With <=, a
    // later series at an equal distance replaces an earlier one, as it is also painted over it.
    double distance = kReachPixels;
    for (const ChartSeries& series : content_.series) {
        const auto y = SeriesValueAt(series, x);
        // The distance is measured straight up or down in pixels, not at right angles to the line,
        // so a steep line must be met more closely sideways.
        if (y && std::abs(layout.y.at(*y) - position.y()) <= distance) {
            distance = std::abs(layout.y.at(*y) - position.y());
            nearest = &series;
            nearestY = *y;
        }
    }
    if (nearest) {
        QString name = nearest->name;
        // Judged at the pointer's x by the same validFrom and validTo that bound the series'
        // range, so the name carries the addition where the line is meant to be dotted.
        if (BeyondAt(*nearest, x) && !content_.beyondName.isEmpty()) {
            name += QStringLiteral("（%1）").arg(content_.beyondName);
        }
        lines << name << coordinatesText({x, nearestY});
    } else {
        lines << coordinatesText({x, layout.y.valueAt(position.y())});
    }
    return lines.join(QLatin1Char('\n'));
}

QSize LogChart::sizeHint() const {
    // In multiples of the font's line height, so the chart grows with the text: a height of 16
    // gives 448 by 320.
    const int line = fontMetrics().height();
    return {28 * line, 20 * line};
}

QSize LogChart::minimumSizeHint() const {
    const int line = fontMetrics().height();
    return {16 * line, 12 * line};
}

// Staleness overrides any colour, valid or not; otherwise an invalid colour stands for "none
// given" and falls back to the text colour.
QColor LogChart::inkOf(const QColor& colour) const {
    if (stale()) {
        return palette().color(QPalette::Disabled, QPalette::Text);
    }
    return colour.isValid() ? colour : palette().color(QPalette::Text);
}

void LogChart::paint(QPainter& painter) const {
    const ChartLayout layout = layOut();
    const QPalette& colours = palette();
    const QRectF& plot = layout.plot;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font());
    painter.fillRect(plot, colours.color(QPalette::Base));

    const QColor mid = colours.color(QPalette::Mid);
    const QColor ground = colours.color(QPalette::Base);
    // The minor lines go first so that the stronger labelled ones lie over them where they cross.
    PaintGrid(painter, layout, layout.x.ticks.minor, layout.y.ticks.minor,
              Blended(mid, ground, kMinorGridAlpha));
    PaintGrid(painter, layout, layout.x.ticks.labelled, layout.y.ticks.labelled,
              Blended(mid, ground, kMajorGridAlpha));

    QPen guide(inkOf(colours.color(QPalette::WindowText)), 1, Qt::DashLine);
    painter.setPen(guide);
    for (const ChartGuide& line : content_.guides) {
        // A guide beyond the axis' span is skipped, because guides are drawn without a clip and
        // would land outside the plot.
        if (line.x >= layout.x.low && line.x <= layout.x.high) {
            const double x = PixelCentre(layout.x.at(line.x));
            painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        }
    }
    paintLines(painter, layout);
    paintMarkers(painter, layout);

    // The frame and the ticks outside it, on pixel centres so that they are crisp.
    painter.setPen(QPen(colours.color(QPalette::WindowText), 1));
    painter.setBrush(Qt::NoBrush);
    // Moved in by half a pixel, the one-pixel pen covers whole pixels just inside the plot's edge.
    painter.drawRect(plot.adjusted(0.5, 0.5, -0.5, -0.5));
    for (const LogTick& tick : layout.x.ticks.labelled) {
        const double x = PixelCentre(layout.x.at(tick.value()));
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + layout.tickLength));
    }
    for (const LogTick& tick : layout.y.ticks.labelled) {
        const double y = PixelCentre(layout.y.at(tick.value()));
        painter.drawLine(QPointF(plot.left() - layout.tickLength, y), QPointF(plot.left(), y));
    }

    // After the lines and markers, because the legend's filled box has to hide what runs beneath
    // it.
    paintLegend(painter, layout);
    for (const ChartText& text : layout.texts) {
        painter.setPen(colours.color(text.role));
        painter.drawText(text.box, int(text.alignment) | Qt::TextDontClip, text.text);
    }
}

void LogChart::paintLines(QPainter& painter, const ChartLayout& layout) const {
    // The clip must end with the lines: markers at the edge, ticks and labels reach outside the
    // plot and would be cut off if it stayed.
    painter.save();
    painter.setClipRect(layout.plot);
    for (const ChartSeries& series : content_.series) {
        for (const ChartStroke& stroke : StrokesOf(series)) {
            // Flat caps end a stroke exactly at its last point. Square or round ones would run
            // past the cut, and the solid part would cover the start of the dotted one.
            QPen pen(inkOf(series.colour), kLineWidth, stroke.beyond ? Qt::DotLine : series.style,
                     Qt::FlatCap, Qt::RoundJoin);
            painter.setPen(pen);
            QPolygonF line;
            for (const QPointF& point : stroke.points) {
                line << layout.at(point);
            }
            painter.drawPolyline(line);
        }
    }
    painter.restore();
}

// A ring on the point, or, for a point beyond the axes' spans, an arrowhead on the plot's
// edge pointing to it.
void LogChart::paintMarkers(QPainter& painter, const ChartLayout& layout) const {
    for (const ChartMarker& marker : content_.markers) {
        // A stale chart drops the caution colour too, so that an outdated result no longer warns.
        const bool amber = marker.caution && !stale();
        painter.setPen(
            QPen(inkOf(marker.colour), kLineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        // The fill hides the line under the ring, which keeps the ring readable.
        painter.setBrush(amber ? CautionColour() : palette().color(QPalette::Base));
        const QPointF at = layout.at(marker.at);
        const QPointF place = layout.placeOf(marker.at);
        // placeOf leaves a point within the axes' spans where it is; a difference means it was
        // moved to the edge.
        if (place == at) {
            painter.drawEllipse(at, kMarkerRadius, kMarkerRadius);
            continue;
        }
        // Unit vector from the edge towards the real point; the two places differ here, so the
        // length is not zero. For a point straight above a place of (100, 20), away is (0, -1) and
        // across is (1, 0). The base is then at (100, 33.5), and the corners are at 104.5 and
        // 95.5: a tip 13.5 long and 9 wide, lying inside the plot.
        const QPointF away = (at - place) / QLineF(place, at).length();
        const QPointF across(-away.y(), away.x());
        const QPointF base = place - away * 3 * kMarkerRadius;
        painter.drawPolygon(
            QPolygonF{place, base + across * kMarkerRadius, base - across * kMarkerRadius});
    }
    painter.setBrush(Qt::NoBrush);
}

void LogChart::paintLegend(QPainter& painter, const ChartLayout& layout) const {
    if (layout.legendEntries.empty()) {
        return;
    }
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawRect(layout.legend.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setBrush(Qt::NoBrush);
    for (const LegendEntry& entry : layout.legendEntries) {
        // Through inkOf as for the series, so the samples grey together with the lines they
        // explain.
        painter.setPen(QPen(inkOf(entry.colour), kLineWidth, entry.style, Qt::FlatCap));
        painter.drawLine(entry.sample);
    }
}

} // namespace tracecurrent
