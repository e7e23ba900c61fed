#pragma once

#include <QImage>
#include <QRect>
#include <QStringList>

namespace tracecurrent {

// What can be told about a picture of a QR code from its pixels alone.
struct QrPicture {
    QStringList decoded;            // every symbol zbar reads
    bool onlyBlackAndWhite = false; // no grey edge pixels anywhere
    QRect darkBounds;               // smallest rectangle holding every black pixel
    int finderPixels = 0;           // width of the top-left finder pattern, 7 modules
};

QrPicture InspectQrPicture(const QImage& image);

} // namespace tracecurrent
