#include "Picture.h"

#include <QLabel>
#include <QPixmap>

namespace tracecurrent {

void ShowPicture(QLabel& label, const QString& resourceName) {
    const bool highDensity = label.devicePixelRatioF() > 1.0;
    QPixmap pixmap(QStringLiteral(":/pictures/%1%2.jpg")
                       .arg(resourceName, highDensity ? QStringLiteral("@2x") : QString()));
    if (highDensity) {
        pixmap.setDevicePixelRatio(2.0);
    }
    label.setPixmap(pixmap);
    label.resize(pixmap.deviceIndependentSize().toSize());
}

} // namespace tracecurrent
