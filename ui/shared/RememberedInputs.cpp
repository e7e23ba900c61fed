#include "RememberedInputs.h"

#include "NoteLine.h"

#include <QLineEdit>
#include <QList>
#include <QRadioButton>
#include <QSettings>

#include <algorithm>

namespace tracecurrent {

QString RememberText(QLineEdit& field, const QString& key, const TextCheck& reads) {
    const QVariant stored = QSettings().value(key);
    QString note;
    if (stored.isValid()) {
        const QString text = stored.toString();
        if (stored.typeId() == QMetaType::QString && reads(text)) {
            field.setText(text);
        } else {
            note = ResetNote(field.accessibleName(), text, field.text());
        }
    }
    QObject::connect(&field, &QLineEdit::textChanged, &field,
                     [key](const QString& text) { QSettings().setValue(key, text); });
    return note;
}

void RememberChoice(const QList<QRadioButton*>& options, const QString& key) {
    bool read = false;
    const int stored = QSettings().value(key).toInt(&read);
    if (read && stored >= 0 && stored < options.size()) {
        options.at(stored)->setChecked(true);
    }
    for (qsizetype i = 0; i < options.size(); ++i) {
        QObject::connect(options.at(i), &QRadioButton::toggled, options.at(i),
                         [key, i](bool checked) {
                             if (checked) {
                                 QSettings().setValue(key, int(i));
                             }
                         });
    }
}

void RememberCheck(QAbstractButton& box, const QString& key) {
    const QString stored = QSettings().value(key).toString();
    if (stored == QStringLiteral("true") || stored == QStringLiteral("false")) {
        box.setChecked(stored == QStringLiteral("true"));
    }
    QObject::connect(&box, &QAbstractButton::toggled, &box,
                     [key](bool checked) { QSettings().setValue(key, checked); });
}

QStringList ComputeRememberedInputs(const ComputeAttempt& attempt,
                                    const QList<RememberedField>& fields, QStringList notes) {
    notes.removeAll(QString());
    while (const auto blamed = attempt()) {
        const auto reset = std::find_if(fields.begin(), fields.end(), [&](const auto& remembered) {
            return remembered.field == *blamed &&
                   remembered.field->text() != remembered.defaultText;
        });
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
