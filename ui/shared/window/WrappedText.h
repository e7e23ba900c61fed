#pragma once

class QLabel;
class QString;

namespace tracecurrent {

// Sets the text of a word-wrapped label so that a window laid out at a fixed size grows to
// show all of it. The window's layout caches the height each frame needs for its width, and
// a label's new text clears only the label's own entry: a frame around it would keep its old
// height and cut off a line the new text wraps to.
void SetWrappedText(QLabel& label, const QString& text);

} // namespace tracecurrent
