#pragma once

class QLineEdit;
class QString;
class QUndoCommand;
class QUndoStack;

namespace tracecurrent {

// Makes each edit the user makes in `field` a step on `steps`, undone and redone by setting
// the field's text. Typing on in the same field adds to the step before, so that one stretch
// of typing is one step, until the field is left or Enter pressed; typing back to where it
// began leaves no step. A text set by the program, as an undo sets it, is no step.
void RecordFieldEdits(QLineEdit& field, QUndoStack& steps);

// A step that sets the field's text, as a window changes it for the user: pushed, it sets it.
QUndoCommand* SetFieldText(QLineEdit& field, const QString& text);

} // namespace tracecurrent
