#pragma once

#include "QrCode.h"

#include <QWidget>

#include <optional>
#include <string>

namespace tracecurrent {

// Shows a QR code of the given text, centred on white, drawn pixel for pixel on the display.
class QrCodeView : public QWidget {
    Q_OBJECT

public:
    explicit QrCodeView(const std::string& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QrCode> code_;
};

} // namespace tracecurrent
