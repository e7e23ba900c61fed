#include "OverloadWindow.h"
#include "WindowTesting.h"
#include "chart/LogChart.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>

#include <cmath>
#include <memory>

using namespace tracecurrent;

namespace {

bool Near(double value, double expected, double relative) {
    return std::abs(value - expected) <= relative * std::abs(expected);
}

// The number a figure's text begins with: "301.4 ℃" is 301.4.
double Leading(const QString& text) {
    return text.section(QLatin1Char(' '), 0, 0).toDouble();
}

} // namespace

// The overload window driven as a user drives it: text typed into its fields, Enter, its
// options and buttons.
class OverloadWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<OverloadWindow> window_;
    QList<Message> told_;

    template <typename Widget = QLineEdit> Widget* control(const QString& name) const {
        return FindControl<Widget>(*window_, name);
    }

    // A figure as a screen reader finds it, by its accessible name.
    QLineEdit* figure(const QString& name) const {
        for (QLineEdit* field : window_->findChildren<QLineEdit*>()) {
            if (field->isReadOnly() && field->accessibleName() == name) {
                return field;
            }
        }
        qFatal("no figure named %s", qPrintable(name));
    }

    void type(const QString& field, const QString& text) {
        ReplaceText(*control(field), text);
        QTest::keyClick(control(field), Qt::Key_Return);
    }

    void enter(const QString& field, const QString& text) { ReplaceText(*control(field), text); }

    void open() {
        window_ = std::make_unique<OverloadWindow>();
        window_->setMessagePresenter([this](QWidget*, const Message& m) { told_.append(m); });
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    LogChart& chart(const char* name) const { return *control<LogChart>(QString::fromUtf8(name)); }

private slots:
    void initTestCase() { SilenceOffscreenLimits(); }

    void init() {
        QSettings().clear();
        told_.clear();
        open();
    }

    void cleanup() { window_.reset(); }

    void readsAsTheIssueNamesIt() {
        for (const char* name :
             {"线宽", "铜厚", "环境温度", "允许温升", "板厚", "到铜平面距离", "板材导热系数",
              "电流", "持续时间", "峰值电流", "导通时间", "周期"}) {
            QCOMPARE(control(QString::fromUtf8(name))->accessibleName(), QString::fromUtf8(name));
        }
        QVERIFY(control<QRadioButton>("外层走线")->accessibleName().startsWith("外层"));
        QVERIFY(control<QRadioButton>("内层走线")->accessibleName().startsWith("内层"));
        for (const char* name : {"持续后温升", "耐受时间", "耐受电流"}) {
            QVERIFY(!figure(QString::fromUtf8(name))->text().isEmpty());
        }
        ClickOption(control<QRadioButton>("脉冲串"));
        QVERIFY(told_.isEmpty());
        QVERIFY(!figure("稳定后峰值温升")->text().isEmpty());
        QVERIFY(!figure("有效值稳态温升")->text().isEmpty());
        // The other mode's fields are greyed, as they are not read.
        QVERIFY(!control("电流")->isEnabled());
        QVERIFY(control("峰值电流")->isEnabled());
    }

    // 20 A for 2 s on 40 mil of 1 oz outer copper: the rise passes the allowed one, the time
    // the current may flow is shorter than 2 s, the current that may flow for 2 s smaller than
    // 20 A, and each gives back the others.
    void twentyAmperesForTwoSecondsAgree() {
        enter("线宽", "40mil");
        enter("铜厚", "1oz");
        enter("允许温升", "20");
        enter("电流", "20A");
        type("持续时间", "2s");
        QVERIFY(told_.isEmpty());
        const OverloadResult& result = *window_->result();
        QVERIFY(result.riseAtEnd && result.withstandSeconds);
        QVERIFY(Near(Leading(figure("持续后温升")->text()), *result.riseAtEnd, 1e-3));
        QVERIFY(*result.riseAtEnd > 20);
        QVERIFY(*result.withstandSeconds < 2);
        QVERIFY(result.withstandCurrent < 20);
        QVERIFY(figure("持续后温升")->toolTip().contains("2.000 s"));

        // 耐受电流 for 2 s, typed back as the current, reaches the allowed rise in 2 s.
        const double current = result.withstandCurrent;
        type("电流", QString::number(current, 'g', 12));
        QVERIFY(Near(*window_->result()->withstandSeconds, 2, 1e-5));
        QVERIFY(Near(*window_->result()->riseAtEnd, 20, 1e-5));

        // Both charts drawn and read in words.
        QVERIFY(!chart("温升-时间曲线").content().series.empty());
        QVERIFY(!chart("耐受电流-时间曲线").content().markers.empty());
        QVERIFY(chart("耐受电流-时间曲线").accessibleDescription().contains("IPC-2152"));
    }

    // At 1 kHz and 30 % the train settles close to its RMS current's steady rise.
    void fastTrainSettlesNearItsRms() {
        ClickOption(control<QRadioButton>("脉冲串"));
        enter("峰值电流", "10A");
        enter("导通时间", "0.3ms");
        type("周期", "1ms");
        QVERIFY(told_.isEmpty());
        const double peak = Leading(figure("稳定后峰值温升")->text());
        const double rms = Leading(figure("有效值稳态温升")->text());
        QVERIFY(peak >= rms);
        QVERIFY(Near(peak, rms, 0.01));
        // A duty is a period too.
        type("周期", "30%");
        QVERIFY(told_.isEmpty());
        QVERIFY(Near(window_->result()->inputs.train.periodSeconds, 1e-3, 1e-12));
    }

    void badInputIsNamedAndTheFiguresStay_data() {
        QTest::addColumn<bool>("train");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("said");
        QTest::newRow("zero time") << false << "持续时间"
                                   << "0"
                                   << "持续时间";
        QTest::newRow("beyond an hour") << false << "持续时间"
                                        << "3601s"
                                        << "1 小时";
        QTest::newRow("unreadable current") << false << "电流"
                                            << "20kg"
                                            << "电流";
        QTest::newRow("on-time beyond the period") << true << "导通时间"
                                                   << "2ms"
                                                   << "导通时间不能长于周期";
        QTest::newRow("duty of nothing") << true << "周期"
                                         << "0%"
                                         << "占空比";
        QTest::newRow("duty beyond the whole") << true << "周期"
                                               << "120%"
                                               << "占空比";
        QTest::newRow("board unreadable") << false << "板厚"
                                          << "abc"
                                          << "板厚";
    }

    void badInputIsNamedAndTheFiguresStay() {
        QFETCH(bool, train);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, said);
        if (train) {
            ClickOption(control<QRadioButton>("脉冲串"));
        }
        QVERIFY(told_.isEmpty());
        const QString before = figure("耐受电流")->text();
        type(field, text);
        QCOMPARE(told_.size(), 1);
        QVERIFY2(told_.front().text.contains(said), qPrintable(told_.front().text));
        QCOMPARE(figure("耐受电流")->text(), before);
        QVERIFY(chart("温升-时间曲线").stale());
    }

    // A current whose steady rise would melt the copper says so, never a figure past melting.
    void aMeltingCurrentIsSaidAsSuch() {
        enter("线宽", "10");
        enter("电流", "15A");
        type("持续时间", "3600s");
        QVERIFY(told_.isEmpty());
        QVERIFY2(figure("持续后温升")->text().startsWith("熔化"),
                 qPrintable(figure("持续后温升")->text()));
        QVERIFY(figure("稳态温升")->text().startsWith("无稳态"));
    }

    // Another window's trace comes in with its layer, width and copper, and is computed.
    void takesATraceOver() {
        window_->takeTrace(Layer::Inner, "100mil", "2oz");
        QVERIFY(told_.isEmpty());
        QVERIFY(control<QRadioButton>("内层走线")->isChecked());
        QCOMPARE(control("线宽")->text(), QStringLiteral("100mil"));
        QCOMPARE(window_->result()->inputs.trace.layer, Layer::Inner);
        QVERIFY(Near(window_->result()->inputs.trace.widthMils, 100, 1e-12));
        QVERIFY(!chart("温升-时间曲线").stale());
    }

    void copiesTheInputsAndFigures() {
        type("电流", "20A");
        QTest::keyClick(window_.get(), Qt::Key_C, Qt::ControlModifier);
        const QString copied = QApplication::clipboard()->text();
        QVERIFY2(copied.contains("电流 (A)\t20\t20A"), qPrintable(copied));
        QVERIFY(copied.contains("耐受电流 (A)\t"));
        QVERIFY(copied.contains("持续后温升 (℃)\t"));
    }

    void remembersWhatWasTyped() {
        type("允许温升", "30");
        open();
        QCOMPARE(control("允许温升")->text(), QStringLiteral("30"));
        QVERIFY(Near(window_->result()->inputs.allowedRise, 30, 1e-12));
    }
};

int main(int argc, char* argv[]) {
    return RunWindowTest<OverloadWindowTest>(argc, argv);
}

#include "OverloadWindowTest.moc"
