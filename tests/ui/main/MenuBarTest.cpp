#include "Form1.h"
#include "Form2.h"
#include "Form3.h"
#include "FusingWindow.h"
#include "MainWindowFixture.h"
#include "OverloadWindow.h"
#include "PathWindow.h"
#include "Recommendation.h"
#include "TraceDesignWindow.h"
#include "ViaWindow.h"
#include "WindowTesting.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

using namespace tracecurrent;

class MenuBarTest : public MainWindowFixture {
    Q_OBJECT

private:
    QAction* command(const QString& caption) const {
        for (QAction* action : window_->menuBar()->actions()) {
            if (action->text() == caption) {
                return action;
            }
        }
        qFatal("no menu command %s", qPrintable(caption));
    }

    // Clicks the item on the menu bar, as a user does.
    void choose(const QString& caption) {
        QMenuBar* bar = window_->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(command(caption)).center());
    }

    QWidget* secondaryWindow(const QString& caption) const {
        if (caption == QStringLiteral("走线计算")) {
            return window_->designWindow();
        }
        if (caption == QStringLiteral("过孔计算")) {
            return window_->viaWindow();
        }
        if (caption == QStringLiteral("熔断电流")) {
            return window_->fusingWindow();
        }
        if (caption == QStringLiteral("电流路径")) {
            return window_->pathWindow();
        }
        return caption == QStringLiteral("经验值")
                   ? static_cast<QWidget*>(window_->referenceWindow())
                   : window_->contactWindow();
    }

    int topLevelsNamed(const char* className) const {
        int count = 0;
        for (const QWidget* widget : QApplication::topLevelWidgets()) {
            count += widget->inherits(className) ? 1 : 0;
        }
        return count;
    }

