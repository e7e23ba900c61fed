#include "WindowTesting.h"

#include "fields/UnitLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTest>

using namespace tracecurrent;

// The unit beside a field says what a bare number means, and steps aside for a typed unit.
class UnitLabelTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheUnitOnlyForABareNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shown");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("number") << QStringLiteral("1.44") << true;
        QTest::newRow("trailing point") << QStringLiteral("10.") << true;
        QTest::newRow("trailing blanks") << QStringLiteral("10 \u3000") << true;
        QTest::newRow("full-width") << QStringLiteral("１．４４") << true;
        QTest::newRow("full-width point") << QStringLiteral("１０．") << true;
        QTest::newRow("exponent") << QStringLiteral("1e-3") << true;
        QTest::newRow("millimetres") << QStringLiteral("0.3mm") << false;
        QTest::newRow("ounces") << QStringLiteral("1oz") << false;
        QTest::newRow("unit after a blank") << QStringLiteral("10 ms ") << false;
        QTest::newRow("Chinese unit") << QStringLiteral("10 毫秒") << false;
        QTest::newRow("degrees") << QStringLiteral("10℃") << false;
        QTest::newRow("micro sign") << QStringLiteral("25µ") << false;
    }
    void showsTheUnitOnlyForABareNumber() {
        QFETCH(QString, text);
        QFETCH(bool, shown);
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        auto* field = new QLineEdit(QStringLiteral("10"));
        layout->addWidget(field);
        auto* unit = new UnitLabel(QStringLiteral("mil"), *field);
        layout->addWidget(unit);
        window.show();
        QVERIFY(unit->isVisible());
        const int fieldWidth = field->width();

        field->setText(text);
        QCOMPARE(unit->isVisible(), shown);
        QCOMPARE(unit->text(), QStringLiteral("mil"));
        // The label keeps its place, so the field does not grow and shrink while typing.
        layout->activate();
        QCOMPARE(field->width(), fieldWidth);
    }

    // The field being solved for shows the unit of its answer, whatever it held; a text set
    // with the field's signals blocked is followed when the field is enabled again.
    void showsTheUnitOfADisabledField() {
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        auto* field = new QLineEdit(QStringLiteral("10ms"));
        layout->addWidget(field);
        auto* unit = new UnitLabel(QStringLiteral("s"), *field);
        layout->addWidget(unit);
        window.show();
        QVERIFY(!unit->isVisible());
        field->setEnabled(false);
        QVERIFY(unit->isVisible());
        {
            const QSignalBlocker quiet(field);
            field->setText(QStringLiteral("0.5ms"));
        }
        QVERIFY(unit->isVisible());
        field->setEnabled(true);
        QVERIFY(!unit->isVisible());
    }

    // Made before it is placed in a window, the label never opens as a window of its own, and
    // follows the field's text from the start.
    void followsATextSetAtTheStart_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shown");
        QTest::newRow("number") << QStringLiteral("0.3") << true;
        QTest::newRow("unit") << QStringLiteral("0.3mm") << false;
    }
    void followsATextSetAtTheStart() {
        QFETCH(QString, text);
        QFETCH(bool, shown);
        QLineEdit field(text);
        auto* unit = new UnitLabel(QStringLiteral("mil"), field);
        QVERIFY(!unit->isVisible());
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(unit);
        window.show();
        QCOMPARE(unit->isVisible(), shown);
    }
};

int main(int argc, char* argv[]) {
    return RunWindowTest<UnitLabelTest>(argc, argv);
}

#include "UnitLabelTest.moc"
