#pragma once

#include <QColor>
#include <QPointF>
#include <QString>

#include <limits>
#include <vector>

namespace tracecurrent {

// What a LogChart draws, in the units of its data: plain values, nothing of the widget.

// An axis: its name and unit, and the span it shows.
struct ChartAxis {
    QString name; // "时间"
    QString unit; // "s"
    // Ticks and values with the SI prefix that suits them, the unit in each ("10 ms"); else
    // plain numbers with the unit in the axis title ("熔断电流 (A)").
    bool prefixed = false;
    // The span shown; unless both are positive and finite, low below high, the 1-2-5 values
    // around the data.
    double low = 0;
    double high = 0;
    // A second unit the values are also read in, `perSecondUnit` of the first to one of it:
    // "mm" at 39.37 for widths in mil. In the title and beside each value the pointer reads.
    QString secondUnit = {};
    double perSecondUnit = 0;
};

// A line through points, drawn straight between them on the logarithmic axes. Outside
// [validFrom, validTo] in x, where its model no longer holds, it is dotted, however it is
// drawn within.
struct ChartSeries {
    QString name;                // in the legend and the pointer's tooltip
    std::vector<QPointF> points; // x ascending, both coordinates positive
    QColor colour;
    Qt::PenStyle style = Qt::SolidLine;
    double validFrom = 0;
    double validTo = std::numeric_limits<double>::infinity();
};

// A point marked with a ring, as one computed.
struct ChartMarker {
    QPointF at;
    QColor colour;
    QString label;        // what it is, for the tooltip over it
    bool caution = false; // filled with the amber the figures take when out of range
};

// A vertical line across the chart with its label above, such as a model's limit.
struct ChartGuide {
    double x = 0;
    QString label;
};

// Everything a LogChart draws.
struct ChartContent {
    ChartAxis x;
    ChartAxis y;
    std::vector<ChartSeries> series;
    std::vector<ChartMarker> markers;
    std::vector<ChartGuide> guides;
    // The legend's entry for the dotted runs: what lies beyond a series' valid range.
    QString beyondName;
};

// Colours that stay apart for the colour-blind and in print: blue, vermilion, bluish green,
// reddish purple.
QColor SeriesColour(std::size_t index);

} // namespace tracecurrent
