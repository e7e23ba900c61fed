#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class QPainter;

namespace tracecurrent {

// What every chart of the windows does besides drawing itself: it greys while its figures are
// stale, says in words what it shows for screen readers, reads out what lies under the pointer
// in a tooltip that follows it, and gives its picture apart from the screen for a ChartBox to
// copy and save. A chart only paints what it holds.
class ChartPicture : public QWidget {
    Q_OBJECT

public:
    explicit ChartPicture(QWidget* parent = nullptr);

    // Not empty while the chart no longer follows the inputs: it is greyed, and the notice
    // leads the tooltip and the description.
    void setStaleNotice(const QString& notice);
    bool stale() const { return !staleNotice_.isEmpty(); }
    const QString& staleNotice() const { return staleNotice_; }
    // The chart in words, for screen readers.
    void setSummary(const QString& summary);

    // What the tooltip says with the pointer at `position`, led by the stale notice; empty
    // where there is nothing to say.
    virtual QString textAt(const QPointF& position) const = 0;
    // The chart drawn afresh, not scaled, at `devicePixelRatio` device pixels a pixel.
    QImage image(qreal devicePixelRatio) const;

protected:
    virtual void paint(QPainter& painter) const = 0;

    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showTip(const QPointF& position, const QPoint& globalPosition);
    void describe();

    QString staleNotice_;
    QString summary_;
};

} // namespace tracecurrent
