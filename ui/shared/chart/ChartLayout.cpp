#include "chart/ChartLayout.h"

#include "chart/ChartStrokes.h"
#include "results/FigureText.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <variant>

namespace tracecurrent {
namespace {

// The room around the plot, in multiples of the font's line so that it grows with the font.
struct Spacing {
    double line = 0;    // a text's height
    double quarter = 0; // a tick's length, the gaps between texts and ticks, the outer margin

    explicit Spacing(const QFontMetricsF& metrics)
        : line(std::ceil(metrics.height())), quarter(std::round(metrics.height() / 4)) {}
};

// The axis's own span when it is one, else the 1-2-5 values around those of `values` a
// logarithmic axis can show (positive and finite); 1 to 10 when none can be shown or their
// span cannot be held.
LogSpan SpanOf(const ChartAxis& axis, std::vector<double> values) {
    if (std::isfinite(axis.high) && axis.low > 0 && axis.high > axis.low) {
        return {axis.low, axis.high};
    }
    const LogSpan none{1, 10};
    std::erase_if(values, [](double value) { return !(std::isfinite(value) && value > 0); });
    if (values.empty()) {
        return none;
    }
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    const auto span = LogSpanAround(*low, *high);
    const auto* fitted = std::get_if<LogSpan>(&span);
    return fitted ? *fitted : none;
}

// The span of x: around the points and markers.
LogSpan SpanOfX(const ChartContent& content) {
    std::vector<double> xs;
    for (const ChartSeries& series : content.series) {
        for (const QPointF& point : series.points) {
            xs.push_back(point.x());
        }
    }
    for (const ChartMarker& marker : content.markers) {
        xs.push_back(marker.at.x());
    }
    return SpanOf(content.x, std::move(xs));
}

// The span of y: around what is shown of the lines and markers across the span of x.
LogSpan SpanOfY(const ChartContent& content, double xLow, double xHigh) {
    std::vector<double> ys;
    const auto shown = [xLow, xHigh](double x) { return x >= xLow && x <= xHigh; };
    for (const ChartSeries& series : content.series) {
        for (const QPointF& point : series.points) {
            if (shown(point.x())) {
                ys.push_back(point.y());
            }
        }
        for (const double end : {xLow, xHigh}) {
            if (const auto y = SeriesValueAt(series, end)) {
                ys.push_back(*y);
            }
        }
    }
    for (const ChartMarker& marker : content.markers) {
        if (shown(marker.at.x())) {
            ys.push_back(marker.at.y());
        }
    }
    return SpanOf(content.y, std::move(ys));
}

QString TitleOf(const ChartAxis& axis) {
    if (axis.prefixed || axis.unit.isEmpty()) {
        return axis.name;
    }
    if (!axis.secondUnit.isEmpty()) {
        return QStringLiteral("%1 (%2；1 %3 = %4 %2)")
            .arg(axis.name, axis.unit, axis.secondUnit, Significant(axis.perSecondUnit));
    }
    return QStringLiteral("%1 (%2)").arg(axis.name, axis.unit);
}

// The densest ticks whose labels `clear` finds apart, fewer and fewer until they are.
LogTicks FitTicks(const AxisLayout& axis, const std::function<bool(const LogTicks&)>& clear) {
    int most = std::numeric_limits<int>::max();
    for (;;) {
        const auto outcome = LogAxisTicks(axis.low, axis.high, most);
        // The spans laid out are always positive, finite and ascending.
        if (!std::holds_alternative<LogTicks>(outcome)) {
            return {};
        }
        LogTicks ticks = std::get<LogTicks>(outcome);
        if (ticks.labelled.size() <= 1 || clear(ticks)) {
            return ticks;
        }
        most = static_cast<int>(ticks.labelled.size()) - 1;
    }
}

// A box of `width` centred on `centre`, moved within [`left`, `right`] where it would run over.
QRectF CentredWithin(double centre, double width, double top, double height, double left,
                     double right) {
    const double start = std::clamp(centre - width / 2, left, std::max(left, right - width));
    return {start, top, width, height};
}

// How much of the content a box would cover: the lines' runs sampled every few pixels, and
// far more for a guide or marker, which must stay readable.
double Crowding(const QRectF& box, const ChartLayout& layout, const ChartContent& content) {
    constexpr double kStepPixels = 3;
    constexpr double kSolidWeight = 100;
    double crowding = 0;
    for (const ChartSeries& series : content.series) {
        for (std::size_t i = 1; i < series.points.size(); ++i) {
            const QPointF a = layout.at(series.points[i - 1]);
            const QPointF b = layout.at(series.points[i]);
            const int steps = 1 + static_cast<int>(QLineF(a, b).length() / kStepPixels);
            for (int step = 0; step <= steps; ++step) {
                crowding += box.contains(a + (b - a) * step / steps) ? 1 : 0;
            }
        }
    }
    for (const ChartGuide& guide : content.guides) {
        const double x = layout.x.at(guide.x);
        crowding += x >= box.left() && x <= box.right() ? kSolidWeight : 0;
    }
    for (const ChartMarker& marker : content.markers) {
        crowding += box.contains(layout.at(marker.at)) ? kSolidWeight : 0;
    }
    return crowding;
}

bool AnyBeyondShown(const ChartContent& content, double xLow, double xHigh) {
    return std::any_of(content.series.begin(), content.series.end(), [=](const auto& series) {
        const auto strokes = StrokesOf(series);
        return std::any_of(strokes.begin(), strokes.end(), [=](const ChartStroke& stroke) {
            return stroke.beyond && stroke.points.back().x() > xLow &&
                   stroke.points.front().x() < xHigh;
        });
    });
}

void LayOutLegend(ChartLayout& layout, const ChartContent& content, const QFontMetricsF& metrics,
                  const Spacing& spacing) {
    struct Entry {
        QString name;
        QColor colour;
        Qt::PenStyle style;
    };
    std::vector<Entry> entries;
    for (const ChartSeries& series : content.series) {
        entries.push_back({series.name, series.colour, series.style});
    }
    if (!content.beyondName.isEmpty() && AnyBeyondShown(content, layout.x.low, layout.x.high)) {
        entries.push_back({content.beyondName, QColor(), Qt::DotLine});
    }
    if (entries.empty()) {
        return;
    }
    double nameWidth = 0;
    for (const Entry& entry : entries) {
        nameWidth = std::max(nameWidth, std::ceil(metrics.horizontalAdvance(entry.name)));
    }
    const double sampleLength = 2 * spacing.line;
    const double inset = spacing.quarter;
    const QSizeF size(inset + sampleLength + inset + nameWidth + inset,
                      static_cast<double>(entries.size()) * spacing.line + 2 * inset);
    const QRectF inside = layout.plot.adjusted(inset, inset, -inset, -inset);
    // Read in this order when equally clear: the corners a falling line leaves free first.
    const QRectF corners[] = {
        QRectF(QPointF(inside.right() - size.width(), inside.top()), size),
        QRectF(inside.topLeft(), size),
        QRectF(QPointF(inside.left(), inside.bottom() - size.height()), size),
        QRectF(inside.bottomRight() - QPointF(size.width(), size.height()), size)};
    layout.legend = *std::min_element(
        std::begin(corners), std::end(corners), [&](const QRectF& a, const QRectF& b) {
            return Crowding(a, layout, content) < Crowding(b, layout, content);
        });
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const double top = layout.legend.top() + inset + static_cast<double>(i) * spacing.line;
        const double middle = PixelCentre(top + spacing.line / 2);
        const double left = layout.legend.left() + inset;
        layout.legendEntries.push_back({QLineF(left, middle, left + sampleLength, middle),
                                        entries[i].colour, entries[i].style});
        layout.texts.push_back({entries[i].name,
                                QRectF(left + sampleLength + inset, top, nameWidth, spacing.line),
                                Qt::AlignLeft | Qt::AlignVCenter, QPalette::Text});
    }
}

} // namespace

