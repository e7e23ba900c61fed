#include "QrCode.h"

#include <qrencode.h>

#include <memory>
#include <utility>

namespace tracecurrent {
namespace {

struct QrcodeDeleter {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

} // namespace

std::optional<QrCode> QrCode::encode(const std::string& text) {
    // Version 0 lets the library pick the smallest symbol that holds the text.
    const std::unique_ptr<QRcode, QrcodeDeleter> code(
        QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1));
    if (!code) {
        return std::nullopt;
    }
    const auto count = static_cast<size_t>(code->width) * static_cast<size_t>(code->width);
    std::vector<bool> modules(count);
    for (size_t i = 0; i < count; ++i) {
        // Bit 0 of each byte is the colour; the other bits describe the module's role.
        modules[i] = (code->data[i] & 1) != 0;
    }
    return QrCode(code->width, std::move(modules));
}

QrCode::QrCode(int width, std::vector<bool> modules)
    : width_(width), modules_(std::move(modules)) {}

} // namespace tracecurrent
