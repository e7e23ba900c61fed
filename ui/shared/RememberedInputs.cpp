#include "RememberedInputs.h"

#include <QLineEdit>
#include <QList>
#include <QRadioButton>
#include <QSettings>

namespace tracecurrent {

void RememberText(QLineEdit& field, const QString& key, const TextCheck& reads) {
    const QVariant stored = QSettings().value(key);
    if (stored.typeId() == QMetaType::QString && reads(stored.toString())) {
        field.setText(stored.toString());
    }
    QObject::connect(&field, &QLineEdit::textChanged, &field,
                     [key](const QString& text) { QSettings().setValue(key, text); });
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

} // namespace tracecurrent
