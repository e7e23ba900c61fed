#pragma once

#include "fields/InputFields.h"
#include "fields/RememberedInputs.h"

#include <QList>
#include <QString>

#include <functional>

class QBoxLayout;
class QRadioButton;
class QWidget;

namespace tracecurrent {

// What a window solves for, one option per quantity, each computing at once when chosen; the
// field of the chosen quantity is no input (InputFieldSet::setSolved). The choice is
// remembered. Quantities and fields are the window's enums, as ints here; see SolveForOptions.
class SolveForChoice {
public:
    struct Option {
        int unknown;
        int field;        // the input field of the quantity
        QString quantity; // "线宽": the option reads "求线宽"
        QString value;    // what the choice is stored as: "width"
        QString oldValue; // what an earlier version stored for it
    };

    // The options are made in `parent` and laid out in `layout`; the first is chosen unless
    // another is remembered.
    SolveForChoice(InputFieldSet& fields, QWidget& parent, QBoxLayout& layout,
                   QList<Option> options, const SettingsKey& key);

    int chosen() const;
    // Chooses without computing, as when another window hands its inputs over.
    void choose(int unknown);
    // Told after the fields follow a choice the user made.
    void onChosen(std::function<void()> chosen) { chosen_ = std::move(chosen); }
    const QList<QRadioButton*>& buttons() const { return buttons_; }

private:
    void solveChosen();

    InputFieldSet& fields_;
    QList<Option> options_;
    QList<QRadioButton*> buttons_;
    QString key_;
    std::function<void()> chosen_;
};

// The same, by the window's enums.
template <typename Unknown, typename Field> class SolveForOptions : public SolveForChoice {
public:
    struct Option {
        Unknown unknown;
        Field field;
        QString quantity;
        QString value;
        QString oldValue = {};
    };

    SolveForOptions(InputFields<Field>& fields, QWidget& parent, QBoxLayout& layout,
                    const QList<Option>& options, const SettingsKey& key)
        : SolveForChoice(fields, parent, layout, untyped(options), key) {}

    Unknown chosen() const { return Unknown(SolveForChoice::chosen()); }
    void choose(Unknown unknown) { SolveForChoice::choose(int(unknown)); }

private:
    static QList<SolveForChoice::Option> untyped(const QList<Option>& options) {
        QList<SolveForChoice::Option> list;
        for (const Option& option : options) {
            list.append({int(option.unknown), int(option.field), option.quantity, option.value,
                         option.oldValue});
        }
        return list;
    }
};

} // namespace tracecurrent