double AxisLayout::at(double value) const {
    return from + (to - from) * std::log(value / low) / std::log(high / low);
}

double AxisLayout::valueAt(double pixel) const {
    return low * std::pow(high / low, (pixel - from) / (to - from));
}

QPointF ChartLayout::placeOf(const QPointF& value) const {
    const QPointF point = at(value);
    return {std::clamp(point.x(), plot.left(), plot.right()),
            std::clamp(point.y(), plot.top(), plot.bottom())};
}

QString TickLabel(const LogTick& tick, const ChartAxis& axis) {
    return QString::fromStdString(TickText(tick, axis.prefixed ? axis.unit.toStdString() : ""));
}

double PixelCentre(double position) {
    return std::floor(position) + 0.5;
}

ChartLayout LayOutChart(const ChartContent& content, const QSizeF& size, const QFont& font) {
    const QFontMetricsF metrics(font);
    const Spacing spacing(metrics);
    const double line = spacing.line;
    const double quarter = spacing.quarter;
    ChartLayout layout;
    layout.tickLength = quarter;
    const LogSpan x = SpanOfX(content);
    layout.x.low = x.low;
    layout.x.high = x.high;
    const LogSpan y = SpanOfY(content, x.low, x.high);
    layout.y.low = y.low;
    layout.y.high = y.high;

    // Down: the y axis's title, room for half its top label, the plot, the x axis's labels
    // and its title. Half a line from the plot a label clears the ticks and its neighbours.
    const double plotTop = quarter + line + std::ceil(line / 2);
    const double labelsTop = 2 * quarter;
    const double plotBottom = std::max(
        plotTop + line, std::floor(size.height() - (labelsTop + line + quarter + line + quarter)));
    layout.y.from = plotBottom;
    layout.y.to = plotTop;
    layout.y.ticks = FitTicks(layout.y, [&](const LogTicks& ticks) {
        for (std::size_t i = 1; i < ticks.labelled.size(); ++i) {
            const double apart =
                layout.y.at(ticks.labelled[i - 1].value()) - layout.y.at(ticks.labelled[i].value());
            if (apart < line + quarter) {
                return false;
            }
        }
        return true;
    });
    double labelWidth = 0;
    for (const LogTick& tick : layout.y.ticks.labelled) {
        labelWidth =
            std::max(labelWidth, std::ceil(metrics.horizontalAdvance(TickLabel(tick, content.y))));
    }

    // Across: the y axis's labels, the plot, a margin for the last x label's right half.
    const double plotLeft = quarter + labelWidth + 2 * quarter;
    const double plotRight = std::max(plotLeft + line, std::floor(size.width() - quarter - line));
    layout.plot = QRectF(QPointF(plotLeft, plotTop), QPointF(plotRight, plotBottom));
    layout.x.from = plotLeft;
    layout.x.to = plotRight;
    const double xLabelsTop = plotBottom + labelsTop;
    const auto xLabelBox = [&](const LogTick& tick) {
        const QString label = TickLabel(tick, content.x);
        return CentredWithin(layout.x.at(tick.value()), std::ceil(metrics.horizontalAdvance(label)),
                             xLabelsTop, line, quarter, size.width() - quarter);
    };
    // Labels side by side read apart with three quarters of a line between them.
    layout.x.ticks = FitTicks(layout.x, [&](const LogTicks& ticks) {
        for (std::size_t i = 1; i < ticks.labelled.size(); ++i) {
            if (xLabelBox(ticks.labelled[i]).left() - xLabelBox(ticks.labelled[i - 1]).right() <
                3 * quarter) {
                return false;
            }
        }
        return true;
    });

    for (const LogTick& tick : layout.x.ticks.labelled) {
        layout.texts.push_back({TickLabel(tick, content.x), xLabelBox(tick)});
    }
    for (const LogTick& tick : layout.y.ticks.labelled) {
        layout.texts.push_back(
            {TickLabel(tick, content.y),
             QRectF(quarter, layout.y.at(tick.value()) - line / 2, labelWidth, line),
             Qt::AlignRight | Qt::AlignVCenter});
    }
    const QString xTitle = TitleOf(content.x);
    layout.texts.push_back(
        {xTitle,
         CentredWithin(layout.plot.center().x(), std::ceil(metrics.horizontalAdvance(xTitle)),
                       xLabelsTop + line + quarter, line, quarter, size.width() - quarter)});
    const QString yTitle = TitleOf(content.y);
    const QRectF yTitleBox(quarter, quarter, std::ceil(metrics.horizontalAdvance(yTitle)), line);
    layout.texts.push_back({yTitle, yTitleBox, Qt::AlignLeft | Qt::AlignVCenter});

    // The guides' labels along the top, clear of the y axis's title.
    for (const ChartGuide& guide : content.guides) {
        if (guide.x < layout.x.low || guide.x > layout.x.high || guide.label.isEmpty()) {
            continue;
        }
        layout.texts.push_back(
            {guide.label,
             CentredWithin(layout.x.at(guide.x), std::ceil(metrics.horizontalAdvance(guide.label)),
                           quarter, line, yTitleBox.right() + line, size.width() - quarter)});
    }
    LayOutLegend(layout, content, metrics, spacing);
    return layout;
}

} // namespace tracecurrent
