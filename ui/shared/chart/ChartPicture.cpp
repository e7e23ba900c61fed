/*
 * Runs one paint() for both the screen and separate images, and shows textAt() as a tooltip. Help
 * events open the tip and mouse moves refresh it, both through showTip.
 */
#include "chart/ChartPicture.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace tracecurrent {

ChartPicture::ChartPicture(QWidget* parent) : QWidget(parent) {
    // Without tracking, moves arrive only while a button is held, and the tooltip would not follow
    // the pointer.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ChartPicture::setStaleNotice(const QString& notice) {
    staleNotice_ = notice;
    describe();
    // Staleness changes the painting, so a repaint is due; the summary is not painted here and
    // needs none.
    update();
}

void ChartPicture::setSummary(const QString& summary) {
    summary_ = summary;
    describe();
}

void ChartPicture::describe() {
    setAccessibleDescription(stale() ? staleNotice_ + QLatin1Char(' ') + summary_ : summary_);
}

QImage ChartPicture::image(qreal devicePixelRatio) const {
    QImage image(size() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    // A new QImage holds uninitialised pixels, so it is filled before painting.
    image.fill(palette().color(QPalette::Window));
    QPainter painter(&image);
    paint(painter);
    return image;
}

bool ChartPicture::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        showTip(help->pos(), help->globalPos());
        // Returning here keeps QWidget from handling the event with its own tooltip.
        return true;
    }
    return QWidget::event(event);
}

// An open tooltip follows the pointer along the chart.
void ChartPicture::mouseMoveEvent(QMouseEvent* event) {
    if (QToolTip::isVisible()) {
        showTip(event->position(), event->globalPosition().toPoint());
    }
    QWidget::mouseMoveEvent(event);
}

void ChartPicture::showTip(const QPointF& position, const QPoint& globalPosition) {
    const QString text = textAt(position);
    if (text.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(globalPosition, text, this, rect());
    }
}

void ChartPicture::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    paint(painter);
}

} // namespace tracecurrent
