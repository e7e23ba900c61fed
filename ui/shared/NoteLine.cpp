#include "NoteLine.h"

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

QString NoteQuote(const QString& text) {
    constexpr int kLongest = 20;
    QString quoted = text;
    quoted.replace(QStringLiteral("\r\n"), QStringLiteral("⏎"));
    for (QChar& character : quoted) {
        if (character == QLatin1Char('\n') || character == QLatin1Char('\r')) {
            character = QChar(0x23CE); // ⏎
        } else if (character.category() == QChar::Other_Control) {
            character = QLatin1Char(' ');
        }
    }
    if (quoted.size() > kLongest) {
        quoted = quoted.left(kLongest) + QStringLiteral("…");
    }
    return quoted;
}

QString ResetNote(const QString& field, const QString& stored, const QString& shown) {
    const QString now = shown.isEmpty() ? QStringLiteral("已清空")
                                        : QStringLiteral("已恢复为默认值“%1”").arg(shown);
    return QStringLiteral("上次的%1“%2”无法使用，%3。").arg(field, NoteQuote(stored), now);
}

} // namespace tracecurrent
