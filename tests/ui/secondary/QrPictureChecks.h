#pragma once

#include <QImage>
#include <QString>

namespace tracecurrent {

// Fails the running test unless `image` is a square, sharp, centred, readable QR code of
// `text` with the largest whole-pixel modules that still leave the quiet zone.
void CheckQrPicture(const QImage& image, const QString& text);

} // namespace tracecurrent