private slots:
    void nineDirectCommandsInOrder() {
        QStringList captions;
        for (const QAction* action : window_->menuBar()->actions()) {
            captions << action->text();
            QVERIFY(!action->menu());
        }
        QCOMPARE(captions, (QStringList{"经验值", "About", "帮助", "求助请进", "走线计算",
                                        "过孔计算", "熔断电流", "电流路径", "过载与脉冲"}));
    }

    void messageBoxes_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("About") << "About"
                               << "友情提示!"
                               << "本工具计算值仅供参考，工程使用需要考虑材料以及使用环境要求!";
        QTest::newRow("帮助") << "帮助"
                              << "单位换算!"
                              << "Quenlo 官网：https://quenlo.example.com";
    }

    void messageBoxes() {
        QFETCH(QString, caption);
        QFETCH(QString, title);
        QFETCH(QString, text);
        choose(caption);
        QCOMPARE(told_.size(), 1);
        QCOMPARE(told_.first().title, title);
        QCOMPARE(told_.first().text, text);
        QCOMPARE(told_.first().icon, QMessageBox::NoIcon);
    }

    void functionKeysReachEveryCommand() {
        QTest::keyClick(window_.get(), Qt::Key_F1);
        QTest::keyClick(window_.get(), Qt::Key_F4);
        QCOMPARE(told_.size(), 2);
        QCOMPARE(told_.at(0).title, QStringLiteral("单位换算!"));
        QCOMPARE(told_.at(1).title, QStringLiteral("友情提示!"));
        QTest::keyClick(window_.get(), Qt::Key_F2);
        QVERIFY(window_->referenceWindow() && window_->referenceWindow()->isVisible());
        QTest::keyClick(window_.get(), Qt::Key_F3);
        QVERIFY(window_->contactWindow() && window_->contactWindow()->isVisible());
        QTest::keyClick(window_.get(), Qt::Key_F5);
        QVERIFY(window_->designWindow() && window_->designWindow()->isVisible());
        QTest::keyClick(window_.get(), Qt::Key_F6);
        QVERIFY(window_->viaWindow() && window_->viaWindow()->isVisible());
        QTest::keyClick(window_.get(), Qt::Key_F7);
        QVERIFY(window_->fusingWindow() && window_->fusingWindow()->isVisible());
        QTest::keyClick(window_.get(), Qt::Key_F8);
        QVERIFY(window_->pathWindow() && window_->pathWindow()->isVisible());
        QTest::keyClick(window_.get(), Qt::Key_F9);
        QVERIFY(window_->overloadWindow() && window_->overloadWindow()->isVisible());
    }

    // The added windows, wider than the window system's default place leaves room for,
    // open centred on the screen.
    void addedWindowsOpenCentred_data() {
        QTest::addColumn<QString>("caption");
        for (const char* caption : {"走线计算", "过孔计算", "熔断电流", "电流路径"}) {
            QTest::newRow(caption) << QString::fromUtf8(caption);
        }
    }

    void addedWindowsOpenCentred() {
        QFETCH(QString, caption);
        choose(caption);
        QWidget* opened = secondaryWindow(caption);
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        const QRect screen = opened->screen()->availableGeometry();
        QVERIFY2((opened->frameGeometry().center() - screen.center()).manhattanLength() <= 2,
                 qPrintable(
                     QStringLiteral("%1 at %2,%3").arg(caption).arg(opened->x()).arg(opened->y())));
    }

    // 带入主窗口 takes the copper, width and rise typed here, marks the chosen layer and
    // solves for the current; what does not read here is left as it was there, and then
    // nothing is computed. The note line says what was taken and what was left.
    void designWindowTakesTheMainWindowsInputs_data() {
        QTest::addColumn<QString>("thickness");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("takenThickness");
        QTest::addColumn<QString>("takenWidth");
        QTest::addColumn<QString>("note");
        QTest::newRow("both read") << "2oz"
                                   << "20"
                                   << "2oz"
                                   << "20"
                                   << "已从主窗口带入：铜厚、线宽、温升。";
        QTest::newRow("copper unreadable")
            << "abc"
            << "20"
            << "1oz"
            << "20"
            << "已从主窗口带入：线宽、温升。未带入：铜厚（“abc”无法识别）；已保留本窗口的值，"
               "未计算。";
        QTest::newRow("width empty")
            << "2oz"
            << ""
            << "2oz"
            << "10"
            << "已从主窗口带入：铜厚、温升。未带入：线宽（空）；已保留本窗口的值，未计算。";
    }

    void designWindowTakesTheMainWindowsInputs() {
        QFETCH(QString, thickness);
        QFETCH(QString, width);
        QFETCH(QString, takenThickness);
        QFETCH(QString, takenWidth);
        QFETCH(QString, note);
        QSettings().remove(QStringLiteral("design"));
        FindControl<QLineEdit>(*window_, "Text1")->setText(thickness);
        FindControl<QLineEdit>(*window_, "Text2")->setText(width);
        ClickOption(FindControl<QRadioButton>(*window_, "Option1"));
        ClickOption(FindControl<QRadioButton>(*window_, "Option3"));
        QTest::keyClick(window_.get(), Qt::Key_F5);
        TraceDesignWindow* design = window_->designWindow();
        QTest::mouseClick(FindControl<QPushButton>(*design, "takeMainWindow"), Qt::LeftButton);

        QCOMPARE(FindControl<QLineEdit>(*design, "thickness")->text(), takenThickness);
        QCOMPARE(FindControl<QLineEdit>(*design, "width")->text(), takenWidth);
        QCOMPARE(FindControl<QLineEdit>(*design, "rise")->text(), QStringLiteral("20"));
        QVERIFY(FindControl<QRadioButton>(*design, "求电流")->isChecked());
        QVERIFY(FindControl<QLabel>(*design, "内层")->font().bold());
        QVERIFY(!FindControl<QLabel>(*design, "外层")->font().bold());
        auto* noteLine = FindControl<QLabel>(*design, "note");
        QCOMPARE(noteLine->text(), note);
        QVERIFY(noteLine->isVisible());
        const bool computed = takenThickness == thickness && takenWidth == width;
        QCOMPARE(design->isStale(), !computed);
        QCOMPARE(design->result()->inputs.unknown, computed ? Unknown::Current : Unknown::Width);
        if (computed) {
            QCOMPARE(design->result()->inputs.given.rise, 20.0);
            QVERIFY(FindControl<QLineEdit>(*design, "IPC-2152 内层")->text().endsWith(" A"));
        }
    }

    // Return and keypad Enter on a focused button click it, as Space does, in every window
    // that has buttons.
    void enterClicksTheFocusedButton_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        const std::pair<const char*, const char*> buttons[] = {{"", "Command1"},
                                                               {"走线计算", "compute"},
                                                               {"走线计算", "copyResults"},
                                                               {"走线计算", "takeMainWindow"},
                                                               {"过孔计算", "compute"},
                                                               {"过孔计算", "copyResults"},
                                                               {"熔断电流", "compute"},
                                                               {"熔断电流", "copyResults"},
                                                               {"电流路径", "compute"},
                                                               {"电流路径", "addVia"}};
        for (const auto& [caption, button] : buttons) {
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
                QTest::addRow("%s %s %s", *caption ? caption : "主窗口", button,
                              key == Qt::Key_Return ? "Return" : "Enter")
                    << QString::fromUtf8(caption) << QString::fromUtf8(button) << int(key);
            }
        }
    }

    void enterClicksTheFocusedButton() {
        QFETCH(QString, caption);
        QFETCH(QString, button);
        QFETCH(int, key);
        QWidget* shown = window_.get();
        if (!caption.isEmpty()) {
            choose(caption);
            shown = secondaryWindow(caption);
        }
        shown->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown));
        auto* pressed = FindControl<QAbstractButton>(*shown, qPrintable(button));
        pressed->setFocus();
        QSignalSpy clicked(pressed, &QAbstractButton::clicked);
        QTest::keyClick(pressed, Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(clicked.count(), 1);
    }

    void realAboutBoxIsModalWithOneChineseOkButton() {
        window_->setMessagePresenter(ShowModalMessage);
        const SeenMessageBox seen =
            AnswerMessageBox(this, [this] { command(QStringLiteral("About"))->trigger(); });
        QCOMPARE(seen.title, QStringLiteral("友情提示!"));
        QCOMPARE(seen.text,
                 QStringLiteral("本工具计算值仅供参考，工程使用需要考虑材料以及使用环境要求!"));
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.buttons, QStringList{QStringLiteral("确定")});
        QVERIFY(seen.applicationModal);
    }

    void secondaryWindows_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("className");
        QTest::newRow("经验值") << "经验值"
                                << "经验值参考"
                                << "tracecurrent::Form2";
        QTest::newRow("求助请进") << "求助请进"
                                  << "有困难找Quenlo！"
                                  << "tracecurrent::Form3";
        QTest::newRow("走线计算") << "走线计算"
                                  << "走线计算"
                                  << "tracecurrent::TraceDesignWindow";
        QTest::newRow("过孔计算") << "过孔计算"
                                  << "过孔计算"
                                  << "tracecurrent::ViaWindow";
        QTest::newRow("熔断电流") << "熔断电流"
                                  << "熔断电流"
                                  << "tracecurrent::FusingWindow";
        // The title names the file the path is kept in, with "*" while changes are not saved.
        QTest::newRow("电流路径") << "电流路径"
                                  << "电流路径[*]"
                                  << "tracecurrent::PathWindow";
    }

    void secondaryWindows() {
        QFETCH(QString, caption);
        QFETCH(QString, title);
        QFETCH(QString, className);
        QVERIFY(!secondaryWindow(caption)); // created on the first command only

        choose(caption);
        QWidget* shown = secondaryWindow(caption);
        QVERIFY(shown);
        QVERIFY(shown->isVisible());
        QVERIFY(shown->isWindow());
        QVERIFY(!shown->parentWidget());
        QVERIFY(!shown->isModal());
        QCOMPARE(shown->windowTitle(), title);
        QVERIFY(window_->isEnabled());

        choose(caption);
        QCOMPARE(secondaryWindow(caption), shown);
        QCOMPARE(topLevelsNamed(qPrintable(className)), 1);

        shown->close();
        QVERIFY(!shown->isVisible());
        choose(caption);
        QCOMPARE(secondaryWindow(caption), shown);
        QVERIFY(shown->isVisible());
        QCOMPARE(topLevelsNamed(qPrintable(className)), 1);
    }

    // A window already open but behind the main window comes to the front with the keyboard.
    void showingAnOpenWindowActivatesIt_data() { secondaryWindows_data(); }

    void showingAnOpenWindowActivatesIt() {
        QFETCH(QString, caption);
        choose(caption);
        QWidget* shown = secondaryWindow(caption);
        QVERIFY(QTest::qWaitForWindowActive(shown));
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));

        choose(caption);
        QVERIFY(QTest::qWaitForWindowActive(shown));
        QCOMPARE(QApplication::activeWindow(), shown);
    }

    // The function keys reach every command while the reference or contact window is active.
    void functionKeysWorkFromTheSecondaryWindows_data() { secondaryWindows_data(); }

    void functionKeysWorkFromTheSecondaryWindows() {
        QFETCH(QString, caption);
        choose(caption);
        QWidget* shown = secondaryWindow(caption);
        QVERIFY(QTest::qWaitForWindowActive(shown));
        QTest::keyClick(shown, Qt::Key_F1);
        QTest::keyClick(shown, Qt::Key_F4);
        QCOMPARE(told_.size(), 2);
        QCOMPARE(told_.at(0).title, QStringLiteral("单位换算!"));
        QCOMPARE(told_.at(1).title, QStringLiteral("友情提示!"));

        // The other secondary window opens from this one.
        const QString other = caption == QStringLiteral("经验值") ? QStringLiteral("求助请进")
                                                                  : QStringLiteral("经验值");
        QTest::keyClick(shown, caption == QStringLiteral("经验值") ? Qt::Key_F3 : Qt::Key_F2);
        QVERIFY(secondaryWindow(other) && secondaryWindow(other)->isVisible());
    }

    void menuCommandsLeaveTheResultAndState() {
        ClickOption(control<QRadioButton>("Option2"));
        QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
        const auto* result = control<QLineEdit>("Text3");
        QCOMPARE(result->text(), QStringLiteral("0.97726671315907"));
        const CalcState before = window_->state();

        for (const QString& caption : QStringList{"经验值", "About", "帮助", "求助请进", "走线计算",
                                                  "过孔计算", "熔断电流", "电流路径"}) {
            choose(caption);
            QCOMPARE(result->text(), QStringLiteral("0.97726671315907"));
            QCOMPARE(window_->state().Current, before.Current);
            QCOMPARE(window_->state().Coefficient, before.Coefficient);
            QCOMPARE(window_->state().TempRise, before.TempRise);
            QCOMPARE(window_->state().Area, before.Area);
        }
    }

    // A path file given on the command line, as a file manager or 打开方式 gives it, opens in
    // the path window; a file that is no path is told, the path left as it was; nothing
    // given opens nothing.
    void commandLineOpensAPathFile_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("opened");
        QTest::newRow("a path file")
            << QByteArray(R"({"format": "tracecurrent-path", "version": 2, "current": "5",
                             "ambient": "25", "rise": "10", "dropLimit": "",
                             "board": {"thickness": "", "planeDistance": "", "conductivity": ""},
                             "elements": [{"kind": "via", "hole": "0.3mm", "plating": "25um",
                                           "boardThickness": "1.6mm", "count": "12"}]})")
            << true;
        QTest::newRow("no path") << QByteArray(R"({"name": "board"})") << false;
        QTest::newRow("nothing given") << QByteArray() << false;
    }
    void commandLineOpensAPathFile() {
        QFETCH(QByteArray, content);
        QFETCH(bool, opened);
        const QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("buck.tcpath"));
        QStringList arguments{QStringLiteral("tracecurrent")};
        if (!content.isEmpty()) {
            QFile written(file);
            QVERIFY(written.open(QIODevice::WriteOnly));
            written.write(content);
            written.close();
            arguments << file;
            QTest::keyClick(window_.get(), Qt::Key_F8);
            window_->pathWindow()->setMessagePresenter(
                [this](QWidget*, const Message& m) { told_.append(m); });
            window_->pathWindow()->setSaveAsker(
                [](QWidget*, const QString&) { return SaveAnswer::Discard; });
            window_->pathWindow()->close();
        }
        const std::vector<PathElementTexts> before = window_->pathWindow()
                                                         ? window_->pathWindow()->table().elements()
                                                         : std::vector<PathElementTexts>{};
        window_->openArguments(arguments);
        if (content.isEmpty()) {
            QVERIFY(!window_->pathWindow());
            return;
        }
        PathWindow* path = window_->pathWindow();
        QVERIFY(path->isVisible());
        QCOMPARE(told_.size(), opened ? 0 : 1);
        QCOMPARE(path->fileName() == file, opened);
        if (opened) {
            QCOMPARE(path->table().elements().size(), 1U);
            QCOMPARE(path->table().elements().front().count, std::string("12"));
        } else {
            QVERIFY(told_.front().text.contains(QStringLiteral("不是电流路径文件")));
            QCOMPARE(path->table().elements() == before, true);
        }
    }

    // 过孔计算 and 走线计算 hand what they show to the path, at its end: a via group of the
    // recommended count, and a trace on the layer chosen, as wide as the recommended width
    // rounded up to 0.1 mil when the width is solved for.
    void windowsAddToThePath() {
        choose(QStringLiteral("过孔计算"));
        ViaWindow* via = window_->viaWindow();
        ReplaceText(*FindControl<QLineEdit>(*via, "电流"), QStringLiteral("5A"));
        via->compute();
        QTest::mouseClick(FindControl<QPushButton>(*via, "addToPath"), Qt::LeftButton);
        PathWindow* path = window_->pathWindow();
        QVERIFY(path && path->isVisible());
        const PathElementTexts vias = path->table().elements().back();
        QCOMPARE(vias.kind, PathElementKind::Via);
        QCOMPARE(QString::fromStdString(vias.hole), QStringLiteral("0.3mm"));
        const QString shownCount =
            FindControl<QLineEdit>(*via, "所需孔数 IPC-2221 内层系数")->text();
        // The count as the row shows it, without the caution mark it may carry.
        QCOMPARE(QString::fromStdString(vias.count), shownCount.section(QLatin1Char(' '), 0, 0));
        QVERIFY(vias.count != "1");

        choose(QStringLiteral("走线计算"));
        TraceDesignWindow* design = window_->designWindow();
        ClickOption(FindControl<QRadioButton>(*design, "求线宽"));
        QVERIFY(design->result() && design->result()->inputs.unknown == Unknown::Width);
        const QList<QAction*> layers =
            FindControl<QPushButton>(*design, "addToPath")->menu()->actions();
        QCOMPARE(layers.size(), 2);
        QCOMPARE(layers.at(1)->text(), QStringLiteral("内层"));
        layers.at(1)->trigger();
        const PathElementTexts trace = path->table().elements().back();
        QCOMPARE(trace.kind, PathElementKind::Trace);
        QCOMPARE(trace.layer, Layer::Inner);
        const QString width = QString::fromStdString(trace.width);
        QVERIFY2(width.endsWith(QStringLiteral("mil")), qPrintable(width));
        const double mils = width.chopped(3).toDouble();
        const double recommended = RecommendationFor(*design->result(), Layer::Inner).answer;
        QVERIFY2(mils >= recommended && mils < recommended + 0.1, qPrintable(width));
        QCOMPARE(mils * 10, std::round(mils * 10));
    }

    // 走线计算 hands its board's conditions along with the trace: a path without conditions
    // takes them, one with the same keeps them without asking, one with others asks which to
    // keep. Taken, the trace's rise alone in the path is 走线计算's corrected rise to the digit.
    void boardGoesWithTheTrace_data() {
        QTest::addColumn<QString>("pathThickness");
        QTest::addColumn<bool>("takeHanded");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("keptThickness");
        QTest::newRow("no conditions: taken") << "" << false << false << "1.6mm";
        QTest::newRow("the same: no question") << "1.6mm" << false << false << "1.6mm";
        QTest::newRow("others kept") << "62mil" << false << true << "62mil";
        QTest::newRow("others replaced") << "62mil" << true << true << "1.6mm";
    }

    void boardGoesWithTheTrace() {
        QFETCH(QString, pathThickness);
        QFETCH(bool, takeHanded);
        QFETCH(bool, asked);
        QFETCH(QString, keptThickness);
        choose(QStringLiteral("电流路径"));
        PathWindow* path = window_->pathWindow();
        int questions = 0;
        path->setBoardChooser([&](const BoardTexts&, const BoardTexts&) {
            ++questions;
            return takeHanded;
        });
        // What other tests left remembered plays no part.
        path->table().setElements({});
        const bool conditioned = !pathThickness.isEmpty();
        ReplaceText(*FindControl<QLineEdit>(*path, "boardThickness"), pathThickness);
        ReplaceText(*FindControl<QLineEdit>(*path, "planeDistance"),
                    conditioned ? QStringLiteral("0.2mm") : QString());
        ReplaceText(*FindControl<QLineEdit>(*path, "conductivity"),
                    conditioned ? QStringLiteral("0.3") : QString());
        ReplaceText(*FindControl<QLineEdit>(*path, "电流"), QStringLiteral("3"));

        choose(QStringLiteral("走线计算"));
        TraceDesignWindow* design = window_->designWindow();
        QStringList told;
        const auto tell = [&told](QWidget*, const Message& message) { told << message.text; };
        design->setMessagePresenter(tell);
        path->setMessagePresenter(tell);
        ClickOption(FindControl<QRadioButton>(*design, "求温升"));
        ReplaceText(*FindControl<QLineEdit>(*design, "current"), QStringLiteral("3"));
        ReplaceText(*FindControl<QLineEdit>(*design, "thickness"), QStringLiteral("1oz"));
        ReplaceText(*FindControl<QLineEdit>(*design, "width"), QStringLiteral("40"));
        ReplaceText(*FindControl<QLineEdit>(*design, "length"), QStringLiteral("20mm"));
        ReplaceText(*FindControl<QLineEdit>(*design, "boardThickness"), QStringLiteral("1.6mm"));
        ReplaceText(*FindControl<QLineEdit>(*design, "planeDistance"), QStringLiteral("0.2mm"));
        ReplaceText(*FindControl<QLineEdit>(*design, "conductivity"), QStringLiteral("0.3"));
        design->compute();
        QVERIFY(design->result() && design->result()->boardCorrection);
        FindControl<QPushButton>(*design, "addToPath")->menu()->actions().at(0)->trigger();

        QVERIFY2(told.isEmpty(), qPrintable(told.join(QLatin1Char('\n'))));
        QCOMPARE(questions, asked ? 1 : 0);
        QCOMPARE(path->boardTexts().thickness, keptThickness.toStdString());
        path->compute();
        QVERIFY2(told.isEmpty(), qPrintable(told.join(QLatin1Char('\n'))));
        QVERIFY(path->result());
        QCOMPARE(path->result()->elements.size(), 1U);
        const double aloneRise = path->result()->elements.back().aloneRise;
        const double corrected = design->result()->boardCorrection->cell(Layer::Outer).point.rise;
        QCOMPARE(aloneRise == corrected, keptThickness == QStringLiteral("1.6mm"));
    }

    // A trace row of the path opens 过载与脉冲 on that trace from its context menu; a via row
    // has no such entry.
    void pathRowOpensTheOverloadWindow() {
        choose(QStringLiteral("电流路径"));
        PathWindow* path = window_->pathWindow();
        path->table().setElements({ViaGroupTexts("0.3mm", "25um", "1.6mm", "4"),
                                   TraceTexts(Layer::Inner, "35mil", "2oz", "20mm")});
        QTableView* view = path->view();
        const auto menuAt = [view](int row) {
            QStringList entries;
            QTimer::singleShot(0, [&entries] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QAction* overload = nullptr;
                for (QAction* action : menu ? menu->actions() : QList<QAction*>()) {
                    entries << action->text();
                    if (action->objectName() == QStringLiteral("overload")) {
                        overload = action;
                    }
                }
                if (overload) {
                    overload->trigger();
                }
                if (menu) {
                    menu->close();
                }
            });
            const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
            QContextMenuEvent event(QContextMenuEvent::Mouse, at,
                                    view->viewport()->mapToGlobal(at));
            QApplication::sendEvent(view->viewport(), &event);
            return entries;
        };
        QVERIFY(!menuAt(0).contains(QStringLiteral("过载与脉冲…")));
        QVERIFY(!window_->overloadWindow() || !window_->overloadWindow()->isVisible());
        QVERIFY(menuAt(1).contains(QStringLiteral("过载与脉冲…")));
        OverloadWindow* overload = window_->overloadWindow();
        QVERIFY(overload && overload->isVisible());
        QCOMPARE(FindControl<QLineEdit>(*overload, "线宽")->text(), QStringLiteral("35mil"));
        QCOMPARE(FindControl<QLineEdit>(*overload, "铜厚")->text(), QStringLiteral("2oz"));
        QVERIFY(FindControl<QRadioButton>(*overload, "内层走线")->isChecked());
    }

    void closingTheMainWindowClosesTheOthers() {
        choose(QStringLiteral("经验值"));
        choose(QStringLiteral("求助请进"));
        choose(QStringLiteral("走线计算"));
        choose(QStringLiteral("过孔计算"));
        choose(QStringLiteral("熔断电流"));
        choose(QStringLiteral("电流路径"));
        QTest::keyClick(window_.get(), Qt::Key_F9);
        window_->close();
        QVERIFY(!window_->referenceWindow()->isVisible());
        QVERIFY(!window_->contactWindow()->isVisible());
        QVERIFY(!window_->designWindow()->isVisible());
        QVERIFY(!window_->viaWindow()->isVisible());
        QVERIFY(!window_->fusingWindow()->isVisible());
        QVERIFY(!window_->pathWindow()->isVisible());
        QVERIFY(!window_->overloadWindow()->isVisible());
    }
};

int main(int argc, char* argv[]) {
    return RunWindowTest<MenuBarTest>(argc, argv);
}

#include "MenuBarTest.moc"
