#pragma once

#include <QImage>

namespace tracecurrent {

class QrCode;

// Scanners need at least four light modules around the symbol.
inline constexpr int kQuietZoneModules = 4;

// A white square `sidePixels` wide with the code centred in it. Every module is the same whole
// number of pixels, as large as fits with the quiet zone, so the edges stay sharp.
QImage RenderQrCode(const QrCode& code, int sidePixels);

} // namespace tracecurrent
