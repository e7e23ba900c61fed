/*
 * Checks the one line that InputTableRow() makes for an input in a copied table: name, value and
 * typed text, joined by tabs. The data rows vary just the typed text, and splitting the result at
 * its tabs shows that nothing pasted adds a cell or a row.
 */
#include "WindowTesting.h"

#include "results/TableText.h"

#include <QTest>

using namespace tracecurrent;

// An input's row of a copied table stays one row of three cells, whatever was pasted.
class TableTextTest : public QObject {
    Q_OBJECT

private slots:
    void inputRowKeepsItsCells_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << QStringLiteral("0.1mm") << QStringLiteral("0.1mm");
        QTest::newRow("tab") << QStringLiteral("0.1\tmm") << QStringLiteral("0.1 mm");
        // Breaks turn into blanks one for one, so CR LF leaves two; the last one, at the end, is
        // trimmed away.
        QTest::newRow("line breaks") << QStringLiteral("0.1\r\nmm\n") << QStringLiteral("0.1  mm");
        QTest::newRow("line separator")
            << QStringLiteral("0.1\u2028mm") << QStringLiteral("0.1 mm");
        QTest::newRow("blanks around")
            << QStringLiteral(" \u30000.1mm ") << QStringLiteral("0.1mm");
    }
    void inputRowKeepsItsCells() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        const QString row = InputTableRow(QStringLiteral("线宽 (mil)"), 0.1 / 0.0254, typed);
        QCOMPARE(
            row.split(QLatin1Char('\t')),
            (QStringList{QStringLiteral("线宽 (mil)"), QStringLiteral("3.93700787401575"), shown}));
    }
};

int main(int argc, char* argv[]) {
    return RunWindowTest<TableTextTest>(argc, argv);
}

#include "TableTextTest.moc"
