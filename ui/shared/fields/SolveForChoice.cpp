/*
 * Offers one radio button per quantity and keeps the input fields in step, so that the chosen
 * quantity's field is the one solved for. A user's click runs through the toggled handlers: the
 * choice is stored, the fields are switched, then the callback is told. choose() reaches the same
 * state from code without the callback.
 */
#include "fields/SolveForChoice.h"

#include "fields/OptionGroupKeys.h"

#include <QBoxLayout>
#include <QRadioButton>
#include <QSettings>
#include <QSignalBlocker>

namespace tracecurrent {

SolveForChoice::SolveForChoice(InputFieldSet& fields, QWidget& parent, QBoxLayout& layout,
                               QList<Option> options, const SettingsKey& key)
    : fields_(fields), options_(std::move(options)), key_(key.key) {
    QList<StoredChoice> stored;
    for (const Option& option : options_) {
        const QString caption = QStringLiteral("求") + option.quantity;
        auto* button = new QRadioButton(caption, &parent);
        button->setObjectName(caption);
        button->setToolTip(QStringLiteral("由其余已知条件求%1").arg(option.quantity));
        // Only the first button finds the list empty, which makes it the default before
        // RememberChoice looks for a stored one.
        button->setChecked(buttons_.isEmpty());
        layout.addWidget(button);
        buttons_.append(button);
        stored.append({button, option.value, option.oldValue});
    }
    new OptionGroupKeys(buttons_);
    // Restoring comes before the handlers below are connected, so it does not call solveChosen()
    // by itself; the call that follows covers both a restored choice and the default.
    RememberChoice(stored, key);
    solveChosen();
    for (QRadioButton* button : buttons_) {
        QObject::connect(button, &QRadioButton::toggled, button, [this](bool checked) {
            // Changing the choice toggles two buttons; acting only on the checked one avoids
            // solving twice.
            if (checked) {
                solveChosen();
                if (chosen_) {
                    chosen_();
                }
            }
        });
    }
}

int SolveForChoice::chosen() const {
    for (qsizetype i = 0; i < buttons_.size(); ++i) {
        if (buttons_.at(i)->isChecked()) {
            return options_.at(i).unknown;
        }
    }
    return options_.front().unknown;
}

void SolveForChoice::choose(int unknown) {
    for (qsizetype i = 0; i < options_.size(); ++i) {
        if (options_.at(i).unknown == unknown) {
            // Blocking the button's signals keeps the callback from running, but it also silences
            // the storing handler of RememberChoice, so the choice is stored by hand below.
            const QSignalBlocker quiet(buttons_.at(i));
            buttons_.at(i)->setChecked(true);
            QSettings().setValue(key_, options_.at(i).value);
        }
    }
    solveChosen();
}

// The fields are freed before one is taken, so that no two are ever solved for at once.
void SolveForChoice::solveChosen() {
    const int unknown = chosen();
    for (const Option& option : options_) {
        if (option.unknown != unknown) {
            fields_.setSolved(option.field, false);
        }
    }
    for (const Option& option : options_) {
        if (option.unknown == unknown) {
            fields_.setSolved(option.field, true);
        }
    }
}

} // namespace tracecurrent
