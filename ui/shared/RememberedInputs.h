#pragma once

#include <QString>

#include <functional>

class QLineEdit;
class QRadioButton;
template <typename T> class QList;

namespace tracecurrent {

// Inputs kept in the program's settings, so a window opens with what was last typed.

// Whether a stored text is still a value the field takes.
using TextCheck = std::function<bool(const QString&)>;

// Shows the text stored under `key` when it reads, else leaves the default shown; from now
// on every edit of the field is stored.
void RememberText(QLineEdit& field, const QString& key, const TextCheck& reads);

// Checks the option stored under `key` (its index) when there is one such; from now on every
// choice is stored.
void RememberChoice(const QList<QRadioButton*>& options, const QString& key);

} // namespace tracecurrent
