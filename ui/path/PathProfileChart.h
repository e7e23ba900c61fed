#pragma once

#include "CurrentPath.h"
#include "chart/ChartPicture.h"

#include <QRectF>
#include <QString>

#include <vector>

namespace tracecurrent {

// The rise along a path against the distance from its source: each element a band labelled
// with its row and kind, the rise the heat balance along the path gives as a line, what each
// element would rise by alone as a faint step, the allowed rise as a dashed line and the
// hottest point ringed. An element shorter than a third of the average is drawn that wide,
// so that it can be seen, and the axis says so. It keeps only what it draws: each setter
// stores and repaints.
class PathProfileChart : public ChartPicture {
    Q_OBJECT

public:
    explicit PathProfileChart(QWidget* parent = nullptr);

    // The profile and the figures it is drawn with; labels name each element ("2 走线").
    void setProfile(const PathResult& result, std::vector<QString> labels);

    // Whether an element is drawn wider than its length.
    bool widened() const;

    // Where each element's band lies at the chart's present size, from the source on.
    std::vector<QRectF> bands() const;
    // The rise along the path at `position` of the widget, and where that is, in words.
    QString textAt(const QPointF& position) const override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paint(QPainter& painter) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Element {
        QString label;
        double lengthMillimetres;
        double aloneRise;
        bool melted;
    };

    QRectF plot() const;
    double top() const; // ℃ at the plot's top
    static double yAt(double rise, const QRectF& plot, double ceiling);
    // The drawn share of the path's width each element takes.
    std::vector<double> shares() const;

    std::vector<Element> elements_;
    std::vector<PathProfilePoint> points_;
    double allowedRise_ = 0;
    std::size_t hottest_ = 0;
    double hottestAlong_ = 0;
    double hottestRise_ = 0;
};

} // namespace tracecurrent
