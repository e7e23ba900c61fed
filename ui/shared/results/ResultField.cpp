/*
 * Shows in a result field whether its figure needs caution or is out of date, by colours and by
 * the tooltip. The palette is built anew at each call, so a field whose flags are cleared returns
 * to its inherited colours.
 */
#include "results/ResultField.h"

#include <QLineEdit>

namespace tracecurrent {

QColor CautionColour() {
    return {255, 224, 160};
}

void PaintResult(QLineEdit& field, ResultLook look) {
    QPalette palette; // inherits every colour not set here
    if (look.outOfRange) {
        palette.setColor(QPalette::Base, CautionColour());
        // Readable on amber in a dark theme; disabled text keeps its own colour.
        palette.setColor(QPalette::Active, QPalette::Text, Qt::black);
        palette.setColor(QPalette::Inactive, QPalette::Text, Qt::black);
    }
    // Comes after the amber, so a figure that is both keeps the amber behind it but has its black
    // text replaced by grey.
    if (look.stale) {
        const QColor grey = field.palette().color(QPalette::Disabled, QPalette::Text);
        palette.setColor(QPalette::Active, QPalette::Text, grey);
        palette.setColor(QPalette::Inactive, QPalette::Text, grey);
    }
    field.setPalette(palette);
}

QString StaleHint(const QString& computeButton) {
    return QStringLiteral("输入已更改：这是更改前的输入算出的结果，请按“%1”重新计算。")
        .arg(computeButton);
}

void SetResultHint(QLineEdit& field, const QString& hint, bool stale,
                   const QString& computeButton) {
    QString shown = hint;
    if (stale) {
        // Without a hint the notice stands alone, with no empty line after it.
        shown = hint.isEmpty() ? StaleHint(computeButton)
                               : StaleHint(computeButton) + QLatin1Char('\n') + hint;
    }
    field.setToolTip(shown);
    field.setAccessibleDescription(shown);
}

} // namespace tracecurrent
