#pragma once

class QWidget;

namespace tracecurrent {

// Return and keypad Enter click the push or tool button of `window` that has the focus, as
// Space does. Qt gives buttons Enter only in dialogs, where the default button takes it;
// these windows have no default button, so Enter in a field still clicks nothing but what the
// field itself connects. Covers the buttons the window holds when called.
void ClickFocusedButtonOnEnter(QWidget& window);

} // namespace tracecurrent
