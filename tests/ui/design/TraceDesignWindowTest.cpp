#include "TraceDesignWindow.h"
#include "PdfText.h"
#include "WindowTesting.h"

#include "chart/ChartBox.h"
#include "chart/LogChart.h"
#include "results/FigureText.h"

#include "NumberText.h"
#include "SignificantText.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>

using namespace tracecurrent;

// The trace design window driven as a user drives it: text typed into its fields, Enter, its
// options and buttons, the keyboard.
class TraceDesignWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TraceDesignWindow> window_;
    QList<Message> told_;

    // By name, which is Chinese for most of this window's controls.
    template <typename Widget = QLineEdit> Widget* control(const QString& name) const {
        return FindControl<Widget>(*window_, name);
    }

    QLineEdit* cell(const char* model, const char* layer) const {
        return control(
            QStringLiteral("%1 %2").arg(QString::fromUtf8(model), QString::fromUtf8(layer)));
    }

    QStringList gridTexts() const {
        QStringList texts;
        for (const char* model : {"主窗口公式", "IPC-2221", "IPC-2152"}) {
            for (const char* layer : {"外层", "内层"}) {
                texts << cell(model, layer)->text();
            }
        }
        return texts;
    }

    // Replaces a field's text by typing, as a user does, and presses Enter. What a plain
    // keyboard cannot type comes from the input method.
    void type(const QString& field, const QString& text) {
        QLineEdit* edit = control(field);
        ReplaceText(*edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    void solveFor(const char* option) { ClickOption(control<QRadioButton>(option)); }

private slots:
    void initTestCase() { SilenceOffscreenLimits(); }

    void init() {
        // Each test starts from a window that remembers nothing.
        QSettings().remove(QStringLiteral("design"));
        window_ = std::make_unique<TraceDesignWindow>();
        told_.clear();
        window_->setMessagePresenter([this](QWidget*, const Message& m) { told_.append(m); });
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void cleanup() { window_.reset(); }

    void isAFixedModelessWindowWithTitle() {
        QCOMPARE(window_->windowTitle(), QStringLiteral("走线计算"));
        QVERIFY(!window_->isModal());
        QCOMPARE(window_->minimumSize(), window_->maximumSize());
    }

    // Opened, the window already answers the default question: how wide for 1 A on 1 oz
    // copper at 10 ℃, by every model on both layers, with IPC-2152's figures below.
    void defaultsShowAFullGrid() {
        for (const QString& text : gridTexts()) {
            QVERIFY2(text.endsWith(QStringLiteral(" mm")), qPrintable(text));
        }
        QVERIFY(control<QRadioButton>("求线宽")->isChecked());
        QVERIFY(control<QRadioButton>("IPC-2152")->isChecked());
        QVERIFY(!control("width")->isEnabled());
        QCOMPARE(control<QGroupBox>("results")->title(), QStringLiteral("结果：线宽（mil / mm）"));
        QCOMPARE(control<QGroupBox>("details")->title(), QStringLiteral("IPC-2152 的导体参数"));
        QCOMPARE(control("外层 导体温度")->text(), QStringLiteral("35.00 ℃"));
        QCOMPARE(control("外层 电阻")->text(), QStringLiteral("—"));
        QVERIFY(told_.isEmpty());
    }

    // 3 A on 1 oz outer copper at 10 ℃, however it is typed: about 47, 54 and 74 mil.
    void typedCurrentGivesTheWidths_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("grid");
        const QStringList at3A{"46.62 mil / 1.184 mm", "117.5 mil / 2.984 mm",
                               "53.82 mil / 1.367 mm", "140.0 mil / 3.556 mm",
                               "73.77 mil / 1.874 mm", "65.23 mil / 1.657 mm"};
        QTest::newRow("3A") << "3A" << at3A;
        QTest::newRow("number alone") << "3" << at3A;
        QTest::newRow("milliamperes") << "3000mA" << at3A;
        QTest::newRow("blanks") << " 3 A " << at3A;
        QTest::newRow("10 A") << "10A"
                              << QStringList{"232.2 mil / 5.897 mm", "585.0 mil / 14.86 mm *",
                                             "283.2 mil / 7.194 mm", "736.8 mil / 18.72 mm *",
                                             "598.7 mil / 15.21 mm", "522.0 mil / 13.26 mm"};
    }

    void typedCurrentGivesTheWidths() {
        QFETCH(QString, typed);
        QFETCH(QStringList, grid);
        type("current", typed);
        QCOMPARE(gridTexts(), grid);
        QVERIFY(told_.isEmpty());
    }

    void fullWidthInputFromAChineseInputMethod() {
        control("current")->setText(QStringLiteral("３Ａ"));
        control("thickness")->setText(QStringLiteral("１ｏｚ"));
        QTest::mouseClick(control<QPushButton>("compute"), Qt::LeftButton);
        QCOMPARE(cell("IPC-2152", "外层")->text(), QStringLiteral("73.77 mil / 1.874 mm"));
    }

    // A width found here, solved back for the current or the rise, gives the question back.
    void solveOptionsGoBothWays() {
        type("current", QStringLiteral("3A"));
        const double width =
            window_->result()->cell(TraceModel::Ipc2152, Layer::Outer).point.widthMils;

        solveFor("求电流");
        QVERIFY(!control("current")->isEnabled());
        QVERIFY(control("width")->isEnabled());
        type("width", QString::fromStdString(FormatNumber(width)));
        QCOMPARE(control<QGroupBox>("results")->title(), QStringLiteral("结果：电流（A）"));
        QCOMPARE(cell("IPC-2152", "外层")->text(), QStringLiteral("3.000 A"));

        solveFor("求温升");
        QVERIFY(control("current")->isEnabled());
        QVERIFY(!control("rise")->isEnabled());
        QCOMPARE(control<QGroupBox>("results")->title(), QStringLiteral("结果：温升（℃）"));
        QCOMPARE(cell("IPC-2152", "外层")->text(), QStringLiteral("10.00 ℃"));
        // Each row's conductor runs at the rise it was solved for.
        ClickOption(control<QRadioButton>("主窗口公式"));
        QCOMPARE(
            control("外层 导体温度")->text(),
            QString::fromStdString(FormatSignificant(
                25 +
                window_->result()->cell(TraceModel::MainWindowFormula, Layer::Outer).point.rise)) +
                QStringLiteral(" ℃"));
        QVERIFY(told_.isEmpty());
    }

    // With a length, the selected row's resistance at its conductor temperature, the drop
    // and the loss; another row selected shows its own.
    void selectedRowShowsItsConductorFigures() {
        control("current")->setText(QStringLiteral("2"));
        solveFor("求温升");
        type("length", QStringLiteral("1in"));
        ClickOption(control<QRadioButton>("IPC-2221"));
        QCOMPARE(control<QGroupBox>("details")->title(), QStringLiteral("IPC-2221 的导体参数"));
        // 10 mil of 1 oz copper carries 2 A at 225.0 A/mm²; 1 inch of it has 49.26 mΩ at
        // 20 ℃, times 1 + 0.00393 × (T − 20) at its temperature T.
        const DesignCell& outer = window_->result()->cell(TraceModel::Ipc2221, Layer::Outer);
        const double resistance = 0.04926 * (1 + 0.00393 * (25 + outer.point.rise - 20));
        QCOMPARE(control("外层 电流密度")->text(), QStringLiteral("225.0 A/mm²"));
        QCOMPARE(control("外层 电阻")->text(),
                 QString::fromStdString(FormatWithPrefix(resistance, "Ω")));
        QCOMPARE(control("外层 压降")->text(),
                 QString::fromStdString(FormatWithPrefix(2 * resistance, "V")));
        QCOMPARE(control("外层 功耗")->text(),
                 QString::fromStdString(FormatWithPrefix(4 * resistance, "W")));
        QVERIFY(control("外层 电阻")->text().endsWith(QStringLiteral("mΩ")));

        const QString ipc2221 = control("内层 电阻")->text();
        ClickOption(control<QRadioButton>("IPC-2152"));
        QVERIFY(control("内层 电阻")->text() != ipc2221);
    }

    void outOfRangeCellsSayWhichLimit() {
        type("current", QStringLiteral("20"));
        QLineEdit* inner = cell("IPC-2221", "内层");
        QVERIFY(inner->text().endsWith(QStringLiteral(" *")));
        QVERIFY2(inner->toolTip().contains(
                     QStringLiteral("超出 IPC-2221 的拟合范围：电流超过 17.5 A；线宽超过 400 mil")),
                 qPrintable(inner->toolTip()));
        QCOMPARE(inner->accessibleDescription(), inner->toolTip());
        QLineEdit* inside = cell("IPC-2152", "外层");
        QVERIFY(!inside->text().endsWith(QStringLiteral(" *")));
        QVERIFY(!inside->toolTip().contains(QStringLiteral("拟合范围")));
        QVERIFY(inner->palette().color(QPalette::Base) != inside->palette().color(QPalette::Base));
    }

    // Worked apart from the program: the widths from the three relations, and their ratios to
    // IPC-2152's (46.62 / 73.77 = 0.6320 ...); at 35 ℃ copper's
    // resistivity is 1.7241e-8 × (1 + 0.00393 × 15) Ω·m, over 50 mm of the trace's section
    // (width × 35 µm), carrying 3 A.
    void copiesInputsResultsFiguresAndRecommendation() {
        type("length", QStringLiteral("50mm"));
        type("current", QStringLiteral("3A"));
        QApplication::clipboard()->clear();
        QTest::mouseClick(control<QPushButton>("copyResults"), Qt::LeftButton);
        const QString expected = QStringLiteral(
            "走线计算\t求线宽\n"
            "输入\t数值\t原文\n"
            "电流 (A)\t3\t3A\n"
            "铜厚 (mil)\t1.37795275590551\t1oz\n"
            "温升 (℃)\t10\t10\n"
            "长度 (mil)\t1968.50393700787\t50mm\n"
            "环境温度 (℃)\t25\t25\n"
            "\n"
            "模型\t外层线宽 (mil)\t外层线宽 (mm)\t内层线宽 (mil)\t内层线宽 (mm)\n"
            "主窗口公式\t46.62\t1.184\t117.5\t2.984\n"
            "IPC-2221\t53.82\t1.367\t140.0\t3.556\n"
            "IPC-2152\t73.77\t1.874\t65.23\t1.657\n"
            "\n"
            "导体参数\t层\t导体温度 (℃)\t电阻 (Ω)\t压降 (V)\t功耗 (W)\t电流密度 (A/mm²)\n"
            "主窗口公式\t外层\t35.00\t0.02202\t0.06607\t0.1982\t72.38\n"
            "主窗口公式\t内层\t35.00\t0.008740\t0.02622\t0.07866\t28.72\n"
            "IPC-2221\t外层\t35.00\t0.01908\t0.05724\t0.1717\t62.70\n"
            "IPC-2221\t内层\t35.00\t0.007334\t0.02200\t0.06601\t24.10\n"
            "IPC-2152\t外层\t35.00\t0.01392\t0.04176\t0.1253\t45.75\n"
            "IPC-2152\t内层\t35.00\t0.01574\t0.04722\t0.1417\t51.73\n"
            "\n"
            "推荐\t模型\t线宽 (mil)\t理由\n"
            "外层\tIPC-2152\t73.77\t现行标准，由实测数据拟合；在拟合范围内。"
            "其他模型：主窗口公式 需宽 0.6320 倍（在范围内）；IPC-2221 需宽 0.7296 "
            "倍（在范围内）。\n"
            "内层\tIPC-2152\t65.23\t现行标准，由实测数据拟合；在拟合范围内。"
            "其他模型：主窗口公式 需宽 1.801 倍（在范围内）；IPC-2221 需宽 2.146 倍（在范围内），"
            "因其内层按外层电流减半，IPC-2152 的实测表明这过于保守。\n");
        QCOMPARE(QApplication::clipboard()->text(), expected);

        // Ctrl+C does the same, wherever the focus is, unless a field has text selected.
        for (QWidget* focus : std::initializer_list<QWidget*>{
                 cell("IPC-2152", "内层"), control<QRadioButton>("IPC-2221"), control("ambient")}) {
            QApplication::clipboard()->clear();
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QApplication::clipboard()->text(), expected);
        }
        control("current")->selectAll();
        QTest::keyClick(control("current"), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("3A"));
    }

    void outOfRangeNotesAreCopiedToo() {
        type("current", QStringLiteral("20"));
        control<QPushButton>("copyResults")->click();
        QVERIFY(QApplication::clipboard()->text().contains(
            QStringLiteral("\n超出拟合范围\tIPC-2221 内层：电流超过 17.5 A；线宽超过 400 mil\n")));
    }

    // A bad input is named with what was not understood; the last results stay.
    void failuresAreToldAndKeepTheResults_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("told");
        QTest::newRow("current text") << "current"
                                      << "abc"
                                      << "电流不是有效的数字：无法识别“abc”。";
        QTest::newRow("zero current") << "current"
                                      << "0mA"
                                      << "电流必须是正数，请输入大于 0 的值。";
        QTest::newRow("thickness unit") << "thickness"
                                        << "1kg"
                                        << "铜厚的单位“kg”无法识别。";
        QTest::newRow("rise unit") << "rise"
                                   << "10F"
                                   << "温升的单位“F”无法识别。";
        QTest::newRow("negative rise") << "rise"
                                       << "-5"
                                       << "温升必须是正数，请输入大于 0 的值。";
        QTest::newRow("length in ounces") << "length"
                                          << "1oz"
                                          << "长度不能用“oz”作单位：盎司只用于铜厚。";
        QTest::newRow("too cold")
            << "ambient"
            << "-300℃"
            << "环境温度必须高于 -234.45 ℃：铜的电阻按线性规律在此温度降到零。";
        QTest::newRow("ambient in kelvin") << "ambient"
                                           << "300K"
                                           << "环境温度的单位“K”无法识别：温度请用摄氏度（℃）";
        QTest::newRow("too small") << "current"
                                   << "1e-400"
                                   << "电流的数值太小，无法计算";
        QTest::newRow("comma") << "current"
                               << "1,5"
                               << "电流不是有效的数字：无法识别“1,5”。小数点请用“.”";
        QTest::newRow("full-width unit quoted as typed") << "current"
                                                         << "３ｋＡ"
                                                         << "电流的单位“ｋＡ”无法识别。";
        QTest::newRow("ambient missing") << "ambient"
                                         << ""
                                         << "环境温度不是有效的数字：没有填写数值。";
    }

    void failuresAreToldAndKeepTheResults() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, told);
        type("current", QStringLiteral("3A"));
        const QStringList before = gridTexts();
        const QString details = control("外层 电流密度")->text();
        type(field, typed);
        QCOMPARE(told_.size(), 1);
        QCOMPARE(told_.first().title, QStringLiteral("无法计算"));
        QCOMPARE(told_.first().icon, QMessageBox::Warning);
        QVERIFY2(told_.first().text.startsWith(told), qPrintable(told_.first().text));
        QCOMPARE(gridTexts(), before);
        QCOMPARE(control("外层 电流密度")->text(), details);
    }

    // Degrees however they are written, a rise also in kelvin, lengths also in cm and m.
    void spellingsOfRiseAmbientAndLength_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value"); // ℃, or mil for the length
        QTest::newRow("摄氏度") << "rise"
                                << "20摄氏度" << 20.0;
        QTest::newRow("kelvin") << "rise"
                                << "20K" << 20.0;
        QTest::newRow("C") << "rise"
                           << "20C" << 20.0;
        QTest::newRow("degree, blank, C") << "rise"
                                          << "20 ° C" << 20.0;
        QTest::newRow("ring above") << "rise"
                                    << "10˚C" << 10.0;
        QTest::newRow("ordinal, blank") << "rise"
                                        << "10º C" << 10.0;
        QTest::newRow("ambient C") << "ambient"
                                   << "40C" << 40.0;
        QTest::newRow("ambient 摄氏度") << "ambient"
                                        << "40 摄氏度" << 40.0;
        QTest::newRow("centimetres") << "length"
                                     << "5cm" << 50 / 0.0254;
        QTest::newRow("metre") << "length"
                               << "1m" << 1000 / 0.0254;
    }

    void spellingsOfRiseAmbientAndLength() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(double, value);
        type(field, typed);
        QVERIFY2(told_.isEmpty(), told_.isEmpty() ? "" : qPrintable(told_.first().text));
        const DesignInputs& inputs = window_->result()->inputs;
        const double read = field == QLatin1String("rise")      ? inputs.given.rise
                            : field == QLatin1String("ambient") ? inputs.ambient
                                                                : *inputs.lengthMils;
        QVERIFY(qFuzzyCompare(read, value));
    }

    // Every figure shown goes grey, with a tooltip saying so, as soon as an input changes or
    // a computation fails, and stays so until the next computation succeeds.
    void everyFigureGoesStaleUntilComputedAgain_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("typed");
        QTest::newRow("current") << "current"
                                 << "20";
        QTest::newRow("thickness") << "thickness"
                                   << "2oz";
        QTest::newRow("rise") << "rise"
                              << "20";
        QTest::newRow("length") << "length"
                                << "2in";
        QTest::newRow("ambient") << "ambient"
                                 << "40";
        QTest::newRow("board") << "planeDistance"
                               << "0.3mm";
        QTest::newRow("failed change of what is solved for") << "solve"
                                                             << "";
    }

    void everyFigureGoesStaleUntilComputedAgain() {
        QFETCH(QString, change);
        QFETCH(QString, typed);
        type("length", QStringLiteral("1in"));
        type("planeDistance", QStringLiteral("0.2mm"));
        QList<QLineEdit*> figures;
        for (QLineEdit* field : window_->findChildren<QLineEdit*>()) {
            if (field->isReadOnly()) {
                QVERIFY2(field->isVisible(), qPrintable(field->objectName()));
                figures << field;
            }
        }
        // The grid with the corrected row, the conductor figures and the board's factors.
        QCOMPARE(figures.size(), 4 * 2 + 2 * 5 + 4);
        auto* recommendation = control<QLabel>("推荐");
        const auto allStale = [&](bool stale) {
            for (QLineEdit* figure : figures) {
                const bool grey = figure->palette().color(QPalette::Active, QPalette::Text) ==
                                  figure->palette().color(QPalette::Disabled, QPalette::Text);
                if (grey != stale ||
                    figure->toolTip().startsWith(QStringLiteral("输入已更改")) != stale) {
                    return false;
                }
            }
            const QPalette palette = recommendation->palette();
            return (palette.color(QPalette::Active, QPalette::WindowText) ==
                    palette.color(QPalette::Disabled, QPalette::WindowText)) == stale &&
                   recommendation->toolTip().startsWith(QStringLiteral("输入已更改")) == stale;
        };
        QVERIFY(allStale(false));

        if (change == QLatin1String("solve")) {
            control("thickness")->setText(QStringLiteral("abc"));
            solveFor("求电流");
            QCOMPARE(told_.size(), 1);
            QVERIFY(control<QRadioButton>("求电流")->isChecked());
            control("thickness")->setText(QStringLiteral("1oz"));
        } else {
            control(change)->selectAll();
            QTest::keyClicks(control(change), typed); // no Enter
        }
        QVERIFY(window_->isStale());
        QVERIFY(allStale(true));

        QTest::mouseClick(control<QPushButton>("compute"), Qt::LeftButton);
        QVERIFY(!window_->isStale());
        QVERIFY(allStale(false));
    }

    // The field of what is solved for shows nothing that could pass for the answer, and gets
    // back what was typed in it once it is an input again.
    void solvedFieldIsBlankAndKeepsItsText() {
        QCOMPARE(control("width")->text(), QString());
        solveFor("求电流");
        QCOMPARE(control("width")->text(), QStringLiteral("10"));
        QCOMPARE(control("current")->text(), QString());
        solveFor("求线宽");
        QCOMPARE(control("current")->text(), QStringLiteral("1"));
    }

    // IPC-2152 on both layers, always: inside its fitted range said to be so, beyond it
    // flagged as an extrapolation with the limit it passes, never swapped for another model.
    // At 32 A and 100 ℃ outer, IPC-2152's (215.3 · 32² / (100 · T))^(1/1.15) = 611.2 mil lies
    // past its 30 A. Each layer's line gives the other models as ratios.
    void recommendationIsIpc2152WithTheSpread_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("rise");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QString>("outerRange");
        QTest::newRow("in range") << "3A"
                                  << "10"
                                  << "外层：73.77 mil / 1.874 mm，内层：65.23 mil / 1.657 mm，"
                                     "均按 IPC-2152"
                                  << "外层：在拟合范围内。";
        QTest::newRow("beyond its current") << "32"
                                            << "100"
                                            << "外层：611.2 mil / 15.52 mm，内层："
                                            << "外层：超出拟合范围（电流超过 30 A），为外推，"
                                               "仅供参考。";
    }

    void recommendationIsIpc2152WithTheSpread() {
        QFETCH(QString, current);
        QFETCH(QString, rise);
        QFETCH(QString, answers);
        QFETCH(QString, outerRange);
        control("rise")->setText(rise);
        type("current", current);
        auto* recommendation = control<QLabel>("推荐");
        const QStringList lines = recommendation->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines[0].startsWith(answers), qPrintable(lines[0]));
        QVERIFY(lines[0].endsWith(QStringLiteral("均按 IPC-2152（现行标准，由实测数据拟合）。")));
        QVERIFY2(lines[1].startsWith(outerRange) &&
                     lines[1].contains(QStringLiteral("其他模型：主窗口公式 需宽 ")),
                 qPrintable(lines[1]));
        // Inside, IPC-2221 halves the outer current and asks for 2.146 times the width at 3 A.
        QVERIFY2(lines[2].startsWith(QStringLiteral("内层：")) &&
                     lines[2].contains(QStringLiteral("，因其内层按外层电流减半")),
                 qPrintable(lines[2]));
        // A screen reader reads what is shown.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(recommendation);
        QCOMPARE(accessible->text(QAccessible::Description), recommendation->text());
        QVERIFY(control<QToolButton>("modelsExplained")
                    ->toolTip()
                    .contains(QStringLiteral("内层走线可能比外层更凉")));
    }

    // IPC-2152 corrected for the board, in each direction: a fourth row below the uncorrected
    // one and each factor below the grid. Worked apart from the program: 1 oz = 1.3779527559
    // mil; M_b = 24.929779905·B^−0.75501997929, M_p = 0.0031298662911·d + 0.40450883823 (at
    // most 1), M_k = 1.1958174134 − 1.4210148167·k/1.730735. A 1.6 mm board, a plane 0.2 mm
    // away and 0.2 W/(m·K) give M = 1.0919968 · 0.4291535 · 1.0316080 = 0.4834468; the widths
    // are the uncorrected ones (598.7228 and 521.9522 mil at 10 A, outer (215.3·I²/(ΔT·T))
    // ^(1/1.15), inner (200·I^1.9·T^−1.52/ΔT)^(1/1.1)) times M. A 62 mil board, a plane
    // 20 mil away and 0.2 W/(m·K) give M = 0.5325461; a current or rise is the uncorrected
    // one at 100 / M mil. A 3 mm board is beyond the chart: M_b(118.1 mil) = 0.6794.
    void boardConditionsCorrectIpc2152_data() {
        QTest::addColumn<QString>("solve");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("board");
        QTest::addColumn<QStringList>("corrected"); // outer, inner
        QTest::addColumn<QStringList>("factors");
        const QStringList board{"1.6mm", "0.2mm", "0.2"};
        const QStringList factors{"板厚 1.6 mm：×1.092", "铜平面 0.2 mm：×0.4292",
                                  "导热 0.2 W/(m·K)：×1.032", "合计 ×0.4834"};
        const QStringList thinBoard{"62", "20mil", "0.2 W/(m·K)"};
        const QStringList thinFactors{"板厚 1.575 mm：×1.105", "铜平面 0.508 mm：×0.4671",
                                      "导热 0.2 W/(m·K)：×1.032", "合计 ×0.5325"};
        QTest::newRow("width for 10 A")
            << "求线宽"
            << "10A" << board << QStringList{"289.5 mil / 7.352 mm", "252.3 mil / 6.409 mm"}
            << factors;
        QTest::newRow("width for 3 A")
            << "求线宽"
            << "3" << board << QStringList{"35.66 mil / 0.9058 mm", "31.54 mil / 0.8010 mm"}
            << factors;
        QTest::newRow("no plane") << "求线宽"
                                  << "10A" << QStringList{"1.6mm", "", "0.2"}
                                  << QStringList{"674.5 mil / 17.13 mm", "588.0 mil / 14.93 mm"}
                                  << QStringList{"板厚 1.6 mm：×1.092", "铜平面 无：×1.000",
                                                 "导热 0.2 W/(m·K)：×1.032", "合计 ×1.127"};
        QTest::newRow("current for 100 mil")
            << "求电流"
            << "" << thinBoard << QStringList{"5.134 A", "5.533 A"} << thinFactors;
        QTest::newRow("rise at 5 A")
            << "求温升"
            << "5" << thinBoard << QStringList{"9.486 ℃", "8.250 ℃"} << thinFactors;
    }

    void boardConditionsCorrectIpc2152() {
        QFETCH(QString, solve);
        QFETCH(QString, current);
        QFETCH(QStringList, board);
        QFETCH(QStringList, corrected);
        QFETCH(QStringList, factors);
        solveFor(qPrintable(solve));
        control("width")->setText(QStringLiteral("100"));
        control("current")->setText(current);
        control<QPushButton>("compute")->click();
        QApplication::processEvents(); // the layout settles the window's size
        const QSize plainSize = window_->size();
        // A recommendation that wraps to another line grows the window rather than being cut.
        auto* shownWhole = control<QLabel>("推荐");
        QCOMPARE(shownWhole->height(), shownWhole->heightForWidth(shownWhole->width()));
        control("boardThickness")->setText(board[0]);
        control("planeDistance")->setText(board[1]);
        type("conductivity", board[2]);
        QVERIFY(told_.isEmpty());
        QVERIFY(!window_->isStale());
        QCOMPARE((QStringList{cell("IPC-2152 板况修正", "外层")->text(),
                              cell("IPC-2152 板况修正", "内层")->text()}),
                 corrected);
        QVERIFY(control<QRadioButton>("IPC-2152 板况修正")->isVisible());
        const QStringList shownFactors{
            control("板厚修正系数")->text(), control("铜平面修正系数")->text(),
            control("导热修正系数")->text(), control("板况修正合计")->text()};
        QCOMPARE(shownFactors, factors);
        QVERIFY(control<QLabel>("boardBase")->isVisible());
        QVERIFY(control<QLabel>("boardBase")->text().contains(QStringLiteral("70.8 mil")));
        QApplication::processEvents();
        QVERIFY(window_->height() > plainSize.height());
        // The recommendation is the corrected row's.
        const QString recommendation = control<QLabel>("推荐")->text();
        QVERIFY2(recommendation.startsWith(QStringLiteral("外层：") + corrected[0] +
                                           QStringLiteral("，内层：") + corrected[1] +
                                           QStringLiteral("，均按 IPC-2152 板况修正（")),
                 qPrintable(recommendation));
        // Its conductor figures are the corrected trace's.
        QVERIFY(control<QRadioButton>("IPC-2152 板况修正")->isChecked());
        QCOMPARE(control<QGroupBox>("details")->title(),
                 QStringLiteral("IPC-2152 板况修正（推荐）的导体参数"));

        // Cleared, the conditions leave exactly the window a design without them shows.
        for (const char* field : {"boardThickness", "planeDistance"}) {
            control(field)->clear();
        }
        type("conductivity", QString());
        QVERIFY(!control<QRadioButton>("IPC-2152 板况修正")->isVisible());
        QVERIFY(!control<QWidget>("boardFactors")->isVisible());
        QVERIFY(control<QRadioButton>("IPC-2152")->isChecked());
        QCOMPARE(control<QGroupBox>("details")->title(), QStringLiteral("IPC-2152 的导体参数"));
        const QStringList grid = gridTexts();
        const QString plainRecommendation = control<QLabel>("推荐")->text();
        QVERIFY(plainRecommendation.contains(QStringLiteral("均按 IPC-2152（")));
        window_ = std::make_unique<TraceDesignWindow>();
        window_->show();
        QApplication::processEvents();
        QCOMPARE(gridTexts(), grid);
        QCOMPARE(control<QLabel>("推荐")->text(), plainRecommendation);
        QCOMPARE(window_->size(), plainSize);
    }

    // A factor whose condition lies beyond its chart is flagged with the range, and a
    // conductivity the material chart cannot reach is refused, keeping the results.
    void boardConditionsBeyondTheCharts() {
        control("boardThickness")->setText(QStringLiteral("3mm"));
        type("current", QStringLiteral("3"));
        QLineEdit* thickness = control("板厚修正系数");
        QCOMPARE(thickness->text(), QStringLiteral("板厚 3 mm：×0.6794 *"));
        QVERIFY2(thickness->toolTip().contains(QStringLiteral("图表范围 0.72–2.36 mm")) &&
                     thickness->toolTip().contains(QStringLiteral("外推")),
                 qPrintable(thickness->toolTip()));
        QVERIFY(!control("铜平面修正系数")->text().endsWith(QStringLiteral("*")));
        const QStringList before = gridTexts();
        type("conductivity", QStringLiteral("2 W/mK"));
        QCOMPARE(told_.size(), 1);
        QVERIFY2(told_.first().text.contains(QStringLiteral("金属基板")),
                 qPrintable(told_.first().text));
        QVERIFY(window_->isStale());
        QCOMPARE(gridTexts(), before);
        type("conductivity", QStringLiteral("abc"));
        QCOMPARE(told_.size(), 2);
        QVERIFY2(told_.last().text.startsWith(QStringLiteral("板材导热系数")),
                 qPrintable(told_.last().text));
    }

    // A plane 0.1 mm below, the usual prepreg of a 4-layer board, is nearer than the plane
    // chart's 0.144 mm: what rests on its extrapolated factor says so, the corrected cells, the
    // recommendation and its rings, though IPC-2152's own range holds (20 A on 2 oz at 10 ℃).
    void extrapolatedFactorMarksWhatRestsOnIt() {
        control("thickness")->setText(QStringLiteral("2oz"));
        control("boardThickness")->setText(QStringLiteral("1.6mm"));
        control("planeDistance")->setText(QStringLiteral("0.1mm"));
        control("conductivity")->setText(QStringLiteral("0.3"));
        type("current", QStringLiteral("20"));
        QCOMPARE(control("铜平面修正系数")->text(), QStringLiteral("铜平面 0.1 mm：×0.4168 *"));
        const QString beyond =
            QStringLiteral("修正系数为外推：铜平面 0.1 mm 超出图表范围 0.144–2.4 mm");
        for (const char* layer : {"外层", "内层"}) {
            QLineEdit* corrected = cell("IPC-2152 板况修正", layer);
            QVERIFY2(corrected->text().endsWith(QStringLiteral(" *")),
                     qPrintable(corrected->text()));
            QVERIFY2(corrected->toolTip().contains(beyond), qPrintable(corrected->toolTip()));
            QVERIFY(!cell("IPC-2152", layer)->text().endsWith(QStringLiteral(" *")));
        }
        // The line names the factor after the answers; a copied row gives its condition and
        // chart too.
        const QStringList lines = control<QLabel>("推荐")->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3);
        QVERIFY2(
            lines[0].endsWith(QStringLiteral("（现行标准，由实测数据拟合）。铜平面修正为外推。")),
            qPrintable(lines[0]));
        control<QPushButton>("copyResults")->click();
        QVERIFY(QApplication::clipboard()->text().contains(
            QStringLiteral(
                "\n外层\tIPC-2152 板况修正\t472.8\t现行标准，由实测数据拟合；在拟合范围内，但") +
            beyond + QStringLiteral("，仅供参考。")));
        // Fitted to the screen of a 1366 × 768 laptop under a title bar, as without the factor.
        QApplication::processEvents();
        QVERIFY2(window_->height() <= 738, qPrintable(QString::number(window_->height())));
        for (const ChartMarker& marker : chart().content().markers) {
            QVERIFY2(marker.caution && marker.label.endsWith(QStringLiteral("，修正系数为外推")),
                     qPrintable(marker.label));
        }
        // Within the chart, nothing is marked.
        type("planeDistance", QStringLiteral("0.2mm"));
        QVERIFY(!cell("IPC-2152 板况修正", "外层")->text().endsWith(QStringLiteral(" *")));
        QVERIFY(control<QLabel>("推荐")->text().contains(QStringLiteral("：在拟合范围内。")));
    }

    // A plane farther from the trace than the board is thick is no board: refused, naming both.
    void planeBeyondTheBoardIsRefused() {
        type("current", QStringLiteral("3"));
        const QStringList before = gridTexts();
        control("boardThickness")->setText(QStringLiteral("1.6mm"));
        type("planeDistance", QStringLiteral("5mm"));
        QCOMPARE(told_.size(), 1);
        QCOMPARE(told_.first().text,
                 QStringLiteral("到铜平面距离“5mm”大于板厚“1.6mm”：铜平面在板内，到走线的距离"
                                "不会超过板厚。请检查这两项。"));
        QVERIFY(window_->isStale());
        QCOMPARE(gridTexts(), before);
    }

    // With the board given, the conductor figures are those of the width recommended: a
    // selection on IPC-2152 moves to its corrected row, and the caption says which row the
    // figures are of. Worked apart from the program: 3 A on 1 oz at 20 ℃ outside asks for
    // 40.37 mil on the base board; a 1.6 mm board, a plane 0.2 mm away and 0.3 W/(m·K) give
    // M = 0.4450 and 17.97 mil, whose 100 mm at 45 ℃ have 1.7241e-8 × (1 + 0.00393 × 25) Ω·m
    // over 17.97 × 1.378 mil²: 118.6 mΩ, 355.7 mV at 3 A and 187.8 A/mm² (52.75 mΩ,
    // 158.3 mV and 83.58 A/mm² at 40.37 mil). A row chosen otherwise stays chosen.
    void conductorFiguresFollowTheRecommendation() {
        control("rise")->setText(QStringLiteral("20"));
        control("length")->setText(QStringLiteral("100mm"));
        type("current", QStringLiteral("3"));
        const auto figures = [this] {
            return QStringList{control("外层 电阻")->text(), control("外层 压降")->text(),
                               control("外层 电流密度")->text()};
        };
        QCOMPARE(figures(), (QStringList{"52.75 mΩ", "158.3 mV", "83.58 A/mm²"}));
        control("boardThickness")->setText(QStringLiteral("1.6mm"));
        control("planeDistance")->setText(QStringLiteral("0.2mm"));
        type("conductivity", QStringLiteral("0.3"));
        QCOMPARE(cell("IPC-2152 板况修正", "外层")->text(),
                 QStringLiteral("17.97 mil / 0.4563 mm"));
        QVERIFY(control<QRadioButton>("IPC-2152 板况修正")->isChecked());
        QCOMPARE(control<QGroupBox>("details")->title(),
                 QStringLiteral("IPC-2152 板况修正（推荐）的导体参数"));
        QCOMPARE(figures(), (QStringList{"118.6 mΩ", "355.7 mV", "187.8 A/mm²"}));
        // The chart rings and names the corrected answer; the base board's, though wider, is
        // no answer for this board and is not called the most conservative.
        const QString summary = chart().accessibleDescription();
        QVERIFY2(
            summary.contains(QStringLiteral("外层推荐 IPC-2152 板况修正（17.97 mil / 0.4563 mm，"
                                            "圈出的点）")) &&
                summary.contains(QStringLiteral("未修正的 IPC-2152 按基准板，不作比较。")) &&
                !summary.contains(QStringLiteral("最保守的是 IPC-2152（")),
            qPrintable(summary));

        ClickOption(control<QRadioButton>("IPC-2152"));
        QCOMPARE(control<QGroupBox>("details")->title(),
                 QStringLiteral("IPC-2152（未按板况修正）的导体参数"));
        QCOMPARE(figures(), (QStringList{"52.75 mΩ", "158.3 mV", "83.58 A/mm²"}));
        type("current", QStringLiteral("3"));
        QVERIFY(control<QRadioButton>("IPC-2152")->isChecked());
    }

    // A saved chart carries the conditions it was drawn for: under the picture and as its
    // description.
    void savedChartSaysItsConditions() {
        control("boardThickness")->setText(QStringLiteral("1.6mm"));
        control("planeDistance")->setText(QStringLiteral("0.2mm"));
        type("current", QStringLiteral("3"));
        const QString conditions = QStringLiteral(
            "走线计算，求线宽：电流 3 A，铜厚 1.37795 mil（1 oz），温升 10 ℃，环境温度 25 ℃；"
            "板厚 1.6 mm，到铜平面距离 0.2 mm");
        auto* box = window_->findChild<ChartBox*>();
        QCOMPARE(box->conditions(), conditions);
        const QTemporaryDir folder;
        box->setSaveNameAsker([&folder](QWidget*, const QString& suggested) {
            return folder.filePath(QFileInfo(suggested).fileName());
        });
        box->saveImage();
        const QImage saved(folder.filePath(QStringLiteral("电流-线宽曲线.png")));
        QCOMPARE(saved.text(QLatin1String(kConditionsKey)), conditions);
        QVERIFY(saved.height() > chart().height() * 2);
        solveFor("求温升");
        QVERIFY2(box->conditions().startsWith(QStringLiteral("走线计算，求温升：电流 3 A，铜厚 "
                                                             "1.37795 mil（1 oz），线宽 10 mil，")),
                 qPrintable(box->conditions()));
    }

    // The copy gives the conditions among the inputs, the corrected row, its conductor figures,
    // the factors with their ranges, and the recommendation from the corrected row.
    void boardCorrectionIsCopied() {
        control("boardThickness")->setText(QStringLiteral("1.6mm"));
        control("planeDistance")->setText(QStringLiteral("0.2mm"));
        type("current", QStringLiteral("10A"));
        control<QPushButton>("copyResults")->click();
        const QString copied = QApplication::clipboard()->text();
        for (const QString& line :
             {QStringLiteral("\n板厚 (mil)\t62.99"),
              QStringLiteral("\t1.6mm\n到铜平面距离 (mil)\t7.87"),
              QStringLiteral("\nIPC-2152 板况修正\t"),
              QStringLiteral("\nIPC-2152 板况修正\t外层\t"),
              QStringLiteral("\n板况修正\t系数\t图表范围\t说明\n板厚\t1.092\t0.72–2.36 mm\t\n"),
              QStringLiteral("\n板材导热系数\t1.000\t0.18–0.34 W/(m·K)\t未填，按基准板\n"),
              QStringLiteral("\n外层\tIPC-2152 板况修正\t")}) {
            QVERIFY2(copied.contains(line), qPrintable(line + QStringLiteral("\nin\n") + copied));
        }
        QVERIFY(!copied.contains(QStringLiteral("板材导热系数 (W/(m·K))")));
    }

    // The one chart, whose name follows what it draws.
    LogChart& chart() const { return *control<LogChart>(QStringLiteral("designChart")); }

    // The recommended answers are ringed on their own lines, on both layers, and the selected
    // row's too where it is another, in each direction: a figure of the grid lies on its line.
    // Solving for the rise, the lines are each model's rise against the current, through the
    // answer.
    void chartMarksTheAnswersOnTheirLines_data() {
        QTest::addColumn<QString>("solve");
        QTest::addColumn<QString>("name");
        QTest::newRow("width") << "求线宽"
                               << "电流-线宽曲线";
        QTest::newRow("current") << "求电流"
                                 << "电流-线宽曲线";
        QTest::newRow("rise") << "求温升"
                              << "温升-电流曲线";
    }

    void chartMarksTheAnswersOnTheirLines() {
        QFETCH(QString, solve);
        QFETCH(QString, name);
        control("planeDistance")->setText(QStringLiteral("0.2mm"));
        control("width")->setText(QStringLiteral("100"));
        solveFor(qPrintable(solve));
        control<QPushButton>("compute")->click();
        QCOMPARE(control<QGroupBox>("chart")->title(), name);
        QCOMPARE(chart().accessibleName(), name);
        const bool riseAgainstCurrent = solve == QStringLiteral("求温升");
        QCOMPARE(chart().content().x.name,
                 riseAgainstCurrent ? QStringLiteral("电流") : QStringLiteral("线宽"));
        QCOMPARE(chart().content().y.name,
                 riseAgainstCurrent ? QStringLiteral("温升") : QStringLiteral("电流"));
        const QString recommended = QStringLiteral("IPC-2152 板况修正");
        for (const char* row : {"主窗口公式", "IPC-2221", "IPC-2152", "IPC-2152 板况修正"}) {
            ClickOption(control<QRadioButton>(row));
            const ChartContent& content = chart().content();
            QCOMPARE(content.series.size(), std::size_t(8));
            QCOMPARE(content.markers.size(),
                     std::size_t(QString::fromUtf8(row) == recommended ? 2 : 4));
            QStringList ringed;
            for (const ChartMarker& marker : content.markers) {
                QString name = marker.label.section(QStringLiteral("求出的点"), 0, 0);
                const bool isRecommended = name.startsWith(QStringLiteral("推荐："));
                name.remove(QStringLiteral("推荐："));
                ringed << name.section(QLatin1Char(' '), 0, -2);
                QCOMPARE(isRecommended, name.startsWith(recommended + QLatin1Char(' ')));
                const auto series =
                    std::find_if(content.series.begin(), content.series.end(),
                                 [&](const ChartSeries& line) { return line.name == name; });
                QVERIFY2(series != content.series.end(), qPrintable(name));
                QVERIFY(std::find(series->points.begin(), series->points.end(), marker.at) !=
                        series->points.end());
                // The ring is the cell's figure: its width in mil, its current or its rise as
                // shown, at the width or current given.
                const QString shown = cell(qPrintable(name.section(QLatin1Char(' '), 0, -2)),
                                           qPrintable(name.section(QLatin1Char(' '), -1)))
                                          ->text();
                const TracePoint& given = window_->result()->inputs.given;
                const QString expected = solve == QStringLiteral("求线宽")
                                             ? Significant(marker.at.x()) + QStringLiteral(" mil")
                                         : riseAgainstCurrent
                                             ? Significant(marker.at.y()) + QStringLiteral(" ℃")
                                             : Significant(marker.at.y()) + QStringLiteral(" A");
                QVERIFY2(shown.startsWith(expected), qPrintable(shown + " / " + expected));
                if (solve != QStringLiteral("求线宽")) {
                    QCOMPARE(marker.at.x(), riseAgainstCurrent ? given.current : given.widthMils);
                }
            }
            QVERIFY2(ringed.contains(QString::fromUtf8(row)), qPrintable(ringed.join(',')));
        }
    }

    // 20 A on 1 oz at 100 ℃: each line is dotted from where its current passes its model's
    // range, worked apart from the program: IPC-2221 inside at 17.5 A, (17.5 / (0.024 ·
    // 100^0.44))^(1/0.725) / 1.3779527559 = 394.2 mil; IPC-2152 outside at 30 A, (215.3 · 30² /
    // (100 · 1.3779527559))^(1/1.15) = 546.3 mil. Stale figures grey the chart too, and its
    // description names the most conservative model on each layer.
    void chartFollowsTheFigures() {
        control("rise")->setText(QStringLiteral("100"));
        type("current", QStringLiteral("20A"));
        const auto validTo = [this](const QString& name) {
            for (const ChartSeries& line : chart().content().series) {
                if (line.name == name) {
                    return line.validTo;
                }
            }
            return 0.0;
        };
        QCOMPARE(Significant(validTo(QStringLiteral("IPC-2221 内层"))), QStringLiteral("394.2"));
        QCOMPARE(Significant(validTo(QStringLiteral("IPC-2152 外层"))), QStringLiteral("546.3"));
        QVERIFY(!chart().stale());
        const QString summary = chart().accessibleDescription();
        QVERIFY2(
            summary.contains(QStringLiteral("外层推荐 IPC-2152（269.9 mil / 6.855 mm，圈出的点），"
                                            "也是最保守的")),
            qPrintable(summary));
        QVERIFY2(summary.contains(QStringLiteral("IPC-2221 内层在 394.2 mil 以上超出拟合范围")),
                 qPrintable(summary));
        control("current")->setText(QStringLiteral("25A"));
        QVERIFY(chart().stale());
        QVERIFY(chart().accessibleDescription().startsWith(QStringLiteral("输入已更改")));
        QTest::keyClick(control("current"), Qt::Key_Return);
        QVERIFY(!chart().stale());
    }

    // With the chart and the board's row shown the window fits a 1366 × 768 screen under a
    // title bar; 显示曲线 hides the chart for a narrower window, and is remembered.
    void chartCanBeHiddenAndTheWindowFits() {
        type("planeDistance", QStringLiteral("0.2mm"));
        QApplication::processEvents();
        QVERIFY2(
            window_->width() <= 1366 && window_->height() <= 738,
            qPrintable(QStringLiteral("%1 × %2").arg(window_->width()).arg(window_->height())));
        const int wide = window_->width();
        ClickOption(control<QCheckBox>("showChart"));
        QApplication::processEvents();
        QVERIFY(!chart().isVisible());
        QVERIFY(window_->width() < wide);
        window_ = std::make_unique<TraceDesignWindow>();
        window_->show();
        QVERIFY(!control<QCheckBox>("showChart")->isChecked());
        QVERIFY(!chart().isVisible());
    }

    // Copper melts at 1084 ℃: 5 A in 10 mil of 1 oz inner copper heats it past that by
    // IPC-2221, so its temperature cell says so instead of showing a temperature, and the copy
    // too.
    void meltingIsSaidAsMelting() {
        type("width", QStringLiteral("10"));
        solveFor("求温升");
        type("current", QStringLiteral("5"));
        ClickOption(control<QRadioButton>("IPC-2221"));
        QLineEdit* inner = control("内层 导体温度");
        QCOMPARE(inner->text(), QStringLiteral("熔化 *"));
        QVERIFY2(inner->toolTip().contains(QStringLiteral("熔断电流")),
                 qPrintable(inner->toolTip()));
        QVERIFY(!control("外层 导体温度")->text().startsWith(QStringLiteral("熔化")));
        control<QPushButton>("copyResults")->click();
        QVERIFY(
            QApplication::clipboard()->text().contains(QStringLiteral("\nIPC-2221\t内层\t熔化\t")));
    }

    // A copy made after an edit, before computing again, says its figures are stale.
    void staleCopyIsLabelled() {
        control("current")->setText(QStringLiteral("2"));
        control<QPushButton>("copyResults")->click();
        const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(
            lines.first(),
            QStringLiteral("注意：输入已更改，以下结果是按更改前的输入算出的，尚未重新计算。"));
        QCOMPARE(lines.at(1), QStringLiteral("走线计算\t求线宽"));
        QTest::keyClick(control("current"), Qt::Key_Return);
        control<QPushButton>("copyResults")->click();
        QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("走线计算\t求线宽\n")));
    }

    // The inner-layer IPC-2152 answer between fitted weights, and the weights it lies between.
    void innerIpc2152BetweenFittedWeights() {
        solveFor("求电流");
        control("rise")->setText(QStringLiteral("20"));
        control("width")->setText(QStringLiteral("40"));
        type("thickness", QStringLiteral("0.75oz"));
        QLineEdit* inner = cell("IPC-2152", "内层");
        QCOMPARE(inner->text(), QStringLiteral("2.826 A"));
        QVERIFY2(inner->toolTip().contains(QStringLiteral("由 0.5 oz 与 1 oz 的拟合")),
                 qPrintable(inner->toolTip()));
        type("thickness", QStringLiteral("1oz"));
        QVERIFY(cell("IPC-2152", "内层")->toolTip().contains(QStringLiteral("按 1 oz 的拟合")));
    }

    // Above 130 ℃ the board, not the copper, is what gives out: computed, but flagged.
    void conductorAboveTheBoardLimitIsFlagged() {
        type("rise", QStringLiteral("150"));
        QLineEdit* temperature = control("外层 导体温度");
        QCOMPARE(temperature->text(), QStringLiteral("175.0 ℃ *"));
        QVERIFY(temperature->toolTip().contains(QStringLiteral("130 ℃")));
        type("rise", QStringLiteral("105"));
        QCOMPARE(control("外层 导体温度")->text(), QStringLiteral("130.0 ℃"));
    }

    void arrowKeysChooseWhatToSolveFor() {
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        control<QRadioButton>("求线宽")->setFocus();
        QTest::keyClick(control<QRadioButton>("求线宽"), Qt::Key_Right);
        QVERIFY(control<QRadioButton>("求电流")->isChecked());
        QCOMPARE(control<QGroupBox>("results")->title(), QStringLiteral("结果：电流（A）"));
    }

    void escapeClosesAndTheInputsStay() {
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        control("current")->setText(QStringLiteral("7"));
        QTest::keyClick(control("current"), Qt::Key_Escape);
        QVERIFY(!window_->isVisible());
        window_->show();
        QCOMPARE(control("current")->text(), QStringLiteral("7"));
    }

    // A window opened later shows what was typed, solved for and selected before. A stored
    // text that does not read, or that keeps the others from computing, gives way to its
    // default alone, the note line says which and what it held, and no box opens.
    void remembersItsInputs_data() {
        QTest::addColumn<QString>("storedCurrent");
        QTest::addColumn<QString>("storedAmbient");
        QTest::addColumn<QString>("shownCurrent");
        QTest::addColumn<QString>("shownAmbient");
        QTest::addColumn<QString>("note");
        QTest::newRow("read back") << "5A"
                                   << "40"
                                   << "5A"
                                   << "40"
                                   << "";
        QTest::newRow("unreadable") << "abc"
                                    << "40"
                                    << "1"
                                    << "40"
                                    << "上次的电流“abc”无法使用，已恢复为默认值“1”。";
        QTest::newRow("no longer computes") << "5A"
                                            << "-300"
                                            << "5A"
                                            << "25"
                                            << "上次的环境温度“-300”无法使用，已恢复为默认值“25”。";
        QTest::newRow("both") << "abc"
                              << "1e6"
                              << "1"
                              << "25"
                              << "上次的电流“abc”无法使用，已恢复为默认值“1”。"
                                 " 上次的环境温度“1e6”无法使用，已恢复为默认值“25”。";
    }

    void remembersItsInputs() {
        QFETCH(QString, storedCurrent);
        QFETCH(QString, storedAmbient);
        QFETCH(QString, shownCurrent);
        QFETCH(QString, shownAmbient);
        QFETCH(QString, note);
        solveFor("求温升");
        type("thickness", QStringLiteral("2oz"));
        type("width", QStringLiteral("60mil"));
        type("length", QStringLiteral("50mm"));
        ClickOption(control<QRadioButton>("IPC-2221"));
        window_->close();
        {
            QSettings settings;
            settings.setValue(QStringLiteral("design/current"), storedCurrent);
            settings.setValue(QStringLiteral("design/ambient"), storedAmbient);
        }
        window_ = std::make_unique<TraceDesignWindow>(); // a message box here would block
        window_->show();
        QCOMPARE(control("current")->text(), shownCurrent);
        QCOMPARE(control("ambient")->text(), shownAmbient);
        QCOMPARE(control<QLabel>("note")->text(), note);
        QCOMPARE(control<QLabel>("note")->isVisible(), !note.isEmpty());
        QVERIFY(window_->result().has_value());
        QVERIFY(!window_->isStale());
        // The other fields and choices keep what was stored, in the window and the settings.
        QCOMPARE(control("thickness")->text(), QStringLiteral("2oz"));
        QCOMPARE(control("width")->text(), QStringLiteral("60mil"));
        QCOMPARE(control("length")->text(), QStringLiteral("50mm"));
        QVERIFY(control<QRadioButton>("求温升")->isChecked());
        QVERIFY(control<QRadioButton>("IPC-2221")->isChecked());
        QCOMPARE(QSettings().value(QStringLiteral("design/thickness")).toString(),
                 QStringLiteral("2oz"));
        // The next computation the user asks for clears the note.
        type("current", QStringLiteral("2"));
        QVERIFY(!control<QLabel>("note")->isVisible());
    }

    // The board's conditions come back as typed. One that keeps the window from computing, a
    // conductivity beyond the material chart, is cleared alone, and the note says so. 1 A on
    // 1 oz outer at 10 ℃: (215.3 / (10 · 1.3779527559))^(1/1.15) = 10.9168 mil, times
    // M_b 1.0920 · M_p 0.4292 = 0.46863, 5.116 mil.
    void remembersTheBoard() {
        control("boardThickness")->setText(QStringLiteral("1.6mm"));
        type("planeDistance", QStringLiteral("0.2mm"));
        window_->close();
        QSettings().setValue(QStringLiteral("design/conductivity"), QStringLiteral("5"));
        window_ = std::make_unique<TraceDesignWindow>();
        window_->show();
        QCOMPARE(control("boardThickness")->text(), QStringLiteral("1.6mm"));
        QCOMPARE(control("planeDistance")->text(), QStringLiteral("0.2mm"));
        QCOMPARE(control("conductivity")->text(), QString());
        QCOMPARE(control<QLabel>("note")->text(),
                 QStringLiteral("上次的板材导热系数“5”无法使用，已清空。"));
        QCOMPARE(cell("IPC-2152 板况修正", "外层")->text(),
                 QStringLiteral("5.116 mil / 0.1299 mm"));
    }

    void unreachableRiseIsAFailure() {
        solveFor("求温升");
        const QStringList before = gridTexts();
        type("current", QStringLiteral("1e200"));
        QCOMPARE(told_.size(), 1);
        QCOMPARE(told_.first().text,
                 QStringLiteral("按 主窗口公式 外层 求出的温升，或由它算出的电阻、压降和功耗，"
                                "超出了可计算的数值范围，请检查输入。"));
        QCOMPARE(gridTexts(), before);
    }

    // A real failure opens a modal box, as the main window's do.
    void realFailureBoxIsModal() {
        window_->setMessagePresenter(ShowModalMessage);
        control("current")->setText(QStringLiteral("abc"));
        const SeenMessageBox seen = AnswerMessageBox(this, [this] { window_->compute(); });
        QCOMPARE(seen.title, QStringLiteral("无法计算"));
        QVERIFY(seen.applicationModal);
        QCOMPARE(seen.buttons, QStringList{QStringLiteral("确定")});
    }

    // The report holds what the window shows: every figure of the grid, the board's factors
    // and the conductor figures, flagged as there, and the recommendation, on one A4 page.
    void reportHoldsTheFiguresShown() {
        type("current", QStringLiteral("10A"));
        type("boardThickness", QStringLiteral("1.6mm"));
        type("planeDistance", QStringLiteral("0.1mm"));
        const QTemporaryDir folder;
        QString offered;
        window_->setReportFileAsker([&](QWidget*, const QString& suggested) {
            offered = suggested;
            return folder.filePath(QStringLiteral("design.pdf"));
        });
        QTest::keyClick(window_.get(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(told_.isEmpty());
        QVERIFY2(offered.endsWith(QStringLiteral("/走线计算.pdf")), qPrintable(offered));
        const QString text = PdfText(folder.filePath(QStringLiteral("design.pdf")));
        QCOMPARE(text.count(QLatin1Char('\f')), 1);
        const QString read = WithoutBlanks(text);
        QStringList shown{control<QLabel>("推荐")->text()};
        for (const QLineEdit* figure : window_->findChildren<QLineEdit*>()) {
            if (figure->isReadOnly() && figure->isVisible()) {
                shown << figure->text();
            }
        }
        QVERIFY(shown.contains(QStringLiteral("铜平面 0.1 mm：×0.4168 *")));
        for (const QString& figure : shown) {
            QVERIFY2(read.contains(WithoutBlanks(figure)), qPrintable(figure));
        }
    }

    // Every control has a name for screen readers; each result cell is named by its model
    // and layer and gives its text as its value.
    void everyControlIsNamed() {
        for (QWidget* control : window_->findChildren<QWidget*>()) {
            if (!qobject_cast<QLineEdit*>(control) && !qobject_cast<QAbstractButton*>(control)) {
                continue;
            }
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(),
                     qPrintable(control->objectName()));
        }
        QLineEdit* named = cell("IPC-2152", "外层");
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(named);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("IPC-2152 外层"));
        QCOMPARE(accessible->text(QAccessible::Value), named->text());
    }

    // Tab runs through the inputs in reading order, skipping the one being solved for, then
    // the options (a group of them is one stop, on its choice), the buttons (带入主窗口 and
    // 加入电流路径 are disabled without a main window) and the grid row by row.
    void tabOrderFollowsTheLayout() {
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        control("current")->setFocus();
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < 23; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, (QStringList{"current",         "thickness",      "rise",
                                       "length",          "ambient",        "求线宽",
                                       "showChart",       "boardThickness", "planeDistance",
                                       "conductivity",    "compute",        "copyResults",
                                       "exportReport",    "IPC-2152",       "主窗口公式 外层",
                                       "主窗口公式 内层", "IPC-2221 外层",  "IPC-2221 内层",
                                       "IPC-2152 外层",   "IPC-2152 内层",  "modelsExplained",
                                       "copyImage",       "saveImage",      "current"}));
    }
};

int main(int argc, char* argv[]) {
    return RunWindowTest<TraceDesignWindowTest>(argc, argv);
}

#include "TraceDesignWindowTest.moc"
