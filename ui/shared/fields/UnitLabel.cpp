#include "fields/UnitLabel.h"

#include <QEvent>
#include <QLineEdit>

namespace tracecurrent {
namespace {

// Whether a field's text ends in a unit of its own ("0.3mm", "1oz", "10 毫秒") rather than in
// a number, whose unit the label beside the field gives.
bool EndsInUnit(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return false;
    }
    const QChar last = trimmed.back();
    return !last.isDigit() && last != QLatin1Char('.') && last != QChar(0xFF0E); // '．'
}

} // namespace

UnitLabel::UnitLabel(const QString& unit, QLineEdit& field) : QLabel(unit), field_(field) {
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    follow();
    connect(&field, &QLineEdit::textChanged, this, &UnitLabel::follow);
    field.installEventFilter(this);
}

bool UnitLabel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &field_ && event->type() == QEvent::EnabledChange) {
        follow();
    }
    return QLabel::eventFilter(watched, event);
}

void UnitLabel::follow() {
    const bool hidden = field_.isEnabled() && EndsInUnit(field_.text());
    // Shown before it is placed in a window, the label would open as a window of its own;
    // unless hidden, it shows with the window it is placed in.
    if (hidden || parentWidget()) {
        setHidden(hidden);
    }
}

} // namespace tracecurrent
