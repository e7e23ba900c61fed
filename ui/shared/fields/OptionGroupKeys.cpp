#include "fields/OptionGroupKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRadioButton>

#include <algorithm>

namespace tracecurrent {
namespace {

bool IsArrow(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

} // namespace

OptionGroupKeys::OptionGroupKeys(const QList<QRadioButton*>& options)
    : QObject(options.first()->parentWidget()), options_(options) {
    for (QRadioButton* option : options_) {
        option->installEventFilter(this);
        connect(option, &QRadioButton::toggled, this, &OptionGroupKeys::keepTabStopOnChoice);
    }
    keepTabStopOnChoice();
}

// Only the chosen option takes the focus from Tab.
void OptionGroupKeys::keepTabStopOnChoice() {
    const auto checked =
        std::find_if(options_.begin(), options_.end(), [](auto* o) { return o->isChecked(); });
    const QRadioButton* stop = checked != options_.end() ? *checked : options_.first();
    for (QRadioButton* option : options_) {
        const Qt::FocusPolicy policy = option->focusPolicy();
        option->setFocusPolicy(option == stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                              : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

// Qt moves the focus, and chooses only when it moves from the chosen option; from one that
// is not chosen, the option the focus lands on is chosen here.
bool OptionGroupKeys::eventFilter(QObject* watched, QEvent* event) {
    if (moving_ || event->type() != QEvent::KeyPress ||
        !IsArrow(static_cast<QKeyEvent*>(event)->key())) {
        return QObject::eventFilter(watched, event);
    }
    moving_ = true;
    QCoreApplication::sendEvent(watched, event);
    moving_ = false;
    auto* focused = qobject_cast<QRadioButton*>(QApplication::focusWidget());
    if (focused && focused != watched && options_.contains(focused) && !focused->isChecked()) {
        focused->click();
    }
    return true;
}

} // namespace tracecurrent
