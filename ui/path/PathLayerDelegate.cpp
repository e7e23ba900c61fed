#include "PathLayerDelegate.h"

#include "Choices.h"
#include "results/ModelNames.h"

#include <QComboBox>

namespace tracecurrent {

QWidget* PathLayerDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                         const QModelIndex& index) const {
    auto* editor = new QComboBox(parent);
    editor->addItems({LayerName(Layer::Outer), LayerName(Layer::Inner)});
    editor->setAccessibleName(QStringLiteral("第 %1 行 层").arg(index.row() + 1));
    return editor;
}

void PathLayerDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    static_cast<QComboBox*>(editor)->setCurrentText(index.data(Qt::EditRole).toString());
}

void PathLayerDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                     const QModelIndex& index) const {
    model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
}

} // namespace tracecurrent
