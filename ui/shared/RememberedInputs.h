#pragma once

#include <QString>

#include <functional>
#include <optional>

class QAbstractButton;
class QLineEdit;
class QRadioButton;
template <typename T> class QList;

namespace tracecurrent {

// Inputs kept in the program's settings, so a window opens with what was last typed.

// Whether a stored text is still a value the field takes.
using TextCheck = std::function<bool(const QString&)>;

// Shows the text stored under `key` when it reads, else leaves the default shown and returns
// a note that says so, naming the field by its accessible name; from now on every edit of the
// field is stored.
QString RememberText(QLineEdit& field, const QString& key, const TextCheck& reads);

// Checks the option stored under `key` (its index) when there is one such; from now on every
// choice is stored.
void RememberChoice(const QList<QRadioButton*>& options, const QString& key);

// Checks or clears the box as stored under `key` when a choice is stored; from now on every
// change is stored.
void RememberCheck(QAbstractButton& box, const QString& key);

// A field as the window opens: what it is called in notes, and its default text.
struct RememberedField {
    QLineEdit* field;
    QString name;
    QString defaultText;
};

// One computation with the fields as they are: nothing when it succeeded, else the field its
// failure lies in, or a null field for a failure no field can be blamed for.
using ComputeAttempt = std::function<std::optional<QLineEdit*>()>;

// Computes the remembered inputs as a window opens. While one field keeps the others from
// computing (an ambient of -300 ℃), that field alone gives way to its default; only a failure
// no field can be blamed for sends every field back. Returns `notes`, what was set aside
// before as unreadable (empty texts dropped), and what was reset here, for the window's note
// line, field by field.
QStringList ComputeRememberedInputs(const ComputeAttempt& attempt,
                                    const QList<RememberedField>& fields, QStringList notes);

} // namespace tracecurrent
