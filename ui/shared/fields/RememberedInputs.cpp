/*
 * Restores texts, choices and check boxes from QSettings and stores later changes under the same
 * keys. The Remember functions first bring over a value kept under an old key, then set the
 * widget, and connect the storing handler last, so restoring does not write back.
 * ComputeRememberedInputs then tries the restored fields together and sends those that fail back
 * to their defaults.
 */
#include "fields/RememberedInputs.h"

#include "window/NoteLine.h"

#include <QLineEdit>
#include <QList>
#include <QRadioButton>
#include <QSettings>

#include <algorithm>

namespace tracecurrent {

QVariant StoredValue(const SettingsKey& key) {
    QSettings settings;
    // A value already under the new key wins over the old one, which is removed either way. The
    // two keys must differ here, or remove() would delete the value itself.
    if (!key.oldKey.isEmpty() && settings.contains(key.oldKey)) {
        if (!settings.contains(key.key)) {
            settings.setValue(key.key, settings.value(key.oldKey));
        }
        settings.remove(key.oldKey);
    }
    return settings.value(key.key);
}

QString RememberText(QLineEdit& field, const QString& name, const SettingsKey& key,
                     const TextCheck& reads) {
    const QVariant stored = StoredValue(key);
    QString note;
    if (stored.isValid()) {
        const QString text = stored.toString();
        // A stored value of another type counts as unreadable even if its string form would pass
        // `reads`.
        if (stored.typeId() == QMetaType::QString && reads(text)) {
            field.setText(text);
        } else {
            note = ResetNote(name, text, field.text());
        }
    }
    QObject::connect(&field, &QLineEdit::textChanged, &field,
                     [&field, key = key.key](const QString& text) {
                         // Clearing a field when it becomes the one solved for must not replace
                         // its stored text with an empty one.
                         if (field.isEnabled()) {
                             QSettings().setValue(key, text);
                         }
                     });
    return note;
}

void RememberChoice(const QList<StoredChoice>& choices, const SettingsKey& key) {
    QSettings settings;
    if (!key.oldKey.isEmpty() && settings.contains(key.oldKey)) {
        const QString old = settings.value(key.oldKey).toString();
        for (const StoredChoice& choice : choices) {
            // Equal keys are allowed here: the old value is then translated in place. `old` was
            // read before the loop, so a value just written is not translated again by a later
            // option. With different keys, the first match sets the new key and blocks the rest.
            const bool unset = key.oldKey == key.key || !settings.contains(key.key);
            if (unset && !choice.oldValue.isEmpty() && choice.oldValue == old) {
                settings.setValue(key.key, choice.value);
            }
        }
        if (key.oldKey != key.key) {
            settings.remove(key.oldKey);
        }
    }
    const QString stored = settings.value(key.key).toString();
    // When nothing stored matches, the option the caller checked beforehand stays checked.
    for (const StoredChoice& choice : choices) {
        if (choice.value == stored) {
            choice.option->setChecked(true);
        }
    }
    for (const StoredChoice& choice : choices) {
        QObject::connect(choice.option, &QRadioButton::toggled, choice.option,
                         [key = key.key, value = choice.value](bool checked) {
                             if (checked) {
                                 QSettings().setValue(key, value);
                             }
                         });
    }
}

void RememberCheck(QAbstractButton& box, const SettingsKey& key) {
    const QString stored = StoredValue(key).toString();
    // A stored bool reads back as one of these two words; anything else, a missing value included,
    // leaves the box as it was.
    if (stored == QStringLiteral("true") || stored == QStringLiteral("false")) {
        box.setChecked(stored == QStringLiteral("true"));
    }
    QObject::connect(&box, &QAbstractButton::toggled, &box,
                     [key = key.key](bool checked) { QSettings().setValue(key, checked); });
}

QStringList ComputeRememberedInputs(const ComputeAttempt& attempt,
                                    const QList<RememberedField>& fields, QStringList notes) {
    notes.removeAll(QString());
    // An optional holding a null pointer still enters the loop; only nullopt ends it as success.
    // Each round resets a field whose text differs from its default, so no field is reset twice
    // and the loop ends. An ambient of -300 with default 25 is set to 25 and noted, then
    // everything is computed again.
    while (const auto blamed = attempt()) {
        const auto reset = std::find_if(fields.begin(), fields.end(), [&](const auto& remembered) {
            return remembered.field == *blamed &&
                   remembered.field->text() != remembered.defaultText;
        });
        // Reached for a null field, one not in `fields`, or one already at its default. The single
        // note replaces all earlier ones, and the result of the last attempt is ignored.
        if (reset == fields.end()) {
            for (const RememberedField& remembered : fields) {
                remembered.field->setText(remembered.defaultText);
            }
            attempt();
            return {QStringLiteral("上次的输入无法计算，已全部恢复为默认值。")};
        }
        notes << ResetNote(reset->name, reset->field->text(), reset->defaultText);
        reset->field->setText(reset->defaultText);
    }
    return notes;
}

} // namespace tracecurrent
