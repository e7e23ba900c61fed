#include "QrCodeImage.h"

#include "QrCode.h"

#include <QPainter>

#include <algorithm>

namespace tracecurrent {

QImage RenderQrCode(const QrCode& code, int sidePixels) {
    const int modulesAcross = code.width() + 2 * kQuietZoneModules;
    const int modulePixels = std::max(1, sidePixels / modulesAcross);
    const int offset = (sidePixels - code.width() * modulePixels) / 2;

    QImage image(sidePixels, sidePixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < code.width(); ++y) {
        for (int x = 0; x < code.width(); ++x) {
            if (code.isDark(x, y)) {
                painter.fillRect(offset + x * modulePixels, offset + y * modulePixels, modulePixels,
                                 modulePixels, Qt::black);
            }
        }
    }
    return image;
}

} // namespace tracecurrent
