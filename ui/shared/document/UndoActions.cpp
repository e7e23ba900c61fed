/*
 * Creates a window's undo and redo actions from its stack and makes their keys reach them even
 * from a line edit. A filter on the line edits catches the event with which a focused field could
 * claim a key before shortcuts are looked up.
 */
#include "document/UndoActions.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QUndoStack>
#include <QWidget>

namespace tracecurrent {
namespace {

// Turns a line edit's claim on the keys of the window's actions down, so that the actions
// take them.
class KeysForActions : public QObject {
public:
    KeysForActions(QWidget& window, UndoActions actions) : QObject(&window), actions_(actions) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const QKeySequence pressed(key->keyCombination());
            for (const QAction* action : {actions_.undo, actions_.redo}) {
                if (action->shortcuts().contains(pressed)) {
                    // Returning true keeps the event from the field, and leaving it ignored tells
                    // Qt that nobody claimed the key, so it goes on to the window's shortcut.
                    event->ignore();
                    return true;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    UndoActions actions_;
};

} // namespace

UndoActions AddUndoActions(QWidget& window, QUndoStack& steps) {
    const UndoActions actions{steps.createUndoAction(&window, QStringLiteral("撤销")),
                              steps.createRedoAction(&window, QStringLiteral("重做"))};
    actions.undo->setObjectName(QStringLiteral("undo"));
    actions.undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    actions.redo->setObjectName(QStringLiteral("redo"));
    actions.redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* action : {actions.undo, actions.redo}) {
        action->setShortcutContext(Qt::WindowShortcut);
        window.addAction(action);
    }
    auto* keys = new KeysForActions(window, actions);
    // Finds just the line edits that exist now, at any depth, so call this after the window's
    // fields are built.
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
        field->installEventFilter(keys);
    }
    return actions;
}

} // namespace tracecurrent
