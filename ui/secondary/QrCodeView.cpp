#include "QrCodeView.h"

#include "QrCodeImage.h"

#include <QPainter>
#include <QtGlobal>

#include <algorithm>

namespace tracecurrent {

QrCodeView::QrCodeView(const std::string& text, QWidget* parent)
    : QWidget(parent), code_(QrCode::encode(text)) {
    if (!code_) {
        qWarning("QR code: the text cannot be encoded");
    }
}

void QrCodeView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!code_) {
        return;
    }
    // Module sizes are worked out in device pixels; scaling a logical-size picture up would
    // blur the edges on a high-density display.
    const qreal ratio = devicePixelRatioF();
    const int side = qRound(std::min(width(), height()) * ratio);
    QImage image = RenderQrCode(*code_, side);
    image.setDevicePixelRatio(ratio);
    painter.drawImage(QPointF(0, 0), image);
}

} // namespace tracecurrent
