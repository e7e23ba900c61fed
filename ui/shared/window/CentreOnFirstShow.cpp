/*
 * Centres a window at its first show event through an event filter that the window owns and that
 * then removes itself.
 */
#include "window/CentreOnFirstShow.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace tracecurrent {
namespace {

class FirstShowCentring : public QObject {
public:
    explicit FirstShowCentring(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show) {
            QRect area = window_.frameGeometry();
            // The frame's rectangle includes the title bar, and move() takes the frame's corner,
            // so the whole window is centred.
            area.moveCenter(window_.screen()->availableGeometry().center());
            window_.move(area.topLeft());
            // Deferred because the filter is still running; once it is gone, later shows leave the
            // position alone.
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
};

} // namespace

void CentreOnFirstShow(QWidget& window) {
    new FirstShowCentring(window);
}

} // namespace tracecurrent
