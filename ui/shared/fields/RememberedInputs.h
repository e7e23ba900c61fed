#pragma once

#include "fields/InputField.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class QAbstractButton;
class QLineEdit;
class QRadioButton;
template <typename T> class QList;

namespace tracecurrent {

// Inputs kept in the program's settings, so a window opens with what was last typed.

// Where a setting is kept: "design/current", and where an earlier version kept it,
// "TraceDesignWindow/current", which is read once and then removed.
struct SettingsKey {
    QString key;
    QString oldKey = {};
};

// The value stored under the key, after moving there what an earlier version stored.
QVariant StoredValue(const SettingsKey& key);

// Shows the text stored under `key` when it reads, else leaves the default shown and returns
// a note that says so, naming the field `name`; from now on every edit of the field is stored
// while it is an input (a field solved for keeps what was typed in it stored).
QString RememberText(QLineEdit& field, const QString& name, const SettingsKey& key,
                     const TextCheck& reads);

// One option of a choice: what it is stored as, and what an earlier version stored for it.
struct StoredChoice {
    QRadioButton* option;
    QString value;
    QString oldValue = {};
};

// Checks the option stored under `key` when there is one such; from now on every choice is
// stored.
void RememberChoice(const QList<StoredChoice>& choices, const SettingsKey& key);

// Checks or clears the box as stored under `key` when a choice is stored; from now on every
// change is stored.
void RememberCheck(QAbstractButton& box, const SettingsKey& key);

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
