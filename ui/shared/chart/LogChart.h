#pragma once

#include "chart/ChartContent.h"
#include "chart/ChartLayout.h"
#include "chart/ChartPicture.h"

namespace tracecurrent {

// Lines on logarithmic axes, drawn with QPainter in device-independent pixels in the
// window's font and palette: each series solid or dashed within its valid range and dotted
// beyond it, rings on computed points, vertical guides with their labels, a legend, and a
// tooltip that reads the line under the pointer. It keeps only what it draws: each setter
// stores and repaints.
class LogChart : public ChartPicture {
    Q_OBJECT

public:
    explicit LogChart(QWidget* parent = nullptr);

    void setAxes(const ChartAxis& x, const ChartAxis& y);
    void setSeries(std::vector<ChartSeries> series);
    void setMarkers(std::vector<ChartMarker> markers);
    void setGuides(std::vector<ChartGuide> guides);
    void setBeyondName(const QString& name);

    const ChartContent& content() const { return content_; }

    // Where everything lies at the chart's present size.
    ChartLayout layOut() const;
    // The tick labels along an axis as laid out now, in ascending order of their values.
    QStringList tickLabels(Qt::Orientation axis) const;
    // What the tooltip says with the pointer at `position`: the marker or line under it with
    // its name and both coordinates, else the coordinates of the pointer in the plot;
    // led by the stale notice.
    QString textAt(const QPointF& position) const override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paint(QPainter& painter) const override;

private:
    void paintLines(QPainter& painter, const ChartLayout& layout) const;
    void paintMarkers(QPainter& painter, const ChartLayout& layout) const;
    void paintLegend(QPainter& painter, const ChartLayout& layout) const;
    QColor inkOf(const QColor& colour) const;
    QString coordinatesText(const QPointF& value) const;

    ChartContent content_;
};

} // namespace tracecurrent
