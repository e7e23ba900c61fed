#include "QrPicture.h"

#include <zbar.h>

#include <memory>
#include <vector>

namespace tracecurrent {
namespace {

// Compiled as C++, zbar.h declares its C interface inside namespace zbar.
using namespace zbar;

struct ScannerDeleter {
    void operator()(zbar_image_scanner_t* scanner) const { zbar_image_scanner_destroy(scanner); }
};

struct ImageDeleter {
    void operator()(zbar_image_t* image) const { zbar_image_destroy(image); }
};

QStringList Decode(const QImage& image) {
    // zbar wants Y800: one grey byte per pixel, rows packed without padding.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    std::vector<unsigned char> pixels;
    pixels.reserve(static_cast<size_t>(grey.width()) * static_cast<size_t>(grey.height()));
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        pixels.insert(pixels.end(), line, line + grey.width());
    }

    const std::unique_ptr<zbar_image_scanner_t, ScannerDeleter> scanner(
        zbar_image_scanner_create());
    zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(scanner.get(), ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);

    const std::unique_ptr<zbar_image_t, ImageDeleter> frame(zbar_image_create());
    zbar_image_set_format(frame.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(frame.get(), static_cast<unsigned>(grey.width()),
                        static_cast<unsigned>(grey.height()));
    zbar_image_set_data(frame.get(), pixels.data(), pixels.size(), nullptr);
    zbar_scan_image(scanner.get(), frame.get());

    QStringList texts;
    for (const zbar_symbol_t* symbol = zbar_image_first_symbol(frame.get()); symbol;
         symbol = zbar_symbol_next(symbol)) {
        texts << QString::fromUtf8(zbar_symbol_get_data(symbol),
                                   static_cast<qsizetype>(zbar_symbol_get_data_length(symbol)));
    }
    return texts;
}

} // namespace

QrPicture InspectQrPicture(const QImage& image) {
    QrPicture picture;
    picture.decoded = Decode(image);

    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    picture.onlyBlackAndWhite = true;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb pixel = rgb.pixel(x, y);
            if (pixel == qRgb(0, 0, 0)) {
                picture.darkBounds |= QRect(x, y, 1, 1);
            } else if (pixel != qRgb(255, 255, 255)) {
                picture.onlyBlackAndWhite = false;
            }
        }
    }

    const QRect& bounds = picture.darkBounds;
    int run = 0;
    while (bounds.isValid() && run < bounds.width() &&
           rgb.pixel(bounds.left() + run, bounds.top()) == qRgb(0, 0, 0)) {
        ++run;
    }
    picture.finderPixels = run;
    return picture;
}

} // namespace tracecurrent
