/*
 * Sets a label's text, then has each frame between the label and its window report its size anew.
 */
#include "window/WrappedText.h"

#include <QLabel>

namespace tracecurrent {

void SetWrappedText(QLabel& label, const QString& text) {
    label.setText(text);
    for (QWidget* frame = label.parentWidget(); frame && !frame->isWindow();
         frame = frame->parentWidget()) {
        frame->updateGeometry();
    }
}

} // namespace tracecurrent
