/*
 * Drives a real fusing window through its widgets and checks what it then shows, copies, remembers
 * and draws. Before every test and data row the stored settings are cleared and a fresh window is
 * opened, so each starts from the defaults: 0.1 mm of 35 µm copper, 10 ms, 25 ℃, outer layer,
 * solving for the current. Helpers find widgets by object name, enter text with or without
 * committing it, and pick options. Messages the window would show in a box are collected in a list
 * instead, where tests look for the failures they expect or for none. Opening a second window
 * within a test shows what was stored by the first. Expected figures are given to four digits, and
 * a trailing asterisk marks an answer past the adiabatic limit.
 */
#include "FusingWindow.h"
#include "WindowTesting.h"
#include "chart/ChartBox.h"
#include "chart/ChartContent.h"
#include "chart/ChartStrokes.h"
#include "chart/LogChart.h"
#include "window/FailureMessage.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace tracecurrent;

namespace {

// The order matters: solveWith() pairs the texts in a data row with these names by index. The rows
// hold four texts, width to current, so the ambient temperature at the end keeps its default.
const QStringList kInputs = {"线宽", "铜厚", "时间", "电流", "环境温度"};

// The tolerance is a fraction of the expected value: with 5e-4, 11.207 passes for 11.21, being
// 0.003 off where 0.0056 is allowed. An expected zero would accept nothing but zero, and a NaN
// fails.
bool Near(double value, double expected, double relative) {
    return std::abs(value - expected) <= relative * std::abs(expected);
}

} // namespace

// The fusing window driven as a user drives it: text typed into its fields, Enter, its
// options and buttons.
class FusingWindowTest : public QObject {
    Q_OBJECT

private:
    // Replaced by open(), so widgets fetched from it earlier, and the chart and its content, must
    // not be used after a test reopens the window.
    std::unique_ptr<FusingWindow> window_;
    // Messages caught since init(). Reopening within a test does not clear them.
    QList<Message> told_;

    // Most lookups are for text fields, so that is the default type; options, buttons and labels
    // name theirs.
    template <typename Widget = QLineEdit> Widget* control(const QString& name) const {
        return FindControl<Widget>(*window_, name);
    }

    // Result fields are told from inputs by being read-only. They come in the order of
    // findChildren, so two calls on the same window can be compared item by item.
    QList<QLineEdit*> figures() const {
        QList<QLineEdit*> figures;
        for (QLineEdit* field : window_->findChildren<QLineEdit*>()) {
            if (field->isReadOnly()) {
                figures << field;
            }
        }
        return figures;
    }

    // Changes the text without committing it, which leaves the figures stale until Enter or the
    // compute button.
    void enter(const QString& field, const QString& text) {
        QLineEdit* edit = control(field);
        ReplaceText(*edit, text);
    }

    // Enter commits the text: the window computes, and either renews its figures or reports a
    // failure.
    void type(const QString& field, const QString& text) {
        enter(field, text);
        QTest::keyClick(control(field), Qt::Key_Return);
    }

    void solveFor(const QString& option) { ClickOption(control<QRadioButton>(option)); }

    LogChart& chart() const { return *control<LogChart>(QStringLiteral("熔断电流-时间曲线")); }

    // The option is chosen first, because it decides which field is disabled. An empty text skips
    // its field: {"1mm", "35um", "", "100A"} fills width, thickness and current and leaves the
    // time, which is being solved for. The QVERIFY at the end returns from this helper alone, so a
    // caller that must stop on failure has to ask QTest::currentTestFailed().
    void solveWith(const QString& option, const QStringList& typed) {
        solveFor(option);
        for (qsizetype i = 0; i < typed.size(); ++i) {
            if (!typed.at(i).isEmpty()) {
                enter(kInputs.at(i), typed.at(i));
            }
        }
        QTest::mouseClick(control<QPushButton>("compute"), Qt::LeftButton);
        QVERIFY(told_.isEmpty());
    }

