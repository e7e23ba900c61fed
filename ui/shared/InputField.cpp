#include "InputField.h"

#include "UnitLabel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace tracecurrent {

QLineEdit* AddInputField(QGridLayout& grid, int index, const QString& name,
                         const InputField& input) {
    const int row = index / 2;
    const int column = 3 * (index % 2);
    auto* caption = new QLabel(name + QStringLiteral("："));
    caption->setObjectName(name + QStringLiteral("Label"));
    auto* field = new QLineEdit(input.text);
    field->setObjectName(name);
    field->setAccessibleName(name);
    field->setToolTip(input.tip);
    caption->setBuddy(field);
    auto* unit = new UnitLabel(input.unit, *field);
    unit->setObjectName(name + QStringLiteral("Unit"));
    grid.addWidget(caption, row, column);
    grid.addWidget(field, row, column + 1);
    grid.addWidget(unit, row, column + 2);
    return field;
}

QString SolvedFieldPlaceholder() {
    return QStringLiteral("见下方结果");
}

} // namespace tracecurrent
