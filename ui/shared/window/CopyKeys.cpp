/*
 * Catches the copy key in an event filter and runs the window's copy action in its place.
 */
#include "window/CopyKeys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace tracecurrent {

CopyKeys::CopyKeys(QWidget& window, std::function<void()> copy)
    : QObject(&window), copy_(std::move(copy)) {
    window.installEventFilter(this);
    // The focused field gets a key press before the window does, and may use it up, so each field
    // is watched too.
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
        field->installEventFilter(this);
    }
}

bool CopyKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress ||
        !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        return QObject::eventFilter(watched, event);
    }
    const auto* field = qobject_cast<QLineEdit*>(watched);
    if (field && field->hasSelectedText()) {
        return false;
    }
    copy_();
    // Ends the event here; passed on from a field, it could reach the window and copy twice.
    return true;
}

} // namespace tracecurrent
