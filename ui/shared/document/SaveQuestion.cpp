/*
 * Asks in a modal message box and turns the button pressed into a SaveAnswer.
 */
#include "document/SaveQuestion.h"

#include <QMessageBox>
#include <QPushButton>

namespace tracecurrent {

SaveAnswer AskToSave(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("未保存的更改"), question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.button(QMessageBox::Save)->setText(QStringLiteral("保存"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("不保存"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
    // Enter saves and Esc cancels, so neither key discards changes.
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveAnswer::Save;
    case QMessageBox::Discard:
        return SaveAnswer::Discard;
    // Whatever is neither saving nor discarding counts as cancelling, the answer that leaves the
    // document untouched.
    default:
        return SaveAnswer::Cancel;
    }
}

} // namespace tracecurrent
