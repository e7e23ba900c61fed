#pragma once

#include <QImage>
#include <QWidget>

namespace tracecurrent {

// A chart widget whose picture can be taken apart from the screen: what a ChartBox copies
// and saves.
class ChartPicture : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // The chart drawn afresh, not scaled, at `devicePixelRatio` device pixels a pixel.
    virtual QImage image(qreal devicePixelRatio) const = 0;
};

} // namespace tracecurrent
