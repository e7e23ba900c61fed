#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace tracecurrent {

// What to do with unsaved changes before they are set aside: save them first, let them go,
// or keep them and do nothing.
enum class SaveAnswer { Save, Discard, Cancel };

// Asks `question` about a document's unsaved changes. Tests answer it without a dialog.
using SaveAsker = std::function<SaveAnswer(QWidget* parent, const QString& question)>;

// The question in a message box with the standard buttons 保存, 不保存 and 取消; Esc or closing
// the box is 取消.
SaveAnswer AskToSave(QWidget* parent, const QString& question);

} // namespace tracecurrent
