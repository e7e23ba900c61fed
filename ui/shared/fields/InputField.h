#pragma once

#include <QString>

#include <functional>

class QGridLayout;
class QLineEdit;

namespace tracecurrent {

// Whether a stored text is still a value the field takes.
using TextCheck = std::function<bool(const QString&)>;

// An input field of a window: what it is called, what it shows before anything is typed, in
// which unit, and where it is remembered.
struct InputField {
    QString name; // its caption "<name>：", and what notes and messages call it
    QString unit;
    QString text; // the default
    QString tip;
    QString key;                 // where what is typed is remembered: "via/hole"
    QString oldKey;              // where an earlier version remembered it, read once
    TextCheck reads;             // whether a remembered text is still one the field takes
    QString objectName = {};     // when not `name`
    QString accessibleName = {}; // what screen readers call it, when not `name`
};

// Places an input in the grid at `row`, from `column`: its caption (the field's buddy), the
// field and its unit. The field shows its remembered text when that still reads, and
// remembers every edit made while it is an input; `note` says when a remembered text was
// dropped.
QLineEdit* AddInputField(QGridLayout& grid, int row, int column, const InputField& input,
                         QString& note);

// What the field of the quantity being solved for shows instead of a value: where its answer is.
QString SolvedFieldPlaceholder();

} // namespace tracecurrent
