#include "PathWindow.h"
#include "PathProfileChart.h"
#include "PathReport.h"
#include "WindowTesting.h"
#include "chart/ChartContent.h"
#include "results/FigureText.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace tracecurrent {

namespace {

// The reference path, worked apart from the program for each element alone: 5 A from 25 ℃,
// 10 ℃ allowed.
const QString kReferenceLines =
    QStringLiteral("类型\t层或孔径\t线宽或孔铜厚度\t铜厚或板厚\t长度或孔数\n"
                   "走线\t外层\t100mil\t1oz\t50mm\n"
                   "过孔\t0.3mm\t25um\t1.6mm\t4\n"
                   "走线\t内层\t150mil\t1oz\t30mm\n"
                   "走线\t外层\t20mil\t1oz\t2mm\n");

} // namespace

// The path window driven as a user drives it: the fields and the table from the keyboard,
// the clipboard, its buttons and its files.
class PathWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PathWindow> window_;
    QList<Message> told_;
    QString chosenFile_;

    QLineEdit* field(const char* name) const { return FindControl<QLineEdit>(*window_, name); }

    QString shown(int row, PathColumn column) const {
        return window_->table().index(row, int(column)).data().toString();
    }

    void open() {
        window_ = std::make_unique<PathWindow>();
        window_->setMessagePresenter([this](QWidget*, const Message& m) { told_.append(m); });
        window_->setFileChooser([this](bool, const QString&) { return chosenFile_; });
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void setInputs(const QString& current, const QString& dropLimit = {}) {
        ReplaceText(*field("电流"), current);
        ReplaceText(*field("环境温度"), QStringLiteral("25"));
        ReplaceText(*field("允许温升"), QStringLiteral("10"));
        ReplaceText(*field("压降上限"), dropLimit);
        for (const char* condition : {"boardThickness", "planeDistance", "conductivity"}) {
            ReplaceText(*field(condition), QString());
        }
    }

    // Ctrl+A, then Ctrl+V in the table: the lines replace the whole path.
    void pasteWhole(const QString& lines) {
        QApplication::clipboard()->setText(lines);
        window_->view()->setFocus();
        QTest::keyClick(window_->view(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window_->view(), Qt::Key_V, Qt::ControlModifier);
    }

    void compute() {
        QTest::mouseClick(FindControl<QPushButton>(*window_, "compute"), Qt::LeftButton);
    }

private slots:
    void initTestCase() { SilenceOffscreenLimits(); }

    void init() {
        QSettings().clear();
        told_.clear();
        chosenFile_.clear();
        open();
    }

    void cleanup() { window_.reset(); }

    void opensWithOneTraceComputed() {
        QCOMPARE(window_->windowTitle(), QStringLiteral("电流路径[*]"));
        QCOMPARE(window_->table().rowCount(), 1);
        QCOMPARE(shown(0, PathColumn::Kind), QStringLiteral("走线"));
        QVERIFY(window_->result().has_value());
        QVERIFY(told_.isEmpty());
    }

    // Each row shows its rise alone as worked apart from the program, and beside it the rise
    // along the path and the figures that follow from it, as the model gives them; the totals
    // follow them.
    void referencePath_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("alone");
        QTest::newRow("outer trace") << 0 << "19.58 ℃";
        QTest::newRow("vias") << 1 << "18.61 ℃";
        QTest::newRow("inner trace") << 2 << "10.56 ℃";
        QTest::newRow("neck-down") << 3 << "124.6 ℃ *"; // past IPC-2152's 100 ℃
    }

    void referencePath() {
        QFETCH(int, row);
        QFETCH(QString, alone);
        setInputs(QStringLiteral("5"));
        pasteWhole(kReferenceLines);
        compute();
        QVERIFY(told_.isEmpty());
        const PathResult& result = *window_->result();
        const PathElementFigures& figures = result.elements.at(std::size_t(row));
        QCOMPARE(shown(row, PathColumn::AloneRise), alone);
        QCOMPARE(shown(row, PathColumn::Rise), Significant(figures.rise) + QStringLiteral(" ℃ *"));
        QCOMPARE(shown(row, PathColumn::Resistance), WithPrefix(figures.resistance, "Ω"));
        QCOMPARE(shown(row, PathColumn::Drop), WithPrefix(figures.drop, "V"));
        QCOMPARE(shown(row, PathColumn::AllowedCurrent),
                 Significant(figures.allowedCurrent) + QStringLiteral(" A"));
        QCOMPARE(field("总电阻")->text(), WithPrefix(result.resistance, "Ω"));
        QCOMPARE(field("总功耗")->text(), WithPrefix(result.loss, "W"));
        // The neck is cooled by the wide copper beside it, and still limits the path.
        QCOMPARE(result.hottest, 3U);
        QVERIFY(result.elements.at(3).rise > 20 && result.elements.at(3).rise < 35);
        QCOMPARE(field("路径允许电流")->text(),
                 Significant(result.elements.at(3).allowedCurrent) + QStringLiteral(" A *"));
        QCOMPARE(field("最热元件")->text(), HottestText(result) + QStringLiteral(" *"));
        QVERIFY(field("最热元件")->text().startsWith(QStringLiteral("第 4 行 走线 ")));
        const QString conclusion = FindControl<QLabel>(*window_, "结论")->text();
        QVERIFY2(conclusion.startsWith(QStringLiteral("路径不能在 10 ℃ 温升内承载 5 A")),
                 qPrintable(conclusion));
    }

    void dropLimitIsNamedWhenBroken() {
        setInputs(QStringLiteral("5"), QStringLiteral("50mV"));
        pasteWhole(kReferenceLines);
        compute();
        QVERIFY(told_.isEmpty());
        const QString drop = WithPrefix(window_->result()->drop, "V");
        QVERIFY(FindControl<QLabel>(*window_, "结论")
                    ->text()
                    .contains(QStringLiteral("总压降 %1 超过上限 50 mV").arg(drop)));
        QCOMPARE(field("总压降")->text(), drop + QStringLiteral(" *"));
    }

    // The rise along the path: a short neck between wide traces, drawn wider than its length
    // and said to be, peaks in its middle, well below its rise alone, and the chart greys
    // with the figures when an input changes.
    void profileShowsTheNecksPeak() {
        setInputs(QStringLiteral("5"));
        pasteWhole(QStringLiteral("走线\t外层\t100mil\t1oz\t50mm\n走线\t外层\t20mil\t1oz\t2mm\n"
                                  "走线\t外层\t100mil\t1oz\t50mm\n"));
        compute();
        QVERIFY(told_.isEmpty());
        PathProfileChart& chart = window_->profile();
        chart.resize(800, 300);
        QVERIFY(chart.widened());
        const std::vector<QRectF> bands = chart.bands();
        QCOMPARE(bands.size(), 3U);
        // 2 mm of 102 would be 2 % of the width; it is drawn at a third of the average.
        QVERIFY(bands.at(1).width() > 0.1 * (bands.back().right() - bands.front().left()));
        const QString middle = chart.textAt(bands.at(1).center());
        const PathElementFigures& neck = window_->result()->elements.at(1);
        QVERIFY2(middle.contains(QStringLiteral("第 2 行 走线")) &&
                     middle.contains(QStringLiteral("温升 %1").arg(Significant(neck.rise))) &&
                     middle.contains(QStringLiteral("单独 124.6 ℃")),
                 qPrintable(middle));
        const QString description = chart.accessibleDescription();
        QVERIFY2(
            description.contains(QStringLiteral("最高温升 %1 ℃，在第 2 行（走线）距其起点 1.000 mm")
                                     .arg(Significant(neck.rise))) &&
                description.contains(QStringLiteral("相邻元件使其变凉：第 2 行")),
            qPrintable(description));
        const QColor blue = SeriesColour(0);
        QVERIFY(PixelsOf(chart.image(1), blue) > 50);

        ReplaceText(*field("电流"), QStringLiteral("4"));
        QVERIFY(chart.stale());
        QCOMPARE(PixelsOf(chart.image(1), blue), 0);
        QVERIFY(chart.accessibleDescription().startsWith(QStringLiteral("输入已更改")));
        compute();
        QVERIFY(!chart.stale());
    }

    // A board condition that cannot be used is named, and the keyboard goes to it.
    void badBoardConditionIsNamed() {
        setInputs(QStringLiteral("5"));
        ReplaceText(*field("planeDistance"), QStringLiteral("0.2 英里"));
        compute();
        QCOMPARE(told_.size(), 1);
        QVERIFY2(told_.front().text.startsWith(QStringLiteral("到铜平面距离")),
                 qPrintable(told_.front().text));
        QCOMPARE(QApplication::focusWidget(), field("planeDistance"));
    }

    // A neck that melts leads the conclusion and shows no figure as if it held.
    void meltingNeckLeadsTheConclusion() {
        setInputs(QStringLiteral("10"));
        pasteWhole(QStringLiteral("走线\t外层\t100mil\t1oz\t50mm\n走线\t外层\t5mil\t1oz\t10mm\n"
                                  "走线\t外层\t100mil\t1oz\t50mm\n"));
        compute();
        QVERIFY(told_.isEmpty());
        const QString conclusion = FindControl<QLabel>(*window_, "结论")->text();
        QVERIFY2(conclusion.startsWith(QStringLiteral("第 2 行 熔化")), qPrintable(conclusion));
        QCOMPARE(shown(1, PathColumn::Rise), QStringLiteral("熔化 *"));
        QCOMPARE(shown(1, PathColumn::Temperature), QStringLiteral("熔化 *"));
        QVERIFY(shown(0, PathColumn::Temperature).endsWith(QStringLiteral(" ℃ *")));
        QVERIFY(field("最热元件")->text().startsWith(QStringLiteral("第 2 行 走线 熔化")));
    }

    // Screen readers hear each cell by its row and column, and each figure with its value.
    void cellsAreNamedByRowAndColumn() {
        setInputs(QStringLiteral("5"));
        pasteWhole(kReferenceLines);
        compute();
        const QAbstractItemModel& table = window_->table();
        QCOMPARE(table.index(1, int(PathColumn::FirstSize)).data(Qt::AccessibleTextRole),
                 QStringLiteral("第 2 行 孔径"));
        QCOMPARE(table.index(0, int(PathColumn::FirstSize)).data(Qt::AccessibleTextRole),
                 QStringLiteral("第 1 行 线宽"));
        QCOMPARE(table.index(0, int(PathColumn::Rise)).data(Qt::AccessibleTextRole),
                 QStringLiteral("温升 第 1 行"));
        QVERIFY(table.index(3, int(PathColumn::Rise))
                    .data(Qt::AccessibleDescriptionRole)
                    .toString()
                    .contains(QStringLiteral("超过允许温升 10 ℃")));
    }

    // Typed from the keyboard alone: Tab and the arrows move between cells, typing replaces a
    // cell's text and Enter keeps it.
    void keyboardEditsTheTable() {
        QTableView* view = window_->view();
        view->setFocus();
        view->setCurrentIndex(window_->table().index(0, int(PathColumn::FirstSize)));
        const auto typeInCell = [view](const QString& text) {
            // The first key opens the cell's editor with it; the rest go to the editor.
            QTest::keyClicks(view, text.left(1));
            QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QApplication::processEvents(); // the editor closes once back in the event loop
        };
        typeInCell(QStringLiteral("100mil"));
        QTest::keyClick(view, Qt::Key_Tab);
        QCOMPARE(view->currentIndex().column(), int(PathColumn::SecondSize));
        typeInCell(QStringLiteral("2oz"));
        QTest::keyClick(view, Qt::Key_Right);
        typeInCell(QStringLiteral("40mm"));
        QTest::keyClick(view, Qt::Key_Backtab);
        QTest::keyClick(view, Qt::Key_Backtab);
        QTest::keyClick(view, Qt::Key_Backtab);
        QCOMPARE(view->currentIndex().column(), int(PathColumn::Layer));
        // The layer is chosen from a list, also with the keyboard: Space opens it (F2 is taken
        // by 经验值 in every window), Return chooses, and Return again keeps the choice.
        QTest::keyClick(view, Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The offscreen platform leaves no window active when a popup closes, as a desktop does.
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        const PathElementTexts& trace = window_->table().elements().at(0);
        QCOMPARE(QString::fromStdString(trace.width), QStringLiteral("100mil"));
        QCOMPARE(QString::fromStdString(trace.thickness), QStringLiteral("2oz"));
        QCOMPARE(QString::fromStdString(trace.length), QStringLiteral("40mm"));
        QCOMPARE(trace.layer, Layer::Inner);
        // Ctrl+Tab leaves the table for the button after it, Ctrl+Shift+Tab for the one before.
        QTest::keyClick(view, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("copyImage"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), view);
        QTest::keyClick(view, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("saveAs"));
        // X11 matches its shortcuts as Tab with Shift, not as Backtab.
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("saveAs"));
    }

    // Every cell shows its whole text, however long the path: a wide text typed into a cell,
    // characters of every kind and a figure flagged beyond its range widen their columns.
    void cellsShowTheirWholeText() {
        setInputs(QStringLiteral("5"));
        pasteWhole(kReferenceLines + QStringLiteral("走线\t内层\t１００ｍｉｌ\t1oz\t1mm 😀\n"));
        compute();
        QApplication::processEvents();
        QTableView* view = window_->view();
        view->setFocus();
        view->setCurrentIndex(window_->table().index(0, int(PathColumn::ThirdSize)));
        QTest::keyClicks(view, QStringLiteral("5"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0.000000000000mm"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        compute();
        QApplication::processEvents(); // the columns fit once back in the event loop
        const int margin =
            2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        const QAbstractItemModel& table = window_->table();
        for (int row = 0; row < table.rowCount(); ++row) {
            for (int column = 0; column < table.columnCount(); ++column) {
                const QModelIndex cell = table.index(row, column);
                const QString text = cell.data().toString();
                QVERIFY2(view->visualRect(cell).width() - margin >=
                             view->fontMetrics().horizontalAdvance(text),
                         qPrintable(QStringLiteral("row %1 “%2”").arg(row + 1).arg(text)));
            }
        }
        QCOMPARE(shown(0, PathColumn::ThirdSize), QStringLiteral("50.000000000000mm"));
    }

    // Enter in the table computes, and Ctrl+C there with no row selected copies the results.
    void enterInTheTableComputes() {
        setInputs(QStringLiteral("5"));
        pasteWhole(kReferenceLines);
        QTableView* view = window_->view();
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(window_->result()->elements.size(), 4U);
        QCOMPARE(field("总电阻")->text(), WithPrefix(window_->result()->resistance, "Ω"));
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("电流(A)\t5\n")));
    }

    void rowsAreAddedMovedAndRemoved() {
        // Added from the keyboard, the new row takes it at its first size.
        auto* addVia = FindControl<QPushButton>(*window_, "addVia");
        addVia->setFocus();
        QTest::keyClick(addVia, Qt::Key_Space);
        QCOMPARE(shown(1, PathColumn::Kind), QStringLiteral("过孔"));
        QTableView* view = window_->view();
        QCOMPARE(QApplication::focusWidget(), view);
        QCOMPARE(view->currentIndex(), window_->table().index(1, int(PathColumn::FirstSize)));
        QTest::keyClick(view, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(shown(0, PathColumn::Kind), QStringLiteral("过孔"));
        QCOMPARE(view->currentIndex().row(), 0);
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(window_->table().rowCount(), 1);
        QCOMPARE(shown(0, PathColumn::Kind), QStringLiteral("走线"));
    }

    // What is copied from the table pastes back as the same path.
    void copyThenPasteGivesTheSamePath() {
        pasteWhole(kReferenceLines);
        const std::vector<PathElementTexts> before = window_->table().elements();
        QTest::keyClick(window_->view(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window_->view(), Qt::Key_C, Qt::ControlModifier);
        pasteWhole(QApplication::clipboard()->text());
        QCOMPARE(window_->table().elements() == before, true);
        QCOMPARE(window_->table().rowCount(), 4);
    }

    // A paste that does not read, or reads as no element, says why and leaves the path as it
    // was.
    void refusedPasteIsToldAndNothingIsPasted_data() {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("said");
        QTest::newRow("unknown kind") << "走线\t外层\t100mil\t1oz\t50mm\n导线\t外层\t1\t1\t1\n"
                                      << "第 2 行无法读取：类型“导线”";
        QTest::newRow("spaces for tabs")
            << "走线 外层 100 1oz 50mm\n"
            << "第 1 行无法读取：各格应以制表符分隔，这一行用的是空格。没有粘贴任何内容。";
        QTest::newRow("commas for tabs")
            << "走线,外层,100,1oz,50mm\r\n"
            << "第 1 行无法读取：各格应以制表符分隔，这一行用的是逗号。没有粘贴任何内容。";
        QTest::newRow("blank lines") << "\n \t\n\r\n"
                                     << "剪贴板是空的，或只有空行：没有粘贴任何内容。";
        QTest::newRow("head alone")
            << "\n类型\t层或孔径\t线宽或孔铜厚度\t铜厚或板厚\t长度或孔数\n"
            << "剪贴板中只有第 2 行，它被当作表头（首格以“类型”、“元件”、“种类”或“类别”开头）："
               "没有粘贴任何内容。";
    }

    void refusedPasteIsToldAndNothingIsPasted() {
        QFETCH(QString, lines);
        QFETCH(QString, said);
        pasteWhole(lines);
        QCOMPARE(told_.size(), 1);
        QVERIFY2(told_.front().text.startsWith(said), qPrintable(told_.front().text));
        QVERIFY2(told_.front().text.contains(QStringLiteral("每行一个元件")),
                 qPrintable(told_.front().text));
        QCOMPARE(window_->table().rowCount(), 1);
        QCOMPARE(QString::fromStdString(window_->table().elements().at(0).width),
                 QStringLiteral("50"));
    }

    // A cell that does not read is named by row, column and text; the earlier figures stay,
    // marked stale.
    void badCellNamesRowAndColumn_data() {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("said");
        QTest::newRow("width") << "走线\t外层\t100mil\t1oz\t50mm\n走线\t外层\tabc\t1oz\t5mm\n"
                               << "第 2 行的线宽“abc”";
        QTest::newRow("no vias") << "过孔\t0.3mm\t25um\t1.6mm\t0\n"
                                 << "第 1 行的个数“0”必须是正数";
        QTest::newRow("part of a via") << "过孔\t0.3mm\t25um\t1.6mm\t2.5\n"
                                       << "第 1 行的个数“2.5”必须是整数";
        // As many as 过孔计算 gives at most, and no more.
        QTest::newRow("vias beyond 2^53")
            << "过孔\t0.3mm\t25um\t1.6mm\t9007199254740993\n"
            << "第 1 行的个数“9007199254740993”超出了可计算的数值范围：最多为 9007199254740992";
        QTest::newRow("1e300 vias") << "过孔\t0.3mm\t25um\t1.6mm\t1e300\n"
                                    << "第 1 行的个数“1e300”超出了可计算的数值范围";
    }

    void badCellNamesRowAndColumn() {
        QFETCH(QString, lines);
        QFETCH(QString, said);
        const QString before = field("总电阻")->text();
        pasteWhole(lines);
        compute();
        QCOMPARE(told_.size(), 1);
        QVERIFY2(told_.front().text.startsWith(said), qPrintable(told_.front().text));
        QCOMPARE(field("总电阻")->text(), before);
        QVERIFY(field("总电阻")->toolTip().startsWith(QStringLiteral("输入已更改")));
    }

    void emptyPathIsRefused() {
        QTableView* view = window_->view();
        view->setFocus();
        view->setCurrentIndex(window_->table().index(0, 0));
        QTest::keyClick(view, Qt::Key_Delete);
        compute();
        QCOMPARE(told_.size(), 1);
        QCOMPARE(told_.front().text, QStringLiteral("电流路径中还没有元件：请先添加走线或过孔。"));
    }

    // Saved, the program closed, the file opened again: the same texts, board and figures.
    void savedPathOpensAgain() {
        const QTemporaryDir folder;
        setInputs(QStringLiteral("5"), QStringLiteral("50mV"));
        ReplaceText(*field("boardThickness"), QStringLiteral("1.6mm"));
        ReplaceText(*field("planeDistance"), QStringLiteral("0.2mm"));
        pasteWhole(kReferenceLines);
        compute();
        const QString total = field("总电阻")->text();
        chosenFile_ = folder.filePath(QStringLiteral("net"));
        QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(told_.isEmpty());
        QCOMPARE(window_->fileName(), folder.filePath(QStringLiteral("net.json")));
        QCOMPARE(window_->windowTitle(), QStringLiteral("电流路径 - net.json[*]"));
        QVERIFY(!window_->isWindowModified());
        const std::vector<PathElementTexts> saved = window_->table().elements();

        QSettings().clear();
        open();
        chosenFile_ = folder.filePath(QStringLiteral("net.json"));
        QTest::keyClick(window_.get(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(told_.isEmpty());
        QCOMPARE(window_->table().elements() == saved, true);
        QCOMPARE(field("压降上限")->text(), QStringLiteral("50mV"));
        QCOMPARE(field("boardThickness")->text(), QStringLiteral("1.6mm"));
        QCOMPARE(field("planeDistance")->text(), QStringLiteral("0.2mm"));
        QCOMPARE(field("conductivity")->text(), QString());
        QCOMPARE(field("总电阻")->text(), total);
        QVERIFY(!window_->isWindowModified());
        // The inputs are kept in the file as much as the elements are.
        ReplaceText(*field("电流"), QStringLiteral("4"));
        QVERIFY(window_->isWindowModified());
        window_->save();
        QVERIFY(!window_->isWindowModified());
        pasteWhole(QStringLiteral("走线\t外层\t10\t1oz\t1mm\n"));
        QVERIFY(window_->isWindowModified());
    }

    // A text that begins with U+FEFF, which shows nothing, keeps it through a save and an open.
    void leadingByteOrderMarkIsKept() {
        const QTemporaryDir folder;
        const QString typed = QStringLiteral("\uFEFF5");
        ReplaceText(*field("电流"), typed);
        QVERIFY(window_->saveTo(folder.filePath(QStringLiteral("net.json"))));
        ReplaceText(*field("电流"), QStringLiteral("5"));
        QVERIFY(window_->openFile(folder.filePath(QStringLiteral("net.json"))));
        QCOMPARE(field("电流")->text(), typed);
    }

    // The file dialog starts in the documents folder (else home), then where a path last went.
    void fileDialogStartsInTheLastFolder() {
        QString offered;
        window_->setFileChooser([&](bool, const QString& folder) {
            offered = folder;
            return chosenFile_;
        });
        window_->open();
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(offered, QDir(documents).exists() ? documents : QDir::homePath());
        const QTemporaryDir folder;
        chosenFile_ = folder.filePath(QStringLiteral("net.json"));
        window_->saveAs();
        chosenFile_.clear();
        window_->open();
        QCOMPARE(offered, folder.path());
    }

    // A file that does not open is refused with its reason, and the path stays as it was.
    void brokenFileLeavesThePath() {
        const QTemporaryDir folder;
        chosenFile_ = folder.filePath(QStringLiteral("broken.json"));
        QFile file(chosenFile_);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"format": "tracecurrent-path", "version": 9})");
        file.close();
        pasteWhole(kReferenceLines);
        const std::vector<PathElementTexts> before = window_->table().elements();
        window_->open();
        QCOMPARE(told_.size(), 1);
        QVERIFY2(told_.front().text.contains(QStringLiteral("broken.json")),
                 qPrintable(told_.front().text));
        QVERIFY(told_.front().text.contains(QStringLiteral("新版")));
        QCOMPARE(window_->table().elements() == before, true);
        QCOMPARE(window_->windowTitle(), QStringLiteral("电流路径[*]"));
    }

    // A save that cannot be written says so and names the file.
    void failedSaveIsTold() {
        const QTemporaryDir folder;
        QFile plain(folder.filePath(QStringLiteral("plain.txt")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        chosenFile_ = folder.filePath(QStringLiteral("plain.txt/net.json"));
        window_->saveAs();
        QCOMPARE(told_.size(), 1);
        QVERIFY(told_.front().text.contains(QStringLiteral("net.json")));
        QVERIFY(window_->fileName().isEmpty());
    }

    // Closing the window or the program loses nothing: the path comes back as it was left.
    void pathIsRememberedAcrossRestarts() {
        setInputs(QStringLiteral("5"));
        ReplaceText(*field("conductivity"), QStringLiteral("0.3"));
        pasteWhole(kReferenceLines);
        compute();
        const QString total = field("总电阻")->text();
        const std::vector<PathElementTexts> left = window_->table().elements();
        window_->close();
        open();
        QCOMPARE(window_->table().elements() == left, true);
        QCOMPARE(field("电流")->text(), QStringLiteral("5"));
        QCOMPARE(field("conductivity")->text(), QStringLiteral("0.3"));
        QVERIFY(window_->isWindowModified());
        QCOMPARE(field("总电阻")->text(), total);
    }

    // A remembered input that reads but keeps the path from computing gives way to its default,
    // as in the other windows; the path stays as it was left.
    void rememberedInputThatDoesNotComputeIsReset() {
        pasteWhole(kReferenceLines);
        window_->close();
        QSettings().setValue(QStringLiteral("path/ambient"), QStringLiteral("2000"));
        open();
        QCOMPARE(field("环境温度")->text(), QStringLiteral("25"));
        QCOMPARE(FindControl<QLabel>(*window_, "note")->text(),
                 QStringLiteral("上次的环境温度“2000”无法使用，已恢复为默认值“25”。"));
        QCOMPARE(window_->table().rowCount(), 4);
        QVERIFY(window_->result().has_value());
        QVERIFY(told_.isEmpty());
    }

    // The same for a board condition that reads but cannot be used.
    void rememberedBoardConditionThatDoesNotComputeIsReset() {
        pasteWhole(kReferenceLines);
        window_->close();
        QSettings().setValue(QStringLiteral("path/planeDistance"), QStringLiteral("0mm"));
        open();
        QCOMPARE(field("planeDistance")->text(), QString());
        QVERIFY2(
            FindControl<QLabel>(*window_, "note")->text().contains(QStringLiteral("到铜平面距离")),
            qPrintable(FindControl<QLabel>(*window_, "note")->text()));
        QVERIFY(window_->result().has_value());
        QVERIFY(told_.isEmpty());
    }

    void copyResultsGivesPlainNumbers() {
        setInputs(QStringLiteral("5"));
        pasteWhole(kReferenceLines);
        compute();
        // Rows removed and added since are not in the figures copied, which say they are stale.
        window_->view()->setCurrentIndex(window_->table().index(0, 0));
        QTest::mouseClick(FindControl<QPushButton>(*window_, "remove"), Qt::LeftButton);
        QTest::mouseClick(FindControl<QPushButton>(*window_, "remove"), Qt::LeftButton);
        QTest::mouseClick(FindControl<QPushButton>(*window_, "addVia"), Qt::LeftButton);
        window_->copyResults();
        const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
        QVERIFY(lines.front().startsWith(QStringLiteral("注意：输入已更改")));
        QVERIFY(lines.contains(QStringLiteral("电流(A)\t5")));
        QVERIFY(std::any_of(lines.begin(), lines.end(), [](const QString& line) {
            return line.startsWith(QStringLiteral("1\t走线\t外层\t100mil\t1oz\t50mm\t"));
        }));
        QVERIFY(lines.contains(QStringLiteral("最热元件(行)\t4")));
        const auto row = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
            return line.startsWith(
                       QStringLiteral("4\t走线\t外层\t20mil\t1oz\t2mm\t\tIPC-2152 外层\t")) &&
                   line.split(QLatin1Char('\t')).at(10).startsWith(QStringLiteral("124."));
        });
        QVERIFY(row != lines.end());
    }
};

} // namespace tracecurrent

int main(int argc, char* argv[]) {
    return tracecurrent::RunWindowTest<tracecurrent::PathWindowTest>(argc, argv);
}

#include "PathWindowTest.moc"
