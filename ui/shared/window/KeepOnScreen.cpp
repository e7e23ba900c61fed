/*
 * Moves a window back onto its screen after a resize, through an event filter that the window
 * owns.
 */
#include "window/KeepOnScreen.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace tracecurrent {
namespace {

class OnScreenKeeping : public QObject {
public:
    explicit OnScreenKeeping(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A hidden, maximised, minimised or full-screen window is left alone; only one in its
        // normal state is moved.
        if (watched == &window_ && event->type() == QEvent::Resize && window_.isVisible() &&
            window_.windowState() == Qt::WindowNoState) {
            keepWhole();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void keepWhole() {
        const QRect screen = window_.screen()->availableGeometry();
        QRect frame = window_.frameGeometry();
        // The far edges come first so that the near ones win. On a screen from 0 to 799, a frame
        // 900 high at 50 has its bottom at 949; moving that to 799 puts the top at -100, and the
        // step below returns it to 0.
        if (frame.bottom() > screen.bottom()) {
            frame.moveBottom(screen.bottom());
        }
        if (frame.right() > screen.right()) {
            frame.moveRight(screen.right());
        }
        // The title bar before the bottom, where the window is higher than the screen.
        frame.moveTop(std::max(frame.top(), screen.top()));
        frame.moveLeft(std::max(frame.left(), screen.left()));
        // Compared first, so that a window that already fits is not moved.
        if (frame.topLeft() != window_.frameGeometry().topLeft()) {
            window_.move(frame.topLeft());
        }
    }

    QWidget& window_;
};

} // namespace

void KeepOnScreen(QWidget& window) {
    new OnScreenKeeping(window);
}

} // namespace tracecurrent
