#include "Form1.h"
#include "FusingWindow.h"
#include "NumberText.h"
#include "OverloadWindow.h"
#include "PathWindow.h"
#include "TraceDesignWindow.h"
#include "ViaWindow.h"
#include "WindowTesting.h"
#include "chart/ChartBox.h"
#include "chart/LogChart.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace tracecurrent;

// Thousands of random clicks, keys and pastes into the real window. The seed is printed and
// can be set with MONKEY_SEED to replay a failure.
class MonkeyTest : public QObject {
    Q_OBJECT

private:
    Form1 window_;
    QRandomGenerator random_;
    int told_ = 0;
    int computed_ = 0;

    template <typename Widget = QWidget> Widget* control(const char* name) const {
        return FindControl<Widget>(window_, name);
    }

    QString randomText() {
        static const QStringList pieces = {
            "1.44",
            "10",
            "-",
            "+",
            ".",
            "e",
            "E",
            "0",
            "9",
            "1e308",
            "1e-400",
            " ",
            "\t",
            "１．４４",
            "－",
            "ｅ",
            "\u3000",
            "inf",
            "nan",
            "\u200F",
            "\u202E",
            "\u0000",
            "\u0007",
            "\n",
            "😀",
            "铜",
            "٣",
            QString(QChar(0xD800)),
            QString(QChar(0xDFFF)),
            "\uFFFD",
        };
        if (random_.bounded(3) == 0) { // a plausible size, sometimes huge or tiny
            return QString::number(random_.generateDouble() *
                                       std::pow(10.0, random_.bounded(-30, 30)),
                                   'g', random_.bounded(1, 17));
        }
        QString text;
        const int count = random_.bounded(6);
        for (int i = 0; i < count; ++i) {
            text += pieces.at(random_.bounded(int(pieces.size())));
        }
        if (random_.bounded(20) == 0) { // now and then a huge paste
            text += QString(10000, QChar(u"0123456789.e-😀"[random_.bounded(15)]));
        }
        return text;
    }

    void enterText(QLineEdit* field) {
        const QString text = randomText();
        field->setFocus();
        field->selectAll();
        switch (random_.bounded(3)) {
        case 0:
            QApplication::clipboard()->setText(text);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            break;
        case 1: {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(field, &commit);
            break;
        }
        default: {
            QByteArray typed; // what a plain keyboard types, key by key
            for (const QChar c : text.left(40)) {
                if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
                    typed += char(c.unicode());
                }
            }
            QTest::keyClicks(field, typed);
            break;
        }
        }
    }

    void pressAndCheck() {
        const QString before = control<QLineEdit>("Text3")->text();
        const int toldBefore = told_;
        QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
        const QString after = control<QLineEdit>("Text3")->text();
        if (told_ != toldBefore) {
            QCOMPARE(after, before); // a failure never writes a result
            return;
        }
        const auto shown = ParseNumber(after.toStdString());
        QVERIFY2(shown && std::isfinite(*shown) && *shown >= 0, qPrintable(after));
        ++computed_;
    }

private slots:
    void initTestCase() {
        SilenceOffscreenLimits();
        const quint32 seed = qEnvironmentVariableIsSet("MONKEY_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("MONKEY_SEED"))
                                 : 20261216u;
        qInfo("MONKEY_SEED=%u", seed);
        random_.seed(seed);
        window_.setMessagePresenter([this](QWidget*, const Message&) { ++told_; });
        window_.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window_));
    }

    // The main window, which tells its failures and writes its one result field.
    void mainWindow() {
        static const char* const options[] = {"Option1", "Option2", "Option3", "Option4",
                                              "Option5"};
        for (int step = 0; step < 4000; ++step) {
            switch (random_.bounded(4)) {
            case 0: {
                ClickOption(control<QRadioButton>(options[random_.bounded(5)]));
                break;
            }
            case 1:
                enterText(control<QLineEdit>(random_.bounded(2) ? "Text1" : "Text2"));
                break;
            default:
                pressAndCheck();
                if (QTest::currentTestFailed()) {
                    qWarning("failed at step %d", step);
                    return;
                }
                break;
            }
        }
        // The random use did reach both the failures and real results.
        QVERIFY(told_ > 0);
        QVERIFY(computed_ > 0);
        qInfo("%d results, %d failures told", computed_, told_);

        // Afterwards the window still computes the default figures.
        control<QLineEdit>("Text1")->setText(QStringLiteral("1.44"));
        control<QLineEdit>("Text2")->setText(QStringLiteral("10"));
        for (const char* option : {"Option2", "Option4"}) {
            ClickOption(control<QRadioButton>(option));
        }
        QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
        QCOMPARE(control<QLineEdit>("Text3")->text(), QStringLiteral("0.97726671315907"));
    }

