#include "window/NoteLine.h"

#include "window/FailureMessage.h"

namespace tracecurrent {

NoteLine::NoteLine() {
    setObjectName(QStringLiteral("note"));
    setAccessibleName(QStringLiteral("提示"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setVisible(false);
}

void NoteLine::say(const QString& note) {
    setText(note);
    setAccessibleDescription(note);
    // Shown only inside a window that is shown, never as a window of its own.
    if (parentWidget()) {
        setVisible(!note.isEmpty());
    }
}

QString ResetNote(const QString& field, const QString& stored, const QString& shown) {
    const QString now = shown.isEmpty() ? QStringLiteral("已清空")
                                        : QStringLiteral("已恢复为默认值“%1”").arg(shown);
    return QStringLiteral("上次的%1“%2”无法使用，%3。").arg(field, Quoted(stored), now);
}

} // namespace tracecurrent
