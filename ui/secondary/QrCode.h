#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tracecurrent {

// The module matrix of a QR code; true is a dark module. Holds no quiet zone.
class QrCode {
public:
    // Encodes the text byte for byte, letter case kept, with medium error correction.
    // Empty when there is nothing to encode or the text does not fit in any QR version.
    static std::optional<QrCode> encode(const std::string& text);

    int width() const { return width_; }
    bool isDark(int x, int y) const {
        return modules_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                        static_cast<std::size_t>(x)];
    }

private:
    QrCode(int width, std::vector<bool> modules);

    int width_;
    std::vector<bool> modules_;
};

} // namespace tracecurrent