private:
    // Every point a chart draws is a positive, finite number, and its tooltip reads one.
    static void verifyChartsFinite(const QWidget& window) {
        static const QRegularExpression notANumber(QStringLiteral("nan|inf"),
                                                   QRegularExpression::CaseInsensitiveOption);
        for (const LogChart* chart : window.findChildren<LogChart*>()) {
            QList<QPointF> points;
            for (const ChartSeries& series : chart->content().series) {
                points.append(QList<QPointF>(series.points.begin(), series.points.end()));
            }
            for (const ChartMarker& marker : chart->content().markers) {
                points << marker.at;
            }
            for (const QPointF& point : points) {
                QVERIFY2(std::isfinite(point.x()) && std::isfinite(point.y()) && point.x() > 0 &&
                             point.y() > 0,
                         qPrintable(QStringLiteral("%1, %2").arg(point.x()).arg(point.y())));
            }
            const QString tip = chart->textAt(chart->rect().center());
            QVERIFY2(!tip.contains(notANumber), qPrintable(tip));
        }
    }

    // A secondary window under the same random use: a failure leaves the results as they
    // were, and no result, figure, chart or copied table ever shows a NaN or an infinity.
    // Its charts' pictures are copied and saved among the clicks.
    template <typename Window> void randomUseOf(Window& window, qsizetype fieldCount) {
        int told = 0;
        int computed = 0;
        window.setMessagePresenter([&told](QWidget*, const Message&) { ++told; });
        const QTemporaryDir pictures;
        int asked = 0;
        for (ChartBox* box : window.template findChildren<ChartBox*>()) {
            // Writing a PNG takes longer than everything else a step does: one save in twenty
            // is written, the others cancelled in the dialog.
            box->setSaveNameAsker([&pictures, &asked](QWidget*, const QString&) {
                return asked++ % 20 == 0 ? pictures.filePath(QStringLiteral("chart.png"))
                                         : QString();
            });
        }
        QList<QLineEdit*> fields;
        QList<QLineEdit*> results;
        for (QLineEdit* field : window.template findChildren<QLineEdit*>()) {
            (field->isReadOnly() ? results : fields) << field;
        }
        QList<QAbstractButton*> options;
        for (QRadioButton* option : window.template findChildren<QRadioButton*>()) {
            options << option;
        }
        for (QCheckBox* option : window.template findChildren<QCheckBox*>()) {
            options << option;
        }
        const QList<QPushButton*> buttons = window.template findChildren<QPushButton*>();
        QCOMPARE(fields.size(), fieldCount);
        QStringList startingTexts;
        for (const QLineEdit* field : fields) {
            startingTexts << field->text();
        }
        const auto shown = [&results] {
            QStringList texts;
            for (const QLineEdit* result : results) {
                texts << result->text();
            }
            return texts;
        };
        static const QRegularExpression notANumber(QStringLiteral("nan|inf"),
                                                   QRegularExpression::CaseInsensitiveOption);

        for (int step = 0; step < 2000; ++step) {
            const QStringList before = shown();
            const int toldBefore = told;
            QStringList copied;
            switch (random_.bounded(4)) {
            case 0:
                if (!options.isEmpty()) {
                    ClickOption(options.at(random_.bounded(int(options.size()))));
                }
                break;
            case 1: {
                // Now and then every field gets its starting text back: random texts alone
                // would nearly always leave one of the fields unreadable.
                QLineEdit* field = fields.at(random_.bounded(int(fields.size())));
                if (random_.bounded(4) == 0) {
                    for (qsizetype i = 0; i < fields.size(); ++i) {
                        fields.at(i)->setFocus();
                        fields.at(i)->selectAll();
                        QTest::keyClicks(fields.at(i), startingTexts.at(i));
                    }
                } else {
                    enterText(field);
                }
                QTest::keyClick(field, Qt::Key_Return);
                break;
            }
            default: {
                QPushButton* button = buttons.at(random_.bounded(int(buttons.size())));
                if (QMenu* menu = button->menu()) {
                    // Its menu would wait for a choice: one of its commands is chosen instead.
                    const QList<QAction*> actions = menu->actions();
                    actions.at(random_.bounded(int(actions.size())))->trigger();
                } else {
                    QTest::mouseClick(button, Qt::LeftButton);
                }
                if (button->objectName() == QStringLiteral("copyResults")) {
                    copied << QApplication::clipboard()->text();
                }
                break;
            }
            }
            const QStringList after = shown();
            if (told != toldBefore) {
                QCOMPARE(after, before);
                continue;
            }
            computed += after != before ? 1 : 0;
            for (const QString& text : after + copied) {
                QVERIFY2(!text.contains(notANumber), qPrintable(text));
            }
            verifyChartsFinite(window);
            if (QTest::currentTestFailed()) {
                qWarning("failed at step %d", step);
                return;
            }
        }
        QVERIFY(told > 0);
        QVERIFY(computed > 0);
        if (!window.template findChildren<ChartBox*>().isEmpty()) {
            QVERIFY(QFileInfo::exists(pictures.filePath(QStringLiteral("chart.png"))));
        }
        qInfo("%d new results, %d failures told", computed, told);
    }

