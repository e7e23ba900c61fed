/*
 * Gives a window's push and tool buttons their own shortcuts for both Enter keys.
 */
#include "window/EnterClicks.h"

#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

namespace tracecurrent {
namespace {

void ClickOnEnter(QAbstractButton* button) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        // The widget context limits the shortcut to the button with the focus, so many buttons can
        // share a key without ambiguity. The button owns it.
        new QShortcut(key, button, button, &QAbstractButton::click, Qt::WidgetShortcut);
    }
}

} // namespace

void ClickFocusedButtonOnEnter(QWidget& window) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        ClickOnEnter(button);
    }
    for (QToolButton* button : window.findChildren<QToolButton*>()) {
        ClickOnEnter(button);
    }
}

} // namespace tracecurrent