    // The new window is built before the assignment destroys the old one, so it can restore only
    // what was stored by then. The presenter can be set only after construction; a message raised
    // while the window restores its inputs would not reach told_.
    void open() {
        window_ = std::make_unique<FusingWindow>();
        window_->setMessagePresenter([this](QWidget*, const Message& m) { told_.append(m); });
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

private slots:
    void initTestCase() { SilenceOffscreenLimits(); }

    // The settings go first, since the window reads them as it is built. In the other order a test
    // would start from the inputs the previous one left.
    void init() {
        QSettings().clear();
        told_.clear();
        open();
    }

    // Destroying the window here means nothing it might store on its way out can land after the
    // next init() has cleared the settings.
    void cleanup() { window_.reset(); }

    // Opened, the window has already found the current that melts 0.1 mm of 35 µm copper on
    // an outer layer in 10 ms, longer than the copper keeps its heat; the current field, being
    // solved for, is greyed and empty.
    void computesTheDefaultsAtOnce() {
        QCOMPARE(window_->windowTitle(), QStringLiteral("熔断电流"));
        QVERIFY(!window_->isModal());
        QCOMPARE(control("熔断电流 能量平衡")->text(), QStringLiteral("11.21 A *"));
        QCOMPARE(control("熔断电流 Onderdonk")->text(), QStringLiteral("10.11 A *"));
        QVERIFY(control<QRadioButton>("求电流")->isChecked());
        QVERIFY(control<QRadioButton>("外层")->isChecked());
        QCOMPARE(control<QRadioButton>("外层")->accessibleName(), QStringLiteral("外层走线"));
        QCOMPARE(control<QRadioButton>("内层")->accessibleName(), QStringLiteral("内层走线"));
        QVERIFY(!control("电流")->isEnabled());
        QCOMPARE(control("电流")->text(), QString());
        for (const QString& name : kInputs) {
            QCOMPARE(control(name)->accessibleName(), name);
        }
        QVERIFY(told_.isEmpty());
    }

    // Worked apart with mpmath (see FusingCurrentTest): energy balance and Onderdonk. Past
    // the adiabatic limit of 35 µm copper on an outer layer, 1.783 ms, the answers are marked.
    void solvedCells_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("typed"); // width, thickness, time, current
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QStringList>("answers"); // energy balance, Onderdonk
        // 1 ms is within the 1.783 ms limit, hence no asterisk. The current goes with 1/√t: 11.207
        // A in 10 ms becomes 11.207·√10 = 35.44 A.
        QTest::newRow("current in 1 ms") << "求电流" << QStringList{"0.1mm", "35um", "1ms", ""}
                                         << "熔断电流" << QStringList{"35.44 A", "31.96 A"};
        QTest::newRow("current in 10 ms") << "求电流" << QStringList{"0.1mm", "35um", "10ms", ""}
                                          << "熔断电流" << QStringList{"11.21 A *", "10.11 A *"};
        // A time without a unit is in seconds, so 0.01 must give the figures of the 10 ms row. 1
        // oz agrees with 35 µm to the four digits shown.
        QTest::newRow("seconds alone") << "求电流" << QStringList{"0.1mm", "1oz", "0.01", ""}
                                       << "熔断电流" << QStringList{"11.21 A *", "10.11 A *"};
        // Full-width digits and letters, and a Chinese unit after a space, have to read like the
        // plain forms.
        QTest::newRow("Chinese milliseconds")
            << "求电流" << QStringList{"０．１ｍｍ", "35um", "10 毫秒", ""} << "熔断电流"
            << QStringList{"11.21 A *", "10.11 A *"};
        // The current is proportional to the width: 11.207 A · 2.5 / √10 = 8.860 A for 0.25 mm in
        // 0.1 s.
        QTest::newRow("far past the adiabatic limit")
            << "求电流" << QStringList{"0.25mm", "35um", "0.1s", ""} << "熔断电流"
            << QStringList{"8.860 A *", "7.989 A *"};
        // Ten times the width carries 112.07 A for 10 ms, so 100 A takes 10 ms · 1.1207² = 12.56
        // ms.
        QTest::newRow("time for 100 A") << "求时间" << QStringList{"1mm", "35um", "", "100A"}
                                        << "熔断时间" << QStringList{"12.56 ms *", "10.21 ms *"};
        // The inverse of the 10 ms row. The current is given in full so that the energy balance
        // returns to exactly 0.1000 mm; Onderdonk, which allows less current for a width, needs
        // 0.1109 mm.
        QTest::newRow("width for 11.21 A")
            << "求线宽" << QStringList{"", "35um", "10ms", "11.206939267679919"} << "线宽"
            << QStringList{"3.937 mil / 0.1000 mm *", "4.366 mil / 0.1109 mm *"};
    }