private slots:
    // The trace design window, opened with F5.
    void designWindow() {
        // 加入电流路径 among the clicks may meet a path on another board: it asks which to keep,
        // answered at random instead of in a dialog.
        QTest::keyClick(&window_, Qt::Key_F8);
        window_.pathWindow()->setBoardChooser(
            [this](const BoardTexts&, const BoardTexts&) { return random_.bounded(2) == 1; });
        QTest::keyClick(&window_, Qt::Key_F5);
        TraceDesignWindow* design = window_.designWindow();
        QVERIFY(design && design->isVisible());
        design->setReportFileAsker([](QWidget*, const QString&) { return QString(); });
        randomUseOf(*design, 9); // six inputs and three board conditions
    }

    // The via window, opened with F6.
    void viaWindow() {
        QTest::keyClick(&window_, Qt::Key_F6);
        ViaWindow* via = window_.viaWindow();
        QVERIFY(via && via->isVisible());
        randomUseOf(*via, 6);
    }

    // The fusing window, opened with F7.
    void fusingWindow() {
        QTest::keyClick(&window_, Qt::Key_F7);
        FusingWindow* fusing = window_.fusingWindow();
        QVERIFY(fusing && fusing->isVisible());
        randomUseOf(*fusing, 5);
    }

    // The overload window, opened with F9.
    void overloadWindow() {
        QTest::keyClick(&window_, Qt::Key_F9);
        OverloadWindow* overload = window_.overloadWindow();
        QVERIFY(overload && overload->isVisible());
        randomUseOf(*overload, 12); // the trace's four, the board's three, the current's five
    }

    // The path window, opened with F8; its file dialogs are cancelled, and the question of
    // saving before a new path is answered at random.
    void pathWindow() {
        QTest::keyClick(&window_, Qt::Key_F8);
        PathWindow* path = window_.pathWindow();
        QVERIFY(path && path->isVisible());
        path->setFileChooser([](bool, const QString&) { return QString(); });
        path->setReportFileAsker([](QWidget*, const QString&) { return QString(); });
        path->setSaveAsker(
            [this](QWidget*, const QString&) { return SaveAnswer(random_.bounded(3)); });
        randomUseOf(*path, 7);
    }
};

int main(int argc, char* argv[]) {
    return RunWindowTest<MonkeyTest>(argc, argv);
}

#include "MonkeyTest.moc"
