#pragma once

class QAction;
class QUndoStack;
class QWidget;

namespace tracecurrent {

struct UndoActions {
    QAction* undo;
    QAction* redo;
};

// The window's 撤销 (Ctrl+Z) and 重做 (Ctrl+Shift+Z, Ctrl+Y) of `steps`, each naming the step
// it undoes or redoes and enabled while there is one, for the window's menus. The keys work
// anywhere in the window: in its line edits too, which would otherwise undo their own typing
// alone, out of step with the window's.
UndoActions AddUndoActions(QWidget& window, QUndoStack& steps);

} // namespace tracecurrent