    void solvedCells() {
        QFETCH(QString, option);
        QFETCH(QStringList, typed);
        QFETCH(QString, quantity);
        QFETCH(QStringList, answers);
        solveWith(option, typed);
        // A failed check inside solveWith() does not end this function, and the figures would then
        // be compared for inputs that were never computed.
        if (QTest::currentTestFailed()) {
            return;
        }
        QCOMPARE(control(quantity + " 能量平衡")->text(), answers.at(0));
        QCOMPARE(control(quantity + " Onderdonk")->text(), answers.at(1));
        // An asterisk has to be explained in the tooltip, with the limit it refers to. The rows
        // that carry one all use 35 µm or 1 oz on the outer layer, hence the single 1.783 ms.
        if (answers.at(0).endsWith(QStringLiteral(" *"))) {
            QVERIFY(control(quantity + " 能量平衡")
                        ->toolTip()
                        .contains(QStringLiteral("外层走线的绝热时限 1.783 ms（在此时限上误差约 "
                                                 "10 %）")));
        }
    }

    // The field being solved for shows nothing typed earlier; its text comes back with it.
    void theSolvedFieldIsGreyedAndEmpty() {
        solveFor(QStringLiteral("求时间"));
        QVERIFY(!control("时间")->isEnabled());
        QCOMPARE(control("时间")->text(), QString());
        QCOMPARE(control("时间")->placeholderText(), QStringLiteral("见下方结果"));
        // Until now the current was the solved field and stood empty, so this is where its default
        // of 10 first shows.
        QVERIFY(control("电流")->isEnabled());
        QCOMPARE(control("电流")->text(), QStringLiteral("10"));
        QCOMPARE(control("电流")->placeholderText(), QString());
        // Each switch restores the field that was solved for and empties the next one: the time
        // comes back as it was typed, 10ms, while the width goes blank.
        solveFor(QStringLiteral("求线宽"));
        QCOMPARE(control("时间")->text(), QStringLiteral("10ms"));
        QCOMPARE(control("线宽")->text(), QString());
        solveFor(QStringLiteral("求电流"));
        QCOMPARE(control("线宽")->text(), QStringLiteral("0.1mm"));
        QCOMPARE(control("熔断电流 能量平衡")->text(), QStringLiteral("11.21 A *"));
    }

