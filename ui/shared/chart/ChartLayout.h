#pragma once

#include "LogScale.h"
#include "chart/ChartContent.h"

#include <QPalette>
#include <QRectF>

#include <vector>

class QFont;

namespace tracecurrent {

// Where a LogChart of a given size puts everything, in device-independent pixels.

// One logarithmic axis: its span and the pixels its ends lie on.
struct AxisLayout {
    double low = 1;
    double high = 10;
    double from = 0; // the pixel of `low`
    double to = 1;   // the pixel of `high`
    LogTicks ticks;

    double at(double value) const;
    double valueAt(double pixel) const;
};

// A text as drawn: its box, aligned within it as `alignment` says, in the colour of `role`.
struct ChartText {
    QString text;
    QRectF box;
    Qt::Alignment alignment = Qt::AlignCenter;
    QPalette::ColorRole role = QPalette::WindowText;
};

// A line of the legend: a stretch of the series' pen, then its name.
struct LegendEntry {
    QLineF sample;
    QColor colour; // invalid: the text's colour
    Qt::PenStyle style = Qt::SolidLine;
};

struct ChartLayout {
    QRectF plot; // whole pixels, so that its frame and grid lie crisp on them
    AxisLayout x;
    AxisLayout y;
    double tickLength = 0; // out of the plot at each label
    QRectF legend;         // empty without entries
    std::vector<LegendEntry> legendEntries;
    // Every text drawn: axis titles, tick labels, guide labels, the legend's names.
    std::vector<ChartText> texts;

    QPointF at(const QPointF& value) const { return {x.at(value.x()), y.at(value.y())}; }
    // Where a marker of `value` is drawn: at it in the plot, else on the plot's edge towards it.
    QPointF placeOf(const QPointF& value) const;
};

// The content laid out in `size` with `font`, axes without a span fitted to the data, ticks
// as dense as their labels allow without touching, the legend in the corner of the plot that
// the lines, guides and markers cross least.
ChartLayout LayOutChart(const ChartContent& content, const QSizeF& size, const QFont& font);

// A tick's label on `axis`: with its unit and SI prefix when the axis is prefixed ("10 ms"),
// else the plain number ("50").
QString TickLabel(const LogTick& tick, const ChartAxis& axis);

// The pixel centre nearest `position`, where a line one pixel wide is crisp.
double PixelCentre(double position);

} // namespace tracecurrent
