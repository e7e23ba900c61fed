#include "PathWindow.h"
#include "FileSizeLimit.h"
#include "PathFile.h"
#include "PathProfileChart.h"
#include "PathReport.h"
#include "PdfText.h"
#include "WindowTesting.h"
#include "chart/ChartContent.h"
#include "results/FigureText.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QUndoStack>
#include <QUrl>

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace tracecurrent {

char* toString(const PathTexts& path) {
    std::string text = path.current + " | " + path.ambient + " | " + path.rise + " | " +
                       path.dropLimit + " | " + path.board.thickness + " " +
                       path.board.planeDistance + " " + path.board.conductivity;
    for (const PathElementTexts& element : path.elements) {
        text += "\n" + std::to_string(int(element.kind)) + std::to_string(int(element.layer)) +
                " " + element.width + " " + element.thickness + " " + element.length + " " +
                element.hole + " " + element.plating + " " + element.boardThickness + " " +
                element.count + " [" + element.name + "]";
    }
    return QTest::toString(QString::fromStdString(text));
}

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

public:
    // What the undo test does, each one user action.
    enum class Action {
        TypeInCell,
        TypeName,
        ChooseLayer,
        AddTrace,
        AddVia,
        RemoveRow,
        MoveRowUp,
        PasteAtRow,
        PasteOverAll,
        TypeCurrent,
        TypeBoard,
        HandOverTraceOnBoard,
    };
    Q_ENUM(Action)

private:
    std::unique_ptr<PathWindow> window_;
    QList<Message> told_;
    QString chosenFile_;
    // How the question before unsaved changes are set aside is answered, and what it asked.
    SaveAnswer answer_ = SaveAnswer::Discard;
    QStringList asked_;

    QLineEdit* field(const char* name) const { return FindControl<QLineEdit>(*window_, name); }

    QString shown(int row, PathColumn column) const {
        return window_->table().index(row, int(column)).data().toString();
    }

    void open() {
        window_ = std::make_unique<PathWindow>();
        window_->setMessagePresenter([this](QWidget*, const Message& m) { told_.append(m); });
        window_->setFileChooser([this](bool, const QString&) { return chosenFile_; });
        window_->setSaveAsker([this](QWidget*, const QString& question) {
            asked_ << question;
            return answer_;
        });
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

    // Everything of the path that a file keeps, as the window shows it.
    PathTexts typed() const {
        const auto text = [this](const char* name) { return field(name)->text().toStdString(); };
        return {text("电流"),
                text("环境温度"),
                text("允许温升"),
                text("压降上限"),
                window_->table().elements(),
                {text("boardThickness"), text("planeDistance"), text("conductivity")}};
    }

    // The cell's text typed over from the keyboard, as keyboardEditsTheTable types it.
    void typeInCell(int row, PathColumn column, const QString& text) {
        QTableView* view = window_->view();
        view->setFocus();
        view->setCurrentIndex(window_->table().index(row, int(column)));
        QTest::keyClicks(view, text.left(1));
        // What a plain keyboard cannot type comes from the input method.
        QInputMethodEvent commit;
        commit.setCommitString(text.mid(1));
        QApplication::sendEvent(QApplication::focusWidget(), &commit);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents(); // the editor closes once back in the event loop
    }

    // The path saved to a file and opened from it, as a designer's work starts: no steps yet.
    void startFromFile(const QString& lines, const QString& file) {
        pasteWhole(lines);
        QVERIFY(window_->saveTo(file));
        QVERIFY(window_->openFile(file));
        QCOMPARE(window_->steps().count(), 0);
        QVERIFY(!window_->isWindowModified());
    }

    void act(Action action) {
        QTableView* view = window_->view();
        switch (action) {
        case Action::TypeInCell:
            typeInCell(0, PathColumn::FirstSize, QStringLiteral("120mil"));
            break;
        case Action::TypeName:
            typeInCell(1, PathColumn::Name, QStringLiteral("J1"));
            break;
        case Action::ChooseLayer:
            view->model()->setData(window_->table().index(0, int(PathColumn::Layer)),
                                   QStringLiteral("内层"));
            break;
        case Action::AddTrace:
            QTest::mouseClick(FindControl<QPushButton>(*window_, "addTrace"), Qt::LeftButton);
            break;
        case Action::AddVia:
            QTest::mouseClick(FindControl<QPushButton>(*window_, "addVia"), Qt::LeftButton);
            break;
        case Action::RemoveRow:
            view->setFocus();
            view->setCurrentIndex(window_->table().index(1, int(PathColumn::FirstSize)));
            QTest::keyClick(view, Qt::Key_Delete);
            break;
        case Action::MoveRowUp:
            view->setFocus();
            view->setCurrentIndex(window_->table().index(2, int(PathColumn::FirstSize)));
            QTest::keyClick(view, Qt::Key_Up, Qt::ControlModifier);
            break;
        case Action::PasteAtRow:
            QApplication::clipboard()->setText(
                QStringLiteral("走线\t外层\t10\t1oz\t1mm\n过孔\t0.2mm\t20um\t1.6mm\t2\n"));
            view->setFocus();
            view->setCurrentIndex(window_->table().index(1, int(PathColumn::FirstSize)));
            QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
            break;
        case Action::PasteOverAll:
            pasteWhole(QStringLiteral("过孔\t0.2mm\t20um\t1.6mm\t2\n"));
            break;
        case Action::TypeCurrent:
            ReplaceText(*field("电流"), QStringLiteral("7A"));
            break;
        case Action::TypeBoard:
            ReplaceText(*field("boardThickness"), QStringLiteral("1.6mm"));
            break;
        case Action::HandOverTraceOnBoard:
            window_->appendTraceOnBoard(TraceTexts(Layer::Inner, "30mil", "1oz", "5mm"),
                                        {"1.6mm", "0.2mm", ""});
            break;
        }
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
        QCOMPARE(field("最热元件")->text(), HottestText(result, typed()) + QStringLiteral(" *"));
        QVERIFY(field("最热元件")->text().startsWith(QStringLiteral("第 4 行（走线）")));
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
        QVERIFY2(conclusion.startsWith(QStringLiteral("第 2 行（走线）熔化")),
                 qPrintable(conclusion));
        QCOMPARE(shown(1, PathColumn::Rise), QStringLiteral("熔化 *"));
        QCOMPARE(shown(1, PathColumn::Temperature), QStringLiteral("熔化 *"));
        QVERIFY(shown(0, PathColumn::Temperature).endsWith(QStringLiteral(" ℃ *")));
        QVERIFY(field("最热元件")->text().startsWith(QStringLiteral("第 2 行（走线）熔化")));
    }

    // A screen reader reads each cell as shown, where it is from the column's head and the
    // row's number, then the figure in full with its cautions, or what an input was read as.
    void cellsAreReadAsShown_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<PathColumn>("column");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("described");
        QTest::newRow("a flagged rise") << 3 << PathColumn::Rise << "温升"
                                        << "超过允许温升 10 ℃";
        QTest::newRow("a resistance") << 0 << PathColumn::Resistance << "电阻"
                                      << "电阻 0.0106";
        QTest::newRow("a via's hole") << 1 << PathColumn::FirstSize << "线宽/孔径 (mil)"
                                      << "0.3mm → 0.3mm = 11.81 mil";
        QTest::newRow("a kind") << 1 << PathColumn::Kind << "类型"
                                << "第 2 行 类型";
    }
    void cellsAreReadAsShown() {
        QFETCH(int, row);
        QFETCH(PathColumn, column);
        QFETCH(QString, head);
        QFETCH(QString, described);
        setInputs(QStringLiteral("5"));
        pasteWhole(kReferenceLines);
        compute();
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window_->view());
        QAccessibleInterface* cell = table->tableInterface()->cellAt(row, int(column));
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), shown(row, column));
        QVERIFY2(cell->text(QAccessible::Description).contains(described),
                 qPrintable(cell->text(QAccessible::Description)));
        // Qt makes a header's cell for the asker, who then owns it.
        const auto headText = [](const QList<QAccessibleInterface*>& heads) {
            QStringList texts;
            for (QAccessibleInterface* made : heads) {
                texts << made->text(QAccessible::Name);
                QAccessible::deleteAccessibleInterface(
                    QAccessible::registerAccessibleInterface(made));
            }
            return texts;
        };
        QCOMPARE(headText(cell->tableCellInterface()->columnHeaderCells()), QStringList{head});
        QCOMPARE(headText(cell->tableCellInterface()->rowHeaderCells()),
                 QStringList{QString::number(row + 1)});
    }

    // 结论 is read as its sentence and reached by Tab, and so is the chart, read in words.
    void conclusionAndChartAreReachedAndRead() {
        setInputs(QStringLiteral("5"));
        pasteWhole(kReferenceLines);
        compute();
        auto* conclusion = FindControl<QLabel>(*window_, "结论");
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(conclusion);
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("结论：") + conclusion->text());
        auto* chart = FindControl<QWidget>(*window_, "温升沿路径");
        const QAccessibleInterface* chartRead = QAccessible::queryAccessibleInterface(chart);
        QCOMPARE(chartRead->text(QAccessible::Name), QStringLiteral("温升沿路径"));
        QVERIFY(chartRead->text(QAccessible::Description)
                    .startsWith(QStringLiteral("温升沿路径，全长")));
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QSet<QWidget*> reached;
        field("电流")->setFocus();
        for (int i = 0; i < 40 && !reached.contains(QApplication::focusWidget()); ++i) {
            reached.insert(QApplication::focusWidget());
            QWidget* focused = QApplication::focusWidget();
            // Tab moves between the table's cells; Ctrl+Tab leaves it.
            QTest::keyClick(focused, Qt::Key_Tab,
                            focused == window_->view() ? Qt::ControlModifier : Qt::NoModifier);
        }
        QVERIFY(reached.contains(conclusion));
        QVERIFY(reached.contains(chart));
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
        // Space opens a cell with its text kept: Enter leaves it as it was.
        QTest::keyClick(view, Qt::Key_Tab);
        QTest::keyClick(view, Qt::Key_Tab);
        QCOMPARE(view->currentIndex().column(), int(PathColumn::SecondSize));
        QTest::keyClick(view, Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        const PathElementTexts& trace = window_->table().elements().at(0);
        QCOMPARE(QString::fromStdString(trace.width), QStringLiteral("100mil"));
        QCOMPARE(QString::fromStdString(trace.thickness), QStringLiteral("2oz"));
        QCOMPARE(QString::fromStdString(trace.length), QStringLiteral("40mm"));
        QCOMPARE(trace.layer, Layer::Inner);
        // Ctrl+Tab leaves the table for the chart after it, Ctrl+Shift+Tab for the button
        // before it.
        QTest::keyClick(view, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("温升沿路径"));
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

    // Enter in the table computes. Ctrl+C there copies the rows selected, as the pasted rows
    // are, and once the keyboard has moved on, with no row selected, the results.
    void enterInTheTableComputes() {
        setInputs(QStringLiteral("5"));
        pasteWhole(kReferenceLines);
        QTableView* view = window_->view();
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(window_->result()->elements.size(), 4U);
        QCOMPARE(field("总电阻")->text(), WithPrefix(window_->result()->resistance, "Ω"));
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QApplication::clipboard()->text().startsWith(
            QStringLiteral("走线\t外层\t100mil\t1oz\t50mm\n")));
        QTest::keyClick(view, Qt::Key_Down);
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
        QCOMPARE(window_->fileName(), folder.filePath(QStringLiteral("net.tcpath")));
        QCOMPARE(window_->windowTitle(), QStringLiteral("电流路径 - net.tcpath[*]"));
        QVERIFY(!window_->isWindowModified());
        const std::vector<PathElementTexts> saved = window_->table().elements();

        QSettings().clear();
        open();
        chosenFile_ = folder.filePath(QStringLiteral("net.tcpath"));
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
    void brokenFileLeavesThePath_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("said");
        QTest::newRow("newer version")
            << "broken.json" << QByteArray(R"({"format": "tracecurrent-path", "version": 9})")
            << "新版";
        QTest::newRow("of the path's extension, not a path")
            << "other.tcpath" << QByteArray(R"({"name": "board"})") << "不是电流路径文件";
        QTest::newRow("of the path's extension, not JSON")
            << "notes.tcpath" << QByteArray("L1 焊盘\n") << "文件不完整或已损坏";
    }
    void brokenFileLeavesThePath() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, said);
        const QTemporaryDir folder;
        chosenFile_ = folder.filePath(name);
        QFile file(chosenFile_);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        pasteWhole(kReferenceLines);
        const PathTexts before = typed();
        window_->open();
        QCOMPARE(told_.size(), 1);
        QVERIFY2(told_.front().text.contains(name) && told_.front().text.contains(said),
                 qPrintable(told_.front().text));
        QCOMPARE(typed(), before);
        QCOMPARE(window_->windowTitle(), QStringLiteral("电流路径[*]"));
        QVERIFY(window_->isWindowModified());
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
            return line.startsWith(QStringLiteral("1\t走线\t\t外层\t100mil\t1oz\t50mm\t"));
        }));
        QVERIFY(lines.contains(QStringLiteral("最热元件(行)\t4")));
        const auto row = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
            return line.startsWith(
                       QStringLiteral("4\t走线\t\t外层\t20mil\t1oz\t2mm\t\tIPC-2152 外层\t")) &&
                   line.split(QLatin1Char('\t')).at(11).startsWith(QStringLiteral("124."));
        });
        QVERIFY(row != lines.end());
    }

    // Each action is one step: undone, every text of the path is as it was, to the character;
    // redone, as the action left it. The title's "*" follows the file's state.
    void everyChangeIsUndoneAndRedone_data() {
        QTest::addColumn<Action>("action");
        const QMetaEnum actions = QMetaEnum::fromType<Action>();
        for (int i = 0; i < actions.keyCount(); ++i) {
            QTest::newRow(actions.key(i)) << Action(actions.value(i));
        }
    }
    void everyChangeIsUndoneAndRedone() {
        QFETCH(Action, action);
        const QTemporaryDir folder;
        startFromFile(kReferenceLines, folder.filePath(QStringLiteral("net.tcpath")));
        const PathTexts before = typed();
        QVERIFY(!window_->table().stale());
        act(action);
        QVERIFY(window_->table().stale());
        const PathTexts after = typed();
        QVERIFY(after != before);
        QCOMPARE(window_->steps().count(), 1);
        QVERIFY(window_->isWindowModified());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(typed(), before);
        QVERIFY(!window_->isWindowModified());
        // Back to what they were computed from, the figures are fresh again.
        QVERIFY(!window_->table().stale());
        QVERIFY(!field("总电阻")->toolTip().startsWith(QStringLiteral("输入已更改")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(typed(), after);
        QVERIFY(window_->isWindowModified());
        window_->steps().undo();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(typed(), after);
        QVERIFY(told_.isEmpty());
    }

    // Undo and redo are in the table's menu too, naming what they undo and redo.
    void tableMenuUndoesAndRedoes() {
        auto* menu = FindControl<QMenu>(*window_, "rowMenu");
        auto* undo = FindControl<QAction>(*window_, "undo");
        QVERIFY(menu->actions().contains(undo));
        QVERIFY(!undo->isEnabled());
        QTest::mouseClick(FindControl<QPushButton>(*window_, "addVia"), Qt::LeftButton);
        QCOMPARE(undo->text(), QStringLiteral("撤销 添加过孔"));
        undo->trigger();
        QCOMPARE(window_->table().rowCount(), 1);
        QCOMPARE(FindControl<QAction>(*window_, "redo")->text(), QStringLiteral("重做 添加过孔"));
    }

    // Before a new path or another file takes the unsaved one's place, the user is asked:
    // 保存 saves it first (asking for a name when it has none), 不保存 lets it go, 取消 keeps it.
    void unsavedChangesAreAskedAbout_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("named");
        QTest::addColumn<SaveAnswer>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<bool>("saved");
        for (const char* action : {"new", "open", "recent"}) {
            QTest::addRow("%s, 保存", action) << action << true << SaveAnswer::Save << true << true;
            QTest::addRow("%s, 不保存", action)
                << action << true << SaveAnswer::Discard << true << false;
            QTest::addRow("%s, 取消", action)
                << action << true << SaveAnswer::Cancel << false << false;
        }
        QTest::newRow("new, 保存 a path without a name")
            << "new" << false << SaveAnswer::Save << true << true;
        QTest::newRow("open, 保存 a path without a name")
            << "open" << false << SaveAnswer::Save << true << true;
    }
    void unsavedChangesAreAskedAbout() {
        QFETCH(QString, action);
        QFETCH(bool, named);
        QFETCH(SaveAnswer, answer);
        QFETCH(bool, replaced);
        QFETCH(bool, saved);
        const QTemporaryDir folder;
        const QString first = folder.filePath(QStringLiteral("buck.tcpath"));
        const QString other = folder.filePath(QStringLiteral("led.tcpath"));
        const QString unnamed = folder.filePath(QStringLiteral("new.tcpath"));
        pasteWhole(QStringLiteral("过孔\t0.3mm\t25um\t1.6mm\t12\n"));
        QVERIFY(window_->saveTo(other));
        startFromFile(kReferenceLines, first);
        if (!named) {
            window_->startNew();
        }
        // The save-as dialog gives the new file's name, the open dialog the other file.
        window_->setFileChooser(
            [&](bool saving, const QString&) { return saving ? unnamed : other; });
        ReplaceText(*field("电流"), QStringLiteral("20A"));
        const PathTexts edited = typed();
        answer_ = answer;
        asked_.clear();
        if (action == QStringLiteral("new")) {
            QTest::keyClick(window_.get(), Qt::Key_N, Qt::ControlModifier);
        } else if (action == QStringLiteral("open")) {
            QTest::keyClick(window_.get(), Qt::Key_O, Qt::ControlModifier);
        } else {
            auto* recent = FindControl<QMenu>(*window_, "recentMenu");
            recent->actions().at(1)->trigger(); // the latest is the one open
        }
        QCOMPARE(asked_.size(), 1);
        QVERIFY2(asked_.front().contains(named ? QStringLiteral("“buck.tcpath”有未保存的更改")
                                               : QStringLiteral("还没有保存")),
                 qPrintable(asked_.front()));
        QVERIFY(told_.isEmpty());
        QCOMPARE(typed() != edited, replaced);
        QCOMPARE(window_->isWindowModified(), !replaced);
        const auto kept = OpenPathFile(named ? first : unnamed);
        QCOMPARE(std::holds_alternative<PathTexts>(kept) &&
                     std::get<PathTexts>(kept).current == std::string("20A"),
                 saved);
        if (replaced) {
            QCOMPARE(window_->fileName(), action == QStringLiteral("new") ? QString() : other);
        }
        // Nothing unsaved, nothing asked.
        answer_ = SaveAnswer::Discard;
        asked_.clear();
        window_->startNew();
        window_->startNew();
        QCOMPARE(asked_.size(), replaced ? 0 : 1);
    }

    // 保存 before another file opens, where the save fails: said, and nothing is set aside.
    void failedSaveBeforeOpeningKeepsThePath() {
        const QTemporaryDir folder;
        QFile plain(folder.filePath(QStringLiteral("plain.txt")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QString other = folder.filePath(QStringLiteral("led.tcpath"));
        QVERIFY(window_->saveTo(other));
        window_->startNew();
        window_->setFileChooser([&](bool saving, const QString&) {
            return saving ? folder.filePath(QStringLiteral("plain.txt/net.tcpath")) : other;
        });
        pasteWhole(kReferenceLines);
        const PathTexts before = typed();
        answer_ = SaveAnswer::Save;
        window_->open();
        QCOMPARE(told_.size(), 1);
        QVERIFY2(told_.front().text.startsWith(QStringLiteral("无法把电流路径保存到")),
                 qPrintable(told_.front().text));
        QCOMPARE(typed(), before);
        QVERIFY(window_->isWindowModified());
        QVERIFY(window_->fileName().isEmpty());
    }

    // A paste goes where the keyboard is, replacing the row 添加走线 has just put in, or after
    // the keyboard's row; selected rows it replaces. The pasted rows are selected and shown.
    void pasteLandsWhereTheKeyboardIs_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("rows");
        QTest::newRow("after the keyboard's row") << "row 2" << 2 << 7;
        // Row 1 clicked first stays as it was: the keyboard has moved to the new row.
        QTest::newRow("over the row 添加走线 put in") << "added" << 5 << 7;
        QTest::newRow("over rows selected by their numbers") << "rows 2 and 3" << 1 << 5;
        QTest::newRow("over every row") << "all" << 0 << 2;
        QTest::newRow("at the end of an empty path") << "empty" << 0 << 2;
    }
    void pasteLandsWhereTheKeyboardIs() {
        QFETCH(QString, place);
        QFETCH(int, at);
        QFETCH(int, rows);
        // Enough rows that some lie out of sight.
        pasteWhole(kReferenceLines + QStringLiteral("走线\t外层\t30\t1oz\t10mm\n"));
        QTableView* view = window_->view();
        view->resize(view->width(), view->horizontalHeader()->height() + 3 * view->rowHeight(0));
        std::vector<PathElementTexts> expected = window_->table().elements();
        const QModelIndex firstCell = window_->table().index(0, int(PathColumn::FirstSize));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(firstCell).center());
        if (place == QStringLiteral("row 2")) {
            QTest::keyClick(view, Qt::Key_Down);
        } else if (place == QStringLiteral("added")) {
            QTest::mouseClick(FindControl<QPushButton>(*window_, "addTrace"), Qt::LeftButton);
        } else if (place == QStringLiteral("rows 2 and 3")) {
            // As clicking the rows' numbers selects them.
            view->selectionModel()->select(
                QItemSelection(window_->table().index(1, 0),
                               window_->table().index(2, kPathColumns - 1)),
                QItemSelectionModel::ClearAndSelect);
            expected.erase(expected.begin() + 1, expected.begin() + 3);
        } else if (place == QStringLiteral("all")) {
            QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
            expected.clear();
        } else {
            window_->table().setElements({});
            expected.clear();
        }
        const std::vector<PathElementTexts> pasted = {TraceTexts(Layer::Inner, "10", "1oz", "1mm"),
                                                      ViaGroupTexts("0.2mm", "20um", "1.6mm", "2")};
        expected.insert(expected.begin() + at, pasted.begin(), pasted.end());
        QApplication::clipboard()->setText(
            QStringLiteral("走线\t内层\t10\t1oz\t1mm\n过孔\t0.2mm\t20um\t1.6mm\t2\n"));
        view->setFocus();
        QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(told_.isEmpty());
        QCOMPARE(window_->table().rowCount(), rows);
        QCOMPARE(window_->table().elements() == expected, true);
        QItemSelectionModel& selection = *view->selectionModel();
        for (int row = 0; row < rows; ++row) {
            QCOMPARE(selection.isRowSelected(row), row == at || row == at + 1);
        }
        QCOMPARE(view->currentIndex().row(), at);
        QVERIFY(view->viewport()->rect().intersects(
            view->visualRect(window_->table().index(at, int(PathColumn::FirstSize)))));
    }

    // What 复制结果 writes, and its element rows alone with their head and row numbers, paste
    // back as the same path, names and all.
    void copiedResultsPasteBack_data() {
        QTest::addColumn<bool>("whole");
        QTest::newRow("the whole copy") << true;
        QTest::newRow("the element rows with their head") << false;
    }
    void copiedResultsPasteBack() {
        QFETCH(bool, whole);
        setInputs(QStringLiteral("5"));
        pasteWhole(QStringLiteral("走线\t外层\t100mil\t1oz\t50mm\tL1 焊盘\n"
                                  "过孔\t0.3mm\t25um\t1.6mm\t4\n"
                                  "走线\t内层\t150mil\t1oz\t30mm\tJ1 缩颈\n"));
        compute();
        const std::vector<PathElementTexts> before = window_->table().elements();
        QCOMPARE(before.front().name, std::string("L1 焊盘"));
        window_->copyResults();
        QString copied = QApplication::clipboard()->text();
        if (!whole) {
            const qsizetype head = copied.indexOf(QStringLiteral("\n行\t")) + 1;
            copied = copied.mid(head, copied.indexOf(QStringLiteral("\n\n"), head) - head);
        }
        window_->startNew();
        pasteWhole(copied);
        QVERIFY2(told_.isEmpty(), qPrintable(told_.isEmpty() ? QString() : told_.front().text));
        QCOMPARE(window_->table().elements() == before, true);
    }

    // An element's name is shown, and names it where the path's figures do.
    void namesNameTheElements() {
        setInputs(QStringLiteral("5"));
        pasteWhole(kReferenceLines);
        typeInCell(0, PathColumn::Name, QStringLiteral("L1 焊盘"));
        typeInCell(3, PathColumn::Name, QStringLiteral("J1 缩颈"));
        compute();
        QCOMPARE(shown(3, PathColumn::Name), QStringLiteral("J1 缩颈"));
        QVERIFY(field("最热元件")->text().startsWith(QStringLiteral("第 4 行 J1 缩颈（走线）")));
        // The first element beyond the allowed rise.
        const QString conclusion = FindControl<QLabel>(*window_, "结论")->text();
        QVERIFY2(conclusion.contains(QStringLiteral("：第 1 行 L1 焊盘（走线）温升")),
                 qPrintable(conclusion));
    }

    // The input columns' heads name the unit a bare number is read in, and a cell's tooltip
    // what its text was read as.
    void unitsWhereTheDesignerLooks_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<PathColumn>("column");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("tip");
        QTest::newRow("bare width") << 0 << PathColumn::FirstSize << "线宽/孔径 (mil)"
                                    << "100 → 100 mil ≈ 2.54 mm";
        QTest::newRow("copper in oz") << 0 << PathColumn::SecondSize << "铜厚/孔铜厚度 (mil)"
                                      << "1oz → 1oz = 1.378 mil ≈ 0.035 mm";
        QTest::newRow("bare length") << 0 << PathColumn::ThirdSize << "长度/板厚 (mil)"
                                     << "50 → 50 mil ≈ 1.27 mm";
        QTest::newRow("hole in mm") << 1 << PathColumn::FirstSize << "线宽/孔径 (mil)"
                                    << "0.3mm → 0.3mm = 11.81 mil";
        QTest::newRow("count") << 1 << PathColumn::Count << "个数"
                               << "并联的过孔个数，整数";
    }
    void unitsWhereTheDesignerLooks() {
        QFETCH(int, row);
        QFETCH(PathColumn, column);
        QFETCH(QString, head);
        QFETCH(QString, tip);
        pasteWhole(QStringLiteral("走线\t外层\t100\t1oz\t50\n过孔\t0.3mm\t25um\t1.6mm\t4\n"));
        const QAbstractItemModel& table = window_->table();
        QCOMPARE(table.headerData(int(column), Qt::Horizontal).toString(), head);
        QCOMPARE(table.index(row, int(column)).data(Qt::ToolTipRole).toString(), tip);
    }

    // 最近打开 lists the files opened and saved last, eight at most, the latest first; one
    // that is gone is said to be, and taken off the list.
    void recentFilesAreListed() {
        const QTemporaryDir folder;
        QStringList files;
        for (int i = 1; i <= 9; ++i) {
            files.prepend(folder.filePath(QStringLiteral("net%1.tcpath").arg(i)));
            QVERIFY(window_->saveTo(files.front()));
        }
        QCOMPARE(window_->recentFiles().files(), files.mid(0, 8));
        QVERIFY(QFile::remove(files.at(2)));
        auto* recent = FindControl<QMenu>(*window_, "recentMenu");
        QCOMPARE(recent->actions().size(), 8);
        QVERIFY(recent->actions().at(2)->text().startsWith(QStringLiteral("&3 net7.tcpath")));
        recent->actions().at(2)->trigger();
        QCOMPARE(told_.size(), 1);
        QVERIFY2(told_.front().text.contains(QStringLiteral("net7.tcpath")) &&
                     told_.front().text.endsWith(QStringLiteral("已将它从“最近打开”中移除。")),
                 qPrintable(told_.front().text));
        QCOMPARE(window_->fileName(), files.front());
        QVERIFY(!window_->recentFiles().files().contains(files.at(2)));
        QCOMPARE(recent->actions().size(), 7);
        // Opened again, a file comes first.
        recent->actions().at(3)->trigger();
        QCOMPARE(window_->fileName(), files.at(4));
        QCOMPARE(window_->recentFiles().files().front(), files.at(4));
    }

    // A file dropped on the window opens in it.
    void droppedFileOpens() {
        const QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("net.tcpath"));
        pasteWhole(kReferenceLines);
        QVERIFY(window_->saveTo(file));
        window_->startNew();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        const QPoint at = window_->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(window_.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(window_.get(), &drop);
        QCOMPARE(window_->fileName(), file);
        QCOMPARE(window_->table().rowCount(), 4);
    }

    // The report holds what the window shows: every cell of the table, flagged as there, the
    // totals, the conclusion, on one A4 page, with the file's name, as pdftotext reads it.
    void reportHoldsTheFiguresShown() {
        const QTemporaryDir folder;
        setInputs(QStringLiteral("5"), QStringLiteral("50mV"));
        ReplaceText(*field("boardThickness"), QStringLiteral("1.6mm"));
        pasteWhole(kReferenceLines);
        typeInCell(3, PathColumn::Name, QStringLiteral("J1 缩颈"));
        QVERIFY(window_->saveTo(folder.filePath(QStringLiteral("buck.tcpath"))));
        compute();
        QString offered;
        window_->setReportFileAsker([&](QWidget*, const QString& suggested) {
            offered = suggested;
            return folder.filePath(QStringLiteral("report"));
        });
        QTest::keyClick(window_.get(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY2(told_.isEmpty(), qPrintable(told_.isEmpty() ? QString() : told_.front().text));
        QVERIFY2(offered.endsWith(QStringLiteral("/buck.pdf")), qPrintable(offered));
        const QString text = PdfText(folder.filePath(QStringLiteral("report.pdf")));
        QCOMPARE(text.count(QLatin1Char('\f')), 1); // one page
        const QString read = WithoutBlanks(text);
        QStringList shownTexts{QStringLiteral("电流路径报告"), QStringLiteral("buck.tcpath"),
                               FindControl<QLabel>(*window_, "结论")->text()};
        for (const char* total : {"总电阻", "总压降", "总功耗", "路径允许电流", "最热元件"}) {
            shownTexts << field(total)->text();
        }
        const QAbstractItemModel& table = window_->table();
        for (int row = 0; row < table.rowCount(); ++row) {
            for (int column = 0; column < table.columnCount(); ++column) {
                shownTexts << table.index(row, column).data().toString();
            }
        }
        for (const QString& shownText : shownTexts) {
            QVERIFY2(read.contains(WithoutBlanks(shownText)), qPrintable(shownText));
        }
    }

    // A report that cannot be written is said to be, naming the file; a report already there
    // stays as it was.
    void failedReportIsTold_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("diskFull");
        QTest::newRow("in a folder that is a file") << "plain.txt/net.pdf" << false;
#ifdef Q_OS_UNIX
        QTest::newRow("on a full disk") << "old.pdf" << true;
#endif
    }
    void failedReportIsTold() {
        QFETCH(QString, name);
        QFETCH(bool, diskFull);
        const QTemporaryDir folder;
        for (const char* kept : {"plain.txt", "old.pdf"}) {
            QFile file(folder.filePath(QLatin1String(kept)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("kept");
        }
        window_->setReportFileAsker(
            [&](QWidget*, const QString&) { return folder.filePath(name); });
        const PathTexts before = typed();
        {
#ifdef Q_OS_UNIX
            std::optional<FileSizeLimit> limit;
            if (diskFull) {
                limit.emplace(4);
            }
#endif
            window_->exportReport();
        }
        QCOMPARE(told_.size(), 1);
        QVERIFY2(told_.front().text.startsWith(QStringLiteral("无法把报告保存到")) &&
                     told_.front().text.contains(QFileInfo(name).fileName()),
                 qPrintable(told_.front().text));
        QFile old(folder.filePath(QStringLiteral("old.pdf")));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("kept"));
        QCOMPARE(typed(), before);
    }

    // The allowed rise and the currents it allows are judged as the element figures are:
    // amber, with the reason, where they lie beyond a model's fit or the board's limit. A rise
    // below a chart's lowest curve is no caution, and its tooltip says why.
    void figuresAreJudged_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("rise");
        QTest::addColumn<QString>("line");
        QTest::addColumn<PathColumn>("column");
        QTest::addColumn<bool>("flagged");
        QTest::addColumn<QString>("reason");
        QTest::newRow("allowed current past IPC-2152's 30 A")
            << "5"
            << "40"
            << "走线\t外层\t1000\t2oz\t50mm" << PathColumn::AllowedCurrent << true
            << "在此电流和允许温升下超出 IPC-2152 的适用范围：电流超过 30 A";
        QTest::newRow("allowed rise past the fit and the board")
            << "5"
            << "150"
            << "走线\t外层\t100\t1oz\t50mm" << PathColumn::AllowedCurrent << true
            << "环境温度加允许温升为 175 ℃，超过板材的常见上限 130 ℃";
        QTest::newRow("allowed current within everything")
            << "5"
            << "20"
            << "走线\t外层\t1000\t2oz\t50mm" << PathColumn::AllowedCurrent << false << "";
        // Four vias at 1 A: each rises less than 10 ℃.
        QTest::newRow("vias below the chart's lowest curve")
            << "1"
            << "10"
            << "过孔\t0.3mm\t25um\t1.6mm\t4" << PathColumn::AloneRise << false
            << "温升低于 10 ℃，在 IPC-2221 图表最低的曲线之下";
        QTest::newRow("trace below 1 ℃") << "0.1"
                                         << "10"
                                         << "走线\t外层\t50\t1oz\t20mm" << PathColumn::Rise << false
                                         << "温升低于 1 ℃，在 IPC-2152 图表最低的曲线之下";
    }
    void figuresAreJudged() {
        QFETCH(QString, current);
        QFETCH(QString, rise);
        QFETCH(QString, line);
        QFETCH(PathColumn, column);
        QFETCH(bool, flagged);
        QFETCH(QString, reason);
        ReplaceText(*field("电流"), current);
        ReplaceText(*field("允许温升"), rise);
        pasteWhole(line + QLatin1Char('\n'));
        compute();
        QVERIFY(told_.isEmpty());
        const QModelIndex cell = window_->table().index(0, int(column));
        QCOMPARE(cell.data().toString().endsWith(QStringLiteral(" *")), flagged);
        QCOMPARE(cell.data(Qt::BackgroundRole).isValid(), flagged);
        const QString tip = cell.data(Qt::ToolTipRole).toString();
        QVERIFY2(tip.contains(reason), qPrintable(tip));
        if (column == PathColumn::AllowedCurrent && flagged) {
            QVERIFY(field("路径允许电流")->text().endsWith(QStringLiteral(" *")));
            QVERIFY2(field("路径允许电流")->toolTip().contains(reason),
                     qPrintable(field("路径允许电流")->toolTip()));
        }
    }

    // An allowed rise past the fit is said in the conclusion; one that reaches copper's melting
    // point is refused, naming the rise that is left.
    void allowedRiseIsJudgedInTheConclusion() {
        ReplaceText(*field("允许温升"), QStringLiteral("150"));
        compute();
        const QString conclusion = FindControl<QLabel>(*window_, "结论")->text();
        QVERIFY2(conclusion.contains(QStringLiteral(
                     "允许温升 150 ℃ 超出模型的拟合范围（最高 100 ℃），环境温度加允许温升为 "
                     "175 ℃，超过板材的常见上限 130 ℃，以上仅供参考")),
                 qPrintable(conclusion));
        ReplaceText(*field("允许温升"), QStringLiteral("2000"));
        compute();
        QCOMPARE(told_.size(), 1);
        QCOMPARE(told_.front().text,
                 QStringLiteral("允许温升“2000”过高：环境温度加允许温升达到了铜的熔点 1084 ℃，"
                                "铜在此前就已熔化。请输入低于 1059 ℃ 的允许温升。"));
    }

    // Made as small as it goes, the window keeps every control legible: buttons whole, the
    // table's head and three rows, wrapped texts at their full height; and it fits a 1366 × 768
    // screen under a title bar.
    void smallestWindowStaysLegible() {
        window_->resize(200, 150);
        QApplication::processEvents();
        QCOMPARE(window_->size(), window_->minimumSize());
        for (const QPushButton* button : window_->findChildren<QPushButton*>()) {
            QVERIFY2(button->width() >= button->minimumSizeHint().width(),
                     qPrintable(button->objectName()));
        }
        QTableView* view = window_->view();
        QVERIFY(view->viewport()->height() >= 3 * view->verticalHeader()->defaultSectionSize());
        QVERIFY(window_->width() <= 1366 && window_->height() <= 738);
        for (const QLabel* label : window_->findChildren<QLabel*>()) {
            if (label->isVisible() && label->wordWrap() && !label->text().isEmpty()) {
                QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                         qPrintable(label->text()));
            }
        }
    }
};

} // namespace tracecurrent

int main(int argc, char* argv[]) {
    return tracecurrent::RunWindowTest<tracecurrent::PathWindowTest>(argc, argv);
}

#include "PathWindowTest.moc"
