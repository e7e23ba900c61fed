#pragma once

#include <QString>

class QGridLayout;
class QLineEdit;

namespace tracecurrent {

// What an input field of a window shows before anything is typed, and in which unit.
struct InputField {
    QString unit;
    QString text; // the default
    QString tip;
};

// Places the `index`th input of a window's inputs, two to a row: its caption "<name>：", the
// field, named `name` for screen readers, and its unit.
QLineEdit* AddInputField(QGridLayout& grid, int index, const QString& name,
                         const InputField& input);

// What the field of the quantity being solved for shows instead of a value: where its answer is.
QString SolvedFieldPlaceholder();

} // namespace tracecurrent
