/*
 * Builds one labelled input in three neighbouring grid cells and ties it to the settings: the
 * default text goes in first, then the unit label starts watching the field, and the remembered
 * text is applied last.
 */
#include "fields/InputField.h"

#include "fields/RememberedInputs.h"
#include "fields/UnitLabel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace tracecurrent {

QLineEdit* AddInputField(QGridLayout& grid, int row, int column, const InputField& input,
                         QString& note) {
    const QString objectName = input.objectName.isEmpty() ? input.name : input.objectName;
    auto* caption = new QLabel(input.name + QStringLiteral("："));
    caption->setObjectName(objectName + QStringLiteral("Label"));
    auto* field = new QLineEdit(input.text);
    field->setObjectName(objectName);
    field->setAccessibleName(input.accessibleName.isEmpty() ? input.name : input.accessibleName);
    field->setToolTip(input.tip);
    caption->setBuddy(field);
    auto* unit = new UnitLabel(input.unit, *field);
    unit->setObjectName(objectName + QStringLiteral("Unit"));
    grid.addWidget(caption, row, column);
    grid.addWidget(field, row, column + 1);
    grid.addWidget(unit, row, column + 2);
    // The default must already stand in the field, because RememberText quotes field.text() as the
    // value kept when it drops a stored one. A restored "0.3mm" also reaches the unit label, which
    // is listening by now and hides.
    note = RememberText(*field, input.name, {input.key, input.oldKey}, input.reads);
    return field;
}

QString SolvedFieldPlaceholder() {
    return QStringLiteral("见下方结果");
}

} // namespace tracecurrent