    void copyGivesTheInputsAndFigures() {
        // Emptied first, so that text left by an earlier copy cannot pass for this one.
        QApplication::clipboard()->clear();
        QTest::mouseClick(control<QPushButton>("copyResults"), Qt::LeftButton);
        const QString beyond = QStringLiteral("时间超过外层走线的绝热时限 1.783 ms（在此时限上误差"
                                              "约 10 %）：热量已明显传入板材，实际熔断电流更大、"
                                              "熔断时间更长。\n");
        // Each input is listed as converted and as typed: 0.1 mm / 0.0254 = 3.937 mil. The current
        // is missing from the inputs because it is the answer. At 10 ms both models are past the
        // limit, so the warning appears once for each; its own line break separates the two.
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("熔断电流\t求熔断电流\n"
                                "输入\t数值\t原文\n"
                                "线宽 (mil)\t3.93700787401575\t0.1mm\n"
                                "铜厚 (mil)\t1.37795275590551\t35um\n"
                                "时间 (s)\t0.01\t10ms\n"
                                "环境温度 (℃)\t25\t25\n"
                                "走线层\t外层\n"
                                "\n"
                                "模型\t熔断电流 (A)\t熔断时间 (s)\t线宽 (mil)\t线宽 (mm)\n"
                                "能量平衡\t11.21\t0.01000\t3.937\t0.1000\n"
                                "Onderdonk\t10.11\t0.01000\t3.937\t0.1000\n"
                                "绝热时限 (s)\t0.001783\n"
                                "\n"
                                "超出绝热范围\t能量平衡：") +
                     beyond + QStringLiteral("超出绝热范围\tOnderdonk：") + beyond);
    }

    // 0.075·(ρc_Cu·T)²/(k·ρc)_FR-4 for 35 µm copper, and a quarter of it on an inner layer,
    // by python3: 1.7828 ms and 0.44571 ms. A pulse of 1 ms lies between them.
    void theLayerSetsTheLimit_data() {
        QTest::addColumn<QString>("layer");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("current"); // by the energy balance
        // The first two rows differ in the layer alone. The current stays 35.44 A and only the
        // asterisk changes, because the layer moves the limit and not the answer.
        QTest::newRow("outer, 1 ms") << "外层"
                                     << "1ms"
                                     << "1.783 ms"
                                     << "35.44 A";
        QTest::newRow("inner, 1 ms") << "内层"
                                     << "1ms"
                                     << "445.7 µs"
                                     << "35.44 A *";
        // Below the inner limit again, so unmarked: 11.207 A · √(10 / 0.4) = 56.03 A.
        QTest::newRow("inner, 0.4 ms") << "内层"
                                       << "0.4ms"
                                       << "445.7 µs"
                                       << "56.03 A";
    }

    void theLayerSetsTheLimit() {
        QFETCH(QString, layer);
        QFETCH(QString, time);
        QFETCH(QString, limit);
        QFETCH(QString, current);
        type(QStringLiteral("时间"), time);
        // Nothing is committed after this click, so choosing a layer has to recompute by itself.
        ClickOption(control<QRadioButton>(layer));
        QVERIFY(told_.isEmpty());
        QCOMPARE(control("绝热时限")->text(), limit);
        QVERIFY(
            control("绝热时限")->toolTip().startsWith(layer + QStringLiteral("走线的绝热时限")));
        QCOMPARE(control("熔断电流 能量平衡")->text(), current);
        QApplication::clipboard()->clear();
        window_->copyResults();
        QVERIFY(QApplication::clipboard()->text().contains("\n走线层\t" + layer + "\n"));
        // The layer is remembered, and the reopened window has to compute with it and not merely
        // show it checked.
        open();
        QVERIFY(control<QRadioButton>(layer)->isChecked());
        QCOMPARE(control("绝热时限")->text(), limit);
    }

    void anEditMakesEveryFigureStale_data() {
        QTest::addColumn<QString>("field");
        // The current is left out: it is the field being solved for, and disabled.
        for (const char* name : {"线宽", "铜厚", "时间", "环境温度"}) {
            QTest::newRow(name) << QString::fromUtf8(name);
        }
    }

    void anEditMakesEveryFigureStale() {
        QFETCH(QString, field);
        // 20 is a usable value in each of the four fields, so the Enter further down computes and
        // does not fail.
        enter(field, QStringLiteral("20"));
        for (const QLineEdit* figure : figures()) {
            QVERIFY2(figure->toolTip().startsWith(QStringLiteral("输入已更改")),
                     qPrintable(figure->objectName()));
            // The fields stay enabled, and only their text takes the colour of disabled text.
            QCOMPARE(figure->palette().color(QPalette::Active, QPalette::Text),
                     figure->palette().color(QPalette::Disabled, QPalette::Text));
        }
        // Stale figures keep their old values; they are marked, not cleared.
        QCOMPARE(control("熔断电流 能量平衡")->text(), QStringLiteral("11.21 A *"));
        QTest::keyClick(control(field), Qt::Key_Return);
        for (const QLineEdit* figure : figures()) {
            QVERIFY(!figure->toolTip().startsWith(QStringLiteral("输入已更改")));
        }
    }

    void aFailureIsToldAndKeepsTheResults_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("told");
        QTest::newRow("minutes") << "时间"
                                 << "1min"
                                 << "时间的单位“min”无法识别。";
        QTest::newRow("zero width") << "线宽"
                                    << "0"
                                    << "线宽必须是正数";
        QTest::newRow("at the melting point") << "环境温度"
                                              << "1084" << AmbientTooHotText();
        QTest::newRow("at Onderdonk's melting point") << "环境温度"
                                                      << "1083"
                                                      << "Onderdonk 公式沿用其出处的铜熔点 1083 ℃";
        // Above Onderdonk's 1083 ℃ but below the 1084 ℃ that is refused with the general message,
        // so here the refusal has to come from Onderdonk's formula.
        QTest::newRow("between the melting points") << "环境温度"
                                                    << "1083.5"
                                                    << "Onderdonk 公式沿用其出处的铜熔点 1083 ℃";
        QTest::newRow("beyond the doubles") << "线宽"
                                            << "1e300"
                                            << "超出了可计算的数值范围";
    }

    void aFailureIsToldAndKeepsTheResults() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, told);
        QStringList before;
        for (const QLineEdit* figure : figures()) {
            before << figure->text();
        }
        // One such length still fits a double, which ends near 1.8e308, but the product of width
        // and thickness, 1e600, does not. The thickness is entered without Enter so that the pair
        // is computed once and gives a single message.
        if (field == QStringLiteral("线宽") && text == QStringLiteral("1e300")) {
            enter(QStringLiteral("铜厚"), QStringLiteral("1e300"));
        }
        type(field, text);
        QCOMPARE(told_.size(), 1);
        QCOMPARE(told_.first().title, QStringLiteral("无法计算"));
        QCOMPARE(told_.first().icon, QMessageBox::Warning);
        QVERIFY2(told_.first().text.contains(told), qPrintable(told_.first().text));
        QStringList after;
        for (const QLineEdit* figure : figures()) {
            after << figure->text();
        }
        // A refused computation leaves the earlier figures in place.
        QCOMPARE(after, before);
    }

    void inputsAndChoiceAreRememberedAndUnreadableOnesDropped() {
        type(QStringLiteral("线宽"), QStringLiteral("1mm"));
        solveFor(QStringLiteral("求时间"));
        type(QStringLiteral("电流"), QStringLiteral("100A"));
        open();
        QVERIFY(control<QRadioButton>("求时间")->isChecked());
        QCOMPARE(control("线宽")->text(), QStringLiteral("1mm"));
        QCOMPARE(control("熔断时间 能量平衡")->text(), QStringLiteral("12.56 ms *"));

        // 7 stands for none of the options, so the reopened window falls back to solving for the
        // current. For that to show, the refused 1kg that follows must not store the present
        // choice over it.
        QSettings().setValue(QStringLiteral("fusing/solveFor"), 7);
        type(QStringLiteral("铜厚"), QStringLiteral("1kg"));
        open();
        QVERIFY(control<QRadioButton>("求电流")->isChecked());
        QCOMPARE(control("铜厚")->text(), QStringLiteral("35um"));
        // The width was readable and survives: only what cannot be used is dropped.
        QCOMPARE(control("线宽")->text(), QStringLiteral("1mm"));

        // Stored inputs that read but no longer compute, with no one field to blame: every
        // field's default, said on the note line, and no message box, which would block here
        // before the test's presenter is set.
        solveFor(QStringLiteral("求时间"));
        // Each reads, but a trace 1e300 mm wide carried for 1e-300 s melts at a current
        // beyond any number.
        QSettings().setValue(QStringLiteral("fusing/width"), QStringLiteral("1e300mm"));
        QSettings().setValue(QStringLiteral("fusing/time"), QStringLiteral("1e-300s"));
        solveFor(QStringLiteral("求电流"));
        solveFor(QStringLiteral("求时间"));
        open();
        QVERIFY(control<QRadioButton>("求时间")->isChecked());
        QCOMPARE(control("线宽")->text(), QStringLiteral("0.1mm"));
        QCOMPARE(control("电流")->text(), QStringLiteral("10"));
        QCOMPARE(control<QLabel>("note")->text(),
                 QStringLiteral("上次的输入无法计算，已全部恢复为默认值。"));
        // The defaults have been computed as well, not just put back into the fields.
        QVERIFY(window_->result().has_value());
    }

    // One remembered field that reads but keeps the others from computing gives way to its
    // default alone, and the note line says which and what it held.
    void rememberedFieldThatDoesNotComputeIsResetAlone() {
        // A width other than the default 0.1 mm, so that resetting every field would be noticed.
        // The ambient temperature then stored is a plain number, but Onderdonk's formula refuses
        // it.
        type(QStringLiteral("线宽"), QStringLiteral("1mm"));
        QSettings().setValue(QStringLiteral("fusing/ambient"), QStringLiteral("1083.5"));
        open();
        QCOMPARE(control("线宽")->text(), QStringLiteral("1mm"));
        QCOMPARE(control("环境温度")->text(), QStringLiteral("25"));
        QCOMPARE(control<QLabel>("note")->text(),
                 QStringLiteral("上次的环境温度“1083.5”无法使用，已恢复为默认值“25”。"));
        QVERIFY(control<QLabel>("note")->isVisible());
        // The reset must not reach the width in the settings either.
        QCOMPARE(QSettings().value(QStringLiteral("fusing/width")).toString(),
                 QStringLiteral("1mm"));
    }

    // Each model's computed point is ringed on its line, and the line is the model's current
    // against time for that point's trace: by mpmath, as above, and I²·t constant for the
    // line's current in 1 ms.
    void solvedPointLiesOnItsLine_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("typed");     // width, thickness, time, current
        QTest::addColumn<QList<QPointF>>("points"); // (s, A): energy balance, Onderdonk
        QTest::addColumn<QList<double>>("inOneMs"); // each line's current in 1 ms, A
        QTest::newRow("current in 10 ms")
            << "求电流" << QStringList{"0.1mm", "35um", "10ms", ""}
            << QList<QPointF>{{0.01, 11.21}, {0.01, 10.11}} << QList<double>{35.44, 31.96};
        // 100·√12.56 and 100·√10.21.
        QTest::newRow("time for 100 A")
            << "求时间" << QStringList{"1mm", "35um", "", "100A"}
            << QList<QPointF>{{0.01256, 100}, {0.01021, 100}} << QList<double>{354.4, 319.5};
        // Each model's width melts in 10 ms at 11.21 A: one line for both.
        QTest::newRow("width for 11.21 A")
            << "求线宽" << QStringList{"", "35um", "10ms", "11.206939267679919"}
            << QList<QPointF>{{0.01, 11.21}, {0.01, 11.21}} << QList<double>{35.44, 35.44};
    }

    void solvedPointLiesOnItsLine() {
        QFETCH(QString, option);
        QFETCH(QStringList, typed);
        QFETCH(QList<QPointF>, points);
        QFETCH(QList<double>, inOneMs);
        solveWith(option, typed);
        const ChartContent& content = chart().content();
        QCOMPARE(content.series.size(), std::size_t(2));
        QCOMPARE(content.markers.size(), std::size_t(2));
        for (std::size_t i = 0; i < 2; ++i) {
            const QPointF at = content.markers.at(i).at;
            // The expected points are rounded to four digits, which can put 10.11 off by 0.005, or
            // 4.9e-4 of its value; 5e-4 just covers that.
            QVERIFY2(Near(at.x(), points.at(i).x(), 5e-4) && Near(at.y(), points.at(i).y(), 5e-4),
                     qPrintable(QStringLiteral("ringed at %1 s, %2 A").arg(at.x()).arg(at.y())));
            const auto onLine = SeriesValueAt(content.series.at(i), at.x());
            // No rounded figure is involved here: the ring and the line both come from the window,
            // so they have to agree almost to the last digit of a double.
            QVERIFY(onLine && Near(*onLine, at.y(), 1e-12));
            const auto inOne = SeriesValueAt(content.series.at(i), 1e-3);
            QVERIFY2(inOne && Near(*inOne, inOneMs.at(i), 5e-4),
                     qPrintable(QString::number(inOne.value_or(0))));
        }
        QCOMPARE(content.series.at(0).name, QStringLiteral("能量平衡"));
        QCOMPARE(content.series.at(1).name, QStringLiteral("Onderdonk"));
    }

    // Each line is solid from 1 µs to the layer's adiabatic limit, which stands as the guide,
    // and dotted from there to 10 s: 1.7828 ms and 0.44571 ms by python3, as above.
    void dottedExactlyBeyondTheLimit_data() {
        QTest::addColumn<QString>("layer");
        QTest::addColumn<double>("limit");
        QTest::newRow("outer") << "外层" << 1.7828e-3;
        QTest::newRow("inner") << "内层" << 0.44571e-3;
    }

    void dottedExactlyBeyondTheLimit() {
        QFETCH(QString, layer);
        QFETCH(double, limit);
        ClickOption(control<QRadioButton>(layer));
        const ChartContent& content = chart().content();
        QCOMPARE(content.guides.size(), std::size_t(1));
        const double guide = content.guides.front().x;
        // Covers the rounding of the expected limits to five digits, at most 2.8e-5 of their
        // value.
        QVERIFY(Near(guide, limit, 5e-5));
        for (const ChartSeries& series : content.series) {
            const std::vector<ChartStroke> strokes = StrokesOf(series);
            QCOMPARE(strokes.size(), std::size_t(2));
            QVERIFY(!strokes.front().beyond && strokes.back().beyond);
            QCOMPARE(strokes.front().points.front().x(), 1e-6);
            QCOMPARE(strokes.front().points.back().x(), guide);
            // The dotted stroke starts at the very point where the solid one ends, so the line has
            // no gap at the limit.
            QCOMPARE(strokes.back().points.front(), strokes.front().points.back());
            QCOMPARE(strokes.back().points.back().x(), 10.0);
        }
    }

    // Hovering reads the line under the pointer: near 100 µs, Onderdonk's, whose 10.11 A in
    // 10 ms is 10.11·√(10 ms / t) in t, above the energy balance's.
    void hoverReadsModelTimeAndCurrent() {
        LogChart& shown = chart();
        // 101.1 A is Onderdonk's current at 100 µs: 10.11 · √(10 ms / 0.1 ms). The layout turns
        // seconds and amperes into a position on the widget.
        const QPoint position = shown.layOut().at({1e-4, 101.1}).toPoint();
        QHelpEvent hover(QEvent::ToolTip, position, shown.mapToGlobal(position));
        QApplication::sendEvent(&shown, &hover);
        static const QRegularExpression read(
            QStringLiteral("^Onderdonk\n时间 ([0-9.]+) µs\n熔断电流 ([0-9.]+) A$"));
        const QRegularExpressionMatch match = read.match(QToolTip::text());
        QVERIFY2(match.hasMatch(), qPrintable(QToolTip::text()));
        const double seconds = match.captured(1).toDouble() * 1e-6;
        // Rounding to a whole pixel shifts the time, hence 5 % here. The current is then checked
        // against the time actually read, which allows a far closer tolerance.
        QVERIFY(Near(seconds, 1e-4, 0.05));
        QVERIFY(Near(match.captured(2).toDouble(), 10.11 * std::sqrt(0.01 / seconds), 1e-3));
        // The first marker belongs to the energy balance. On a ring the text describes the
        // computed point, where elsewhere it names the line.
        const QPointF ring = shown.layOut().at(shown.content().markers.front().at);
        QCOMPARE(shown.textAt(ring), QStringLiteral("按能量平衡求出，超出绝热时限\n时间 10.00 ms\n"
                                                    "熔断电流 11.21 A"));
    }

    // An edit greys the chart with the figures and says so first; the next computation
    // draws the lines of the new inputs in colour: twice the width, twice the current.
    void chartFollowsTheInputsAndGreysWithTheFigures() {
        // The colour of the energy balance line, taken while the chart is fresh. Counting its
        // pixels shows whether that line is drawn in colour or greyed.
        const QColor blue = chart().content().series.front().colour;
        QVERIFY(PixelsOf(chart().image(1), blue) > 20);
        enter(QStringLiteral("线宽"), QStringLiteral("0.2mm"));
        QVERIFY(chart().stale());
        QCOMPARE(PixelsOf(chart().image(1), blue), 0);
        QVERIFY(chart().accessibleDescription().startsWith(QStringLiteral("输入已更改")));
        // The stale chart still holds the old point, although the field already says 0.2mm.
        QVERIFY(Near(chart().content().markers.front().at.y(), 11.207, 1e-4));
        QTest::keyClick(control(QStringLiteral("线宽")), Qt::Key_Return);
        QVERIFY(!chart().stale());
        QVERIFY(PixelsOf(chart().image(1), blue) > 20);
        QVERIFY(Near(chart().content().markers.front().at.y(), 2 * 11.206939267679919, 1e-9));
        // A saved picture's caption: what the chart is now drawn for.
        QCOMPARE(control<ChartBox>(QString())->conditions(),
                 QStringLiteral("熔断电流，求熔断电流：线宽 7.87402 mil（0.2 mm），铜厚 1.37795 mil"
                                "（35 µm），时间 10.00 ms，环境温度 25 ℃，外层"));
    }

    // Named and told in words for screen readers: which model is the more conservative at
    // the computed point, and where the limit lies; every control has a name.
    void chartIsReadAloud() {
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&chart());
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("熔断电流-时间曲线"));
        const QString description = read->text(QAccessible::Description);
        QVERIFY2(
            description.contains(QStringLiteral(
                "在 10.00 ms 时，Onderdonk的熔断电流 10.11 A 低于能量平衡的 11.21 A，更保守。")),
            qPrintable(description));
        QVERIFY2(description.contains(QStringLiteral("外层走线的绝热时限 1.783 ms 处有一条竖线")),
                 qPrintable(description));
        // Solving for the time turns the comparison round: at a given current, the model with the
        // shorter time is the more conservative.
        solveWith(QStringLiteral("求时间"), {"1mm", "35um", "", "100A"});
        QVERIFY(chart().accessibleDescription().contains(QStringLiteral(
            "在 100.0 A 下，Onderdonk的熔断时间 10.21 ms 短于能量平衡的 12.56 ms，更保守。")));
        QList<QWidget*> controls;
        for (QWidget* control : window_->findChildren<QWidget*>()) {
            // QAbstractButton takes in the options, check boxes and push buttons alike.
            if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control) ||
                qobject_cast<LogChart*>(control)) {
                controls << control;
            }
        }
        // Without this, a search that found nothing would pass the loop below.
        QVERIFY(controls.size() > 15);
        for (QWidget* control : controls) {
            QVERIFY2(
                !QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty(),
                qPrintable(control->objectName()));
        }
    }

    // With the chart the window keeps within a 1366 × 768 screen, its title bar and a taskbar;
    // 显示曲线 cleared, it is the narrower window it was, and opens so again.
    void hidingTheChartIsRemembered() {
        const QSize withChart = window_->size();
        // 70 pixels of the height are kept for the title bar and taskbar, which leaves the window
        // at most 698.
        QVERIFY2(
            withChart.width() <= 1366 && withChart.height() <= 768 - 70,
            qPrintable(QStringLiteral("%1 × %2").arg(withChart.width()).arg(withChart.height())));
        auto* showChart = control<QCheckBox>(QStringLiteral("showChart"));
        QVERIFY(showChart->isChecked());
        QCOMPARE(showChart->accessibleName(), QStringLiteral("显示曲线"));
        ClickOption(showChart);
        QVERIFY(!control<QGroupBox>(QStringLiteral("chart"))->isVisible());
        // The window may shrink only once pending layout events have run, so this waits for the
        // width instead of reading it at once.
        QTRY_VERIFY(window_->width() < withChart.width() - 300);
        open();
        QVERIFY(!control<QCheckBox>(QStringLiteral("showChart"))->isChecked());
        QVERIFY(!control<QGroupBox>(QStringLiteral("chart"))->isVisible());
        // Turned on again and reopened, so that both states are shown to be remembered and not
        // only the hidden one.
        ClickOption(control<QCheckBox>(QStringLiteral("showChart")));
        QVERIFY(control<QGroupBox>(QStringLiteral("chart"))->isVisible());
        open();
        QVERIFY(control<QGroupBox>(QStringLiteral("chart"))->isVisible());
    }

    void escapeCloses() {
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        // The key is pressed inside a field, which has to let it through to the window. window_
        // still owns the closed window, so its visibility can be asked afterwards.
        QTest::keyClick(control("线宽"), Qt::Key_Escape);
        QVERIFY(!window_->isVisible());
    }
};

int main(int argc, char* argv[]) {
    return RunWindowTest<FusingWindowTest>(argc, argv);
}

#include "FusingWindowTest.moc"
