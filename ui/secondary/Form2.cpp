#include "Form2.h"

#include "ReferenceTableView.h"

#include <QRect>
#include <QScreen>

namespace tracecurrent {

Form2::Form2() {
    setWindowTitle(QStringLiteral("经验值参考"));
    setFixedSize(527, 870);

    auto* table = new ReferenceTableView(this);
    table->setObjectName(QStringLiteral("Image1"));
    table->setGeometry(8, 8, 516, 852);
}

void Form2::showEvent(QShowEvent* event) {
    // Centre only the first time; after that the window stays where the user put it. The
    // client area is centred because the frame size is often unknown before the first show.
    if (!placed_) {
        placed_ = true;
        QRect area = geometry();
        area.moveCenter(screen()->availableGeometry().center());
        setGeometry(area);
    }
    QWidget::showEvent(event);
}

} // namespace tracecurrent
