/*
 * Builds the input rows of a copied table, whose cells are parted by tabs.
 */
#include "results/TableText.h"

#include "results/FigureText.h"

#include <QStringList>

namespace tracecurrent {

QString AsTableCell(QString text) {
    for (QChar& character : text) {
        // Tabs and ordinary line breaks are control characters; the two Unicode separators have
        // categories of their own and need naming.
        if (character.category() == QChar::Other_Control || character == QChar::LineSeparator ||
            character == QChar::ParagraphSeparator) {
            character = QLatin1Char(' ');
        }
    }
    return text;
}

QString InputTableHead() {
    return QStringLiteral("输入\t数值\t原文");
}

QString InputTableRow(const QString& heading, double read, const QString& typed) {
    return QStringList{heading, Precise(read), AsTableCell(typed).trimmed()}.join(
        QLatin1Char('\t'));
}

} // namespace tracecurrent
