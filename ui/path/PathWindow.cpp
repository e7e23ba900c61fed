#include "PathWindow.h"

#include "ColumnFit.h"
#include "PathFile.h"
#include "PathFileError.h"
#include "PathFileType.h"
#include "PathLayerDelegate.h"
#include "PathLines.h"
#include "PathMessage.h"
#include "PathProfileChart.h"
#include "PathReport.h"
#include "PathReportPage.h"
#include "PathTableCommands.h"
#include "QuantityText.h"
#include "TraceDesign.h"
#include "TypedText.h"
#include "chart/ChartBox.h"
#include "document/DocumentState.h"
#include "document/FieldUndo.h"
#include "document/UndoActions.h"
#include "fields/BoardInputs.h"
#include "results/BoardFactorTexts.h"
#include "results/FigureText.h"
#include "window/DialogFolder.h"
#include "window/WindowCommands.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QUndoStack>

#include <algorithm>
#include <memory>

namespace tracecurrent {

namespace {

const QString kElementsKey = QStringLiteral("path/elements");
const QString kFileKey = QStringLiteral("path/file");
const QString kFolderKey = QStringLiteral("path/folder");
const QString kModifiedKey = QStringLiteral("path/modified");

TextCheck DesignReading(DesignField field) {
    return [field](const QString& text) {
        return std::holds_alternative<double>(ReadDesignField(field, text.toStdString()));
    };
}

InputField InputOf(PathInput input) {
    const auto field = [](const char* key, const char* unit, const char* text, const QString& tip,
                          TextCheck reads) {
        return InputField{{},
                          QString::fromUtf8(unit),
                          QLatin1String(text),
                          tip,
                          QStringLiteral("path/") + QLatin1String(key),
                          {},
                          std::move(reads)};
    };
    InputField made;
    switch (input) {
    case PathInput::Current:
        made = field("current", "A", "3A",
                     QStringLiteral("流过整条路径的电流，单位 A；也可带单位，例如 5A、500mA"),
                     DesignReading(DesignField::Current));
        break;
    case PathInput::Ambient:
        made = field("ambient", "℃", "25", QStringLiteral("环境温度，单位 ℃"),
                     DesignReading(DesignField::Ambient));
        break;
    case PathInput::Rise:
        made = field(
            "rise", "℃", "10",
            QStringLiteral("每个元件允许的温升，单位 ℃，例如 10、10℃；也可写开尔文，例如 10K"),
            DesignReading(DesignField::Rise));
        break;
    case PathInput::DropLimit:
        made = field("dropLimit", "mV", "",
                     QStringLiteral("整条路径允许的压降，例如 50mV、0.05V；不带单位时按 mV；"
                                    "不填则不检查压降"),
                     [](const QString& text) {
                         return text.trimmed().isEmpty() ||
                                std::holds_alternative<double>(ReadVoltage(text.toStdString()));
                     });
        break;
    }
    made.name = PathInputName(input);
    return made;
}

PathElementTexts NewTrace() {
    return TraceTexts(Layer::Outer, "50", "1oz", "20mm");
}

PathElementTexts NewVia() {
    return ViaGroupTexts("0.3mm", "25um", "1.6mm", "1");
}

// Where the file dialog starts: the folder a path was last opened from or saved to.
QString PathFolder() {
    return DialogFolder(kFolderKey, QStandardPaths::DocumentsLocation);
}

// The conditions as a list: "板厚 1.6 mm，到铜平面距离 0.2 mm"; "未填" when there is none.
bool Given(const BoardTexts& board, BoardField field) {
    return !QString::fromStdString(TextOf(board, field)).trimmed().isEmpty();
}

QString BoardListText(const BoardTexts& board) {
    QStringList given;
    for (const BoardField field : kBoardFields) {
        if (Given(board, field)) {
            given << BoardFieldName(field) + QLatin1Char(' ') +
                         QString::fromStdString(TextOf(board, field));
        }
    }
    return given.isEmpty() ? QStringLiteral("未填") : given.join(QStringLiteral("，"));
}

bool HasConditions(const BoardTexts& board) {
    return std::ranges::any_of(kBoardFields,
                               [&board](BoardField field) { return Given(board, field); });
}

bool AskWhichBoard(QWidget* parent, const BoardTexts& kept, const BoardTexts& handed) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("板况不同"),
                    QStringLiteral("电流路径的板况（%1）与走线计算的板况（%2）不同。路径中的"
                                   "走线都按同一板况计算，要用哪一个？")
                        .arg(BoardListText(kept), BoardListText(handed)),
                    QMessageBox::NoButton, parent);
    QPushButton* take = box.addButton(QStringLiteral("用走线计算的板况"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("保留路径的板况"), QMessageBox::RejectRole);
    box.exec();
    return box.clickedButton() == take;
}

// A path is saved in its own type, and opens from it or from JSON, as earlier versions saved it.
QString ChooseWithDialog(QWidget* parent, bool saving, const QString& folder) {
    const QString type = PathTypeName() + QStringLiteral(" (*.%1)").arg(kPathExtension);
    if (saving) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("保存电流路径"), folder, type);
    }
    return QFileDialog::getOpenFileName(
        parent, QStringLiteral("打开电流路径"), folder,
        PathTypeName() + QStringLiteral(" (*.%1 *.json);;所有文件 (*)").arg(kPathExtension));
}

// What an element pasted over is when the user has not touched it yet.
bool IsFreshRow(const PathElementTexts& element) {
    return element == NewTrace() || element == NewVia();
}

// Space opens the cell under the keyboard with its text kept, as F2 would (F2 is 经验值's in
// every window): typed into the cell, it would take the text's place. A trace's layer keeps
// Space for its list.
class SpaceOpensCell : public QObject {
public:
    explicit SpaceOpensCell(QTableView& view) : QObject(&view), view_(view) {
        view.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &view_ && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const QModelIndex cell = view_.currentIndex();
            if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier &&
                cell.isValid() && cell.column() != int(PathColumn::Layer) &&
                (cell.flags() & Qt::ItemIsEditable)) {
                view_.edit(cell);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTableView& view_;
};

// The local files among what is dragged onto the window.
QStringList DroppedFiles(const QMimeData& data) {
    QStringList files;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile()) {
            files << url.toLocalFile();
        }
    }
    return files;
}

} // namespace

PathWindow::PathWindow()
    : inputs_(
          *this, [this] { shown_.markStale(); }, [this] { compute(); }),
      board_(
          *this, [this] { shown_.markStale(); }, [this] { compute(); }) {
    setObjectName(QStringLiteral("PathWindow"));
    document_ = new DocumentState(*this, QStringLiteral("电流路径"), {kFileKey, kModifiedKey});
    chooseFile_ = [this](bool saving, const QString& folder) {
        return ChooseWithDialog(this, saving, folder);
    };
    chooseBoard_ = [this](const BoardTexts& kept, const BoardTexts& handed) {
        return AskWhichBoard(this, kept, handed);
    };
    auto* layout = new QVBoxLayout(this);
    auto* inputs = new QHBoxLayout;
    inputs->addWidget(inputs_.addFrame(*this, kPathInputs, InputOf), 2);
    inputs->addWidget(createBoardInputs(), 1);
    layout->addLayout(inputs);
    // The table and the profile share the height; the user moves the line between them.
    auto* split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("tableAndProfile"));
    split->setChildrenCollapsible(false);
    split->addWidget(createTable());
    split->addWidget(createProfile());
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    layout->addWidget(split, 1);
    AddCommandButtons(
        profileBox_->buttonRow(), QStringLiteral("输入、各元件的结果和合计"), [this] { compute(); },
        [this] { copyResults(); });
    auto* report = new QPushButton(QStringLiteral("导出报告…"), this);
    report->setObjectName(QStringLiteral("exportReport"));
    report->setAccessibleName(QStringLiteral("导出报告"));
    report->setToolTip(
        QStringLiteral("把输入、各元件的结果、合计、结论和温升曲线存为一页 A4 的 PDF（Ctrl+P）"));
    connect(report, &QPushButton::clicked, this, [this] { exportReport(); });
    profileBox_->buttonRow().addWidget(report);
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this,
            [this] { exportReport(); });
    note_ = new NoteLine;
    layout->addWidget(note_);
    layout->addWidget(createTotals());
    layout->addWidget(
        new QLabel(PathModelsText() + QStringLiteral("* 需注意，悬停查看原因。"), this));
    for (QLabel* label : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        label->setWordWrap(true);
    }

    shown_.followStale([this](const QString& notice) {
        if (!notice.isEmpty()) {
            table_.markStale();
        }
    });
    SetUpWindowKeys(*this, [this] { copyResults(); });
    // Every change to the path is a step: the table's through its model, the fields' as typed.
    QUndoStack& steps = document_->steps();
    table_.setUndoStack(&steps);
    for (const PathInput input : kPathInputs) {
        RecordFieldEdits(*inputs_[input], steps);
    }
    for (const BoardField field : kBoardFields) {
        RecordFieldEdits(*board_[field], steps);
    }
    // A step back to the texts the figures were computed from shows them fresh again.
    connect(&steps, &QUndoStack::indexChanged, this, [this] {
        if (result_ && shown_.stale() && texts() == resultTexts_) {
            showResult();
        }
    });
    const UndoActions undo = AddUndoActions(*this, steps);
    QAction* first = rowMenu_->actions().constFirst();
    rowMenu_->insertActions(first, {undo.undo, undo.redo});
    rowMenu_->insertSeparator(first);
    // Restored before edits are followed: what was kept is no change.
    restoreElements();
    connect(&table_, &PathTableModel::edited, this, [this] {
        shown_.markStale();
        rememberElements();
    });
    document_->restore();
    setAcceptDrops(true);
    inputs_[kPathInputs.front()]->setFocus();
    // The window opens computed as the others do: a remembered input that keeps the path from
    // computing gives way to its default, and the note line says so. An element that does not
    // compute is the user's path, kept as it is for 计算 to name.
    const QStringList notes = ComputeRememberedInputs(
        [this]() -> std::optional<QLineEdit*> {
            resultTexts_ = texts();
            const auto outcome = ComputePath(resultTexts_);
            if (const auto* failure = std::get_if<PathFailure>(&outcome)) {
                if (failure->board) {
                    return board_[failure->board->field];
                }
                return failure->input ? std::optional(inputs_[*failure->input]) : std::nullopt;
            }
            result_ = std::get<PathResult>(outcome);
            showResult();
            return std::nullopt;
        },
        inputs_.rememberedFields() + board_.rememberedFields(), inputs_.notes() + board_.notes());
    note_->say(notes.join(QLatin1Char(' ')));
    fitTableWidth();
}

// The board's conditions, each optional, for every trace of the path, as the trace design
// window takes them.
QWidget* PathWindow::createBoardInputs() {
    auto* frame = new QGroupBox(QStringLiteral("板况（可不填）"), this);
    frame->setObjectName(QStringLiteral("board"));
    frame->setToolTip(BoardBaseText());
    auto* grid = new QGridLayout(frame);
    int row = 0;
    for (const BoardField field : kBoardFields) {
        board_.add(field, *grid, row++, 0, BoardInputOf(field, QStringLiteral("path/")))
            ->setPlaceholderText(QStringLiteral("可不填"));
    }
    return frame;
}

QWidget* PathWindow::createProfile() {
    const QString name = QStringLiteral("温升沿路径");
    profile_ = new PathProfileChart;
    profileBox_ = new ChartBox(name, profile_, this);
    profile_->setToolTip(name);
    shown_.followStale([this](const QString& notice) { profile_->setStaleNotice(notice); });
    return profileBox_;
}

// Wide enough for every column of the path it opens with, without scrolling sideways.
void PathWindow::fitTableWidth() {
    columnFit_->fit();
    // Figures wider than the opening path's, as most paths have, need no scrolling either.
    const int widestFigure =
        view_->fontMetrics().horizontalAdvance(QStringLiteral("000.0 A/mm² *")) +
        view_->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, view_) * 2;
    int width = view_->verticalHeader()->sizeHint().width() + 2 * view_->frameWidth() +
                view_->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < kPathColumns; ++column) {
        const int shown = view_->horizontalHeader()->sectionSize(column);
        width += column > int(PathColumn::Model) ? std::max(shown, widestFigure) : shown;
    }
    view_->setMinimumWidth(width);
}

QWidget* PathWindow::createTable() {
    auto* frame = new QGroupBox(QStringLiteral("路径元件（从电源到负载）"), this);
    frame->setObjectName(QStringLiteral("elements"));
    auto* layout = new QVBoxLayout(frame);
    auto* buttons = new QHBoxLayout;
    const auto button = [&](const QString& caption, const char* name, const QString& tip,
                            auto handler) {
        auto* made = new QPushButton(caption, frame);
        made->setObjectName(QLatin1String(name));
        made->setToolTip(tip);
        connect(made, &QPushButton::clicked, this, handler);
        buttons->addWidget(made);
        return made;
    };
    // A new element is typed next, so the table takes the keyboard at its first size.
    const auto add = [this](const PathElementTexts& element) {
        appendElement(element);
        view_->setFocus();
    };
    button(QStringLiteral("添加走线"), "addTrace", QStringLiteral("在末尾添加一段走线"),
           [add] { add(NewTrace()); });
    button(QStringLiteral("添加过孔"), "addVia", QStringLiteral("在末尾添加一组并联的过孔"),
           [add] { add(NewVia()); });
    button(QStringLiteral("删除"), "remove", QStringLiteral("删除选中的行（Delete）"),
           [this] { removeSelected(); });
    button(QStringLiteral("上移"), "moveUp", QStringLiteral("把当前行上移一行（Ctrl+Up）"),
           [this] { moveCurrent(-1); });
    button(QStringLiteral("下移"), "moveDown", QStringLiteral("把当前行下移一行（Ctrl+Down）"),
           [this] { moveCurrent(1); });
    buttons->addStretch();
    button(QStringLiteral("新建"), "new", QStringLiteral("开始一条新的电流路径（Ctrl+N）"),
           [this] { startNew(); });
    button(QStringLiteral("打开…"), "open", QStringLiteral("打开电流路径文件（Ctrl+O）"),
           [this] { open(); });
    QPushButton* recent = button(QStringLiteral("最近打开"), "recent",
                                 QStringLiteral("最近打开或保存的电流路径文件"), [] {});
    recentMenu_ = new QMenu(recent);
    recentMenu_->setObjectName(QStringLiteral("recentMenu"));
    recentMenu_->setToolTipsVisible(true);
    recent->setMenu(recentMenu_);
    showRecentFiles();
    button(QStringLiteral("保存"), "save", QStringLiteral("保存到当前文件（Ctrl+S）"),
           [this] { save(); });
    button(QStringLiteral("另存为…"), "saveAs", QStringLiteral("保存到另一个文件（Ctrl+Shift+S）"),
           [this] { saveAs(); });
    layout->addLayout(buttons);

    view_ = new QTableView(frame);
    view_->setObjectName(QStringLiteral("path"));
    view_->setAccessibleName(QStringLiteral("路径元件"));
    view_->setToolTip(QStringLiteral(
        "Tab 和方向键在单元格间移动，直接输入即改写，空格键打开单元格（保留原文）"
        "或层的列表；Enter 计算；Ctrl+Tab 离开表格；Ctrl+V 粘贴，Ctrl+C 复制选中的行；"
        "Ctrl+Z 撤销，Ctrl+Shift+Z 重做"));
    view_->setModel(&table_);
    view_->setItemDelegateForColumn(int(PathColumn::Layer), new PathLayerDelegate(view_));
    view_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                           QAbstractItemView::EditKeyPressed);
    view_->setTabKeyNavigation(true);
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    rowMenu_ = new QMenu(view_);
    rowMenu_->setObjectName(QStringLiteral("rowMenu"));
    rowMenu_->addAction(QStringLiteral("粘贴"), this, [this] { paste(); });
    rowMenu_->addAction(QStringLiteral("复制元件"), this, [this] { copyElements(); });
    rowMenu_->addAction(QStringLiteral("删除"), this, [this] { removeSelected(); });
    rowMenu_->addAction(QStringLiteral("上移"), this, [this] { moveCurrent(-1); });
    rowMenu_->addAction(QStringLiteral("下移"), this, [this] { moveCurrent(1); });
    connect(view_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // A trace under the pointer can be checked against an overload in time.
        const QModelIndex cell = view_->indexAt(at);
        std::unique_ptr<QAction> overload;
        if (openOverload_ && cell.isValid() &&
            table_.elements().at(std::size_t(cell.row())).kind == PathElementKind::Trace) {
            const PathElementTexts trace = table_.elements().at(std::size_t(cell.row()));
            overload = std::make_unique<QAction>(QStringLiteral("过载与脉冲…"));
            overload->setObjectName(QStringLiteral("overload"));
            connect(overload.get(), &QAction::triggered, this,
                    [this, trace] { openOverload_(trace); });
            rowMenu_->addAction(overload.get());
        }
        rowMenu_->exec(view_->viewport()->mapToGlobal(at));
    });
    new SpaceOpensCell(*view_);
    columnFit_ = new ColumnFit(*view_);
    // At its smallest the table shows its head and three rows above a scroll bar, which keeps
    // the whole window within a 1366 × 768 screen.
    view_->setMinimumHeight(view_->horizontalHeader()->sizeHint().height() +
                            3 * view_->verticalHeader()->defaultSectionSize() +
                            view_->horizontalScrollBar()->sizeHint().height() +
                            2 * view_->frameWidth());
    layout->addWidget(view_);

    const auto shortcut = [this](const QKeySequence& keys, auto handler) {
        auto* made = new QShortcut(keys, view_, nullptr, nullptr, Qt::WidgetShortcut);
        connect(made, &QShortcut::activated, this, handler);
    };
    shortcut(QKeySequence::Paste, [this] { paste(); });
    shortcut(QKeySequence::Copy, [this] { copyElements(); });
    shortcut(QKeySequence::Delete, [this] { removeSelected(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Up), [this] { moveCurrent(-1); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Down), [this] { moveCurrent(1); });
    // Tab moves between the cells; Ctrl+Tab leaves the table, as in other tab-taking widgets.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), [this] { focusNextChild(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), [this] { focusPreviousChild(); });
    // Enter in a cell being edited keeps its text; in the table, it computes.
    shortcut(QKeySequence(Qt::Key_Return), [this] { compute(); });
    shortcut(QKeySequence(Qt::Key_Enter), [this] { compute(); });
    const auto windowShortcut = [this](const QKeySequence& keys, auto handler) {
        auto* made = new QShortcut(keys, this);
        connect(made, &QShortcut::activated, this, handler);
    };
    windowShortcut(QKeySequence::New, [this] { startNew(); });
    windowShortcut(QKeySequence::Open, [this] { open(); });
    windowShortcut(QKeySequence::Save, [this] { save(); });
    windowShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { saveAs(); });
    return frame;
}

QWidget* PathWindow::createTotals() {
    auto* frame = new QGroupBox(QStringLiteral("整条路径"), this);
    frame->setObjectName(QStringLiteral("totals"));
    auto* grid = new QGridLayout(frame);
    // As PathTotals gives them, each as wide as its widest text mostly is.
    const std::pair<QString, QString> totals[] = {
        {QStringLiteral("总电阻"), QStringLiteral("000.0 mΩ")},
        {QStringLiteral("总压降"), QStringLiteral("000.0 mV")},
        {QStringLiteral("总功耗"), QStringLiteral("000.0 mW")},
        {QStringLiteral("路径允许电流"), QStringLiteral("000.0 A")},
        {QStringLiteral("最热元件"), QStringLiteral("第 000 行（走线）000.0 ℃")},
    };
    for (std::size_t i = 0; i < totals_.size(); ++i) {
        const auto& [name, widest] = totals[i];
        auto* caption = new QLabel(name + QStringLiteral("："), frame);
        caption->setObjectName(name + QStringLiteral("Label"));
        QLineEdit* figure = shown_.add(frame, name, widest);
        caption->setBuddy(figure);
        const int row = int(i) / 3;
        const int column = 2 * (int(i) % 3);
        grid->addWidget(caption, row, column);
        grid->addWidget(figure, row, column + 1);
        totals_.at(i) = figure;
    }
    conclusion_ = new QLabel(frame);
    shown_.addText(conclusion_, QStringLiteral("结论"));
    // Reached from the keyboard, and read as its sentence, as the figures above it are.
    conclusion_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    conclusion_->setFocusPolicy(Qt::StrongFocus);
    grid->addWidget(conclusion_, 2, 0, 1, 6);
    return frame;
}

PathTexts PathWindow::texts() const {
    return {inputs_.typed(PathInput::Current),
            inputs_.typed(PathInput::Ambient),
            inputs_.typed(PathInput::Rise),
            inputs_.typed(PathInput::DropLimit),
            table_.elements(),
            boardTexts()};
}

BoardTexts PathWindow::boardTexts() const {
    return {board_.typed(BoardField::Thickness), board_.typed(BoardField::PlaneDistance),
            board_.typed(BoardField::Conductivity)};
}

// As steps, so that a board handed over is undone with the trace it came with.
void PathWindow::setBoard(const BoardTexts& board) {
    for (const BoardField field : kBoardFields) {
        const QString text = TypedText(TextOf(board, field));
        if (board_[field]->text() != text) {
            steps().push(SetFieldText(*board_[field], text));
        }
    }
}

void PathWindow::appendTraceOnBoard(const PathElementTexts& trace, const BoardTexts& board) {
    const BoardTexts kept = boardTexts();
    steps().beginMacro(QStringLiteral("加入走线"));
    if (HasConditions(board) && kept != board &&
        (!HasConditions(kept) || chooseBoard_(kept, board))) {
        setBoard(board);
    }
    appendElement(trace);
    steps().endMacro();
}

void PathWindow::compute() {
    const PathTexts typed = texts();
    const auto outcome = ComputePath(typed);
    if (const auto* failure = std::get_if<PathFailure>(&outcome)) {
        presenter_(this, PathFailureMessage(*failure, typed));
        if (failure->element && failure->field) {
            view_->setCurrentIndex(
                table_.index(int(*failure->element), int(ColumnOf(*failure->field))));
            view_->setFocus();
        } else if (failure->input) {
            inputs_[*failure->input]->setFocus();
        } else if (failure->board) {
            board_[failure->board->field]->setFocus();
        }
        return;
    }
    result_ = std::get<PathResult>(outcome);
    resultTexts_ = typed;
    showResult();
}

void PathWindow::showResult() {
    const PathResult& result = *result_;
    const std::vector<PathTotalFigure> totals = PathTotals(result, resultTexts_);
    for (std::size_t i = 0; i < totals.size(); ++i) {
        shown_.show(totals_.at(i), totals[i].text, totals[i].hint, totals[i].caution);
    }
    const QString conclusion = PathConclusion(result, resultTexts_);
    shown_.showText(conclusion_, conclusion);
    conclusion_->setAccessibleName(QStringLiteral("结论：") + conclusion);
    table_.showFigures(result);
    profile_->setProfile(result, ProfileLabels(result, resultTexts_));
    profile_->setSummary(ProfileSummary(result, resultTexts_));
}

void PathWindow::copyResults() const {
    if (result_) {
        QApplication::clipboard()->setText(shown_.copyOf(PathReport(*result_, resultTexts_)));
    }
}

void PathWindow::exportReport() {
    if (!result_) {
        compute();
        if (!result_) {
            return;
        }
    }
    const QString file = fileName();
    const PathReportOrigin origin{file, QDateTime::currentDateTime(), shown_.stale()};
    const auto failure =
        SaveReport(this, askReportFile_,
                   file.isEmpty() ? QStringLiteral("电流路径") : QFileInfo(file).completeBaseName(),
                   QStringLiteral("电流路径报告"), QPageLayout::Landscape, [&](ReportPages& pages) {
                       DrawPathReport(pages, *result_, resultTexts_, origin);
                   });
    if (failure) {
        presenter_(this, {QStringLiteral("无法导出报告"), *failure, QMessageBox::Warning});
    }
}

QUndoStack& PathWindow::steps() {
    return document_->steps();
}

QString PathWindow::fileName() const {
    return document_->file();
}

// Whole rows, or cells of more than one row. A cell alone, or cells of one row, is where the
// keyboard is, not a choice of rows.
QList<int> PathWindow::selectedRows() const {
    QList<int> rows;
    for (const QModelIndex& index : view_->selectionModel()->selectedIndexes()) {
        if (!rows.contains(index.row())) {
            rows.append(index.row());
        }
    }
    std::sort(rows.begin(), rows.end());
    if (rows.size() == 1 && !view_->selectionModel()->isRowSelected(rows.front())) {
        return {};
    }
    return rows;
}

void PathWindow::selectRows(int first, int count) {
    const QItemSelection rows(table_.index(first, 0),
                              table_.index(first + count - 1, kPathColumns - 1));
    view_->selectionModel()->setCurrentIndex(table_.index(first, int(PathColumn::FirstSize)),
                                             QItemSelectionModel::NoUpdate);
    view_->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    view_->scrollTo(table_.index(first + count - 1, int(PathColumn::FirstSize)));
    view_->scrollTo(table_.index(first, int(PathColumn::FirstSize)));
}

void PathWindow::copyElements() const {
    const QList<int> rows = selectedRows();
    if (rows.isEmpty()) {
        copyResults();
        return;
    }
    std::vector<PathElementTexts> elements;
    for (const int row : rows) {
        elements.push_back(table_.elements().at(std::size_t(row)));
    }
    QApplication::clipboard()->setText(QString::fromStdString(WritePathLines(elements)));
}

void PathWindow::paste() {
    const std::string text = QApplication::clipboard()->text().toStdString();
    const auto read = ReadPathLines(text);
    const auto* error = std::get_if<PathLineError>(&read);
    const auto* elements = std::get_if<std::vector<PathElementTexts>>(&read);
    if (error || elements->empty()) {
        presenter_(this, {QStringLiteral("无法粘贴"),
                          error ? PathLineErrorText(*error)
                                : PathNothingPastedText(PathLinesHeadLine(text)),
                          QMessageBox::Warning});
        return;
    }
    QList<int> replaced = selectedRows();
    int at = table_.rowCount();
    if (!replaced.isEmpty()) {
        at = replaced.front();
    } else if (const QModelIndex current = view_->currentIndex(); current.isValid()) {
        at = current.row();
        if (IsFreshRow(table_.elements().at(std::size_t(at)))) {
            replaced = {at};
        } else {
            ++at;
        }
    }
    const int count = int(elements->size());
    steps().push(
        new ReplaceRows(table_, replaced, at, *elements, QStringLiteral("粘贴 %1 行").arg(count)));
    selectRows(at, count);
}

// The keyboard's place in the table, the selection with it.
void PathWindow::moveTo(const QModelIndex& cell) {
    view_->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
}

void PathWindow::appendElement(const PathElementTexts& element) {
    const int row = table_.rowCount();
    steps().push(new ReplaceRows(table_, {}, row, {element},
                                 QStringLiteral("添加%1").arg(PathKindName(element.kind))));
    moveTo(table_.index(row, int(PathColumn::FirstSize)));
}

void PathWindow::removeSelected() {
    QList<int> rows = selectedRows();
    if (rows.isEmpty() && view_->currentIndex().isValid()) {
        rows.append(view_->currentIndex().row());
    }
    if (!rows.isEmpty()) {
        steps().push(new ReplaceRows(table_, rows, rows.front(), {},
                                     QStringLiteral("删除 %1 行").arg(rows.size())));
    }
}

void PathWindow::moveCurrent(int step) {
    const QModelIndex current = view_->currentIndex();
    if (!current.isValid()) {
        return;
    }
    const int row = current.row();
    const int to = row + step;
    if (to < 0 || to >= table_.rowCount()) {
        return;
    }
    steps().push(new SwapRows(table_, std::min(row, to),
                              QStringLiteral("%1第 %2 行")
                                  .arg(step < 0 ? QStringLiteral("上移") : QStringLiteral("下移"))
                                  .arg(row + 1)));
    moveTo(table_.index(to, current.column()));
}

bool PathWindow::maySetAside() {
    if (!document_->modified()) {
        return true;
    }
    const QString file = fileName();
    const QString question = file.isEmpty()
                                 ? QStringLiteral("当前的电流路径还没有保存。要先保存吗？")
                                 : QStringLiteral("电流路径“%1”有未保存的更改。要先保存吗？")
                                       .arg(QFileInfo(file).fileName());
    switch (askToSave_(this, question)) {
    case SaveAnswer::Save:
        save();
        return !document_->modified();
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Cancel:
        break;
    }
    return false;
}

void PathWindow::showPath(const PathTexts& path) {
    inputs_[PathInput::Current]->setText(TypedText(path.current));
    inputs_[PathInput::Ambient]->setText(TypedText(path.ambient));
    inputs_[PathInput::Rise]->setText(TypedText(path.rise));
    inputs_[PathInput::DropLimit]->setText(TypedText(path.dropLimit));
    for (const BoardField field : kBoardFields) {
        board_[field]->setText(TypedText(TextOf(path.board, field)));
    }
    table_.setElements(path.elements);
}

void PathWindow::startNew() {
    if (!maySetAside()) {
        return;
    }
    PathTexts path;
    path.current = InputOf(PathInput::Current).text.toStdString();
    path.ambient = InputOf(PathInput::Ambient).text.toStdString();
    path.rise = InputOf(PathInput::Rise).text.toStdString();
    path.dropLimit = InputOf(PathInput::DropLimit).text.toStdString();
    path.elements = {NewTrace()};
    showPath(path);
    document_->opened({});
    compute();
}

void PathWindow::open() {
    const QString file = chooseFile_(false, PathFolder());
    if (!file.isEmpty()) {
        openAsked(file);
    }
}

bool PathWindow::openAsked(const QString& file) {
    return maySetAside() && openFile(file);
}

bool PathWindow::openFile(const QString& file) {
    const auto opened = OpenPathFile(file);
    if (const auto* error = std::get_if<PathFileError>(&opened)) {
        QString text = PathFileErrorText(*error);
        // A recent file that is gone is gone from the list too.
        if (error->problem == PathFileProblem::NotReadable && !QFileInfo::exists(file) &&
            recent_.files().contains(file)) {
            recent_.remove(file);
            showRecentFiles();
            text += QStringLiteral("已将它从“最近打开”中移除。");
        }
        presenter_(this, {QStringLiteral("无法打开"), text, QMessageBox::Warning});
        return false;
    }
    showPath(std::get<PathTexts>(opened));
    RememberDialogFolder(kFolderKey, file);
    document_->opened(file);
    recent_.add(file);
    showRecentFiles();
    compute();
    return true;
}

void PathWindow::save() {
    if (fileName().isEmpty()) {
        saveAs();
    } else {
        saveTo(fileName());
    }
}

void PathWindow::saveAs() {
    QString file = chooseFile_(true, fileName().isEmpty() ? PathFolder() : fileName());
    if (file.isEmpty()) {
        return;
    }
    if (QFileInfo(file).suffix().isEmpty()) {
        file += QLatin1Char('.') + kPathExtension;
    }
    saveTo(file);
}

bool PathWindow::saveTo(const QString& file) {
    if (const auto error = SavePathFile(texts(), file)) {
        presenter_(this,
                   {QStringLiteral("无法保存"), PathFileErrorText(*error), QMessageBox::Warning});
        return false;
    }
    RememberDialogFolder(kFolderKey, file);
    document_->saved(file);
    recent_.add(file);
    showRecentFiles();
    return true;
}

void PathWindow::showRecentFiles() {
    recent_.fill(*recentMenu_, [this](const QString& file) { openAsked(file); });
}

void PathWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFiles(*event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

// The first file dropped opens, as a file opened from the dialog does.
void PathWindow::dropEvent(QDropEvent* event) {
    const QStringList files = DroppedFiles(*event->mimeData());
    if (!files.isEmpty()) {
        event->acceptProposedAction();
        openAsked(files.front());
    }
}

// Every change is kept at once, so that closing the window or the program loses nothing.
void PathWindow::rememberElements() const {
    QSettings().setValue(kElementsKey, QString::fromStdString(WritePathLines(table_.elements())));
}

void PathWindow::restoreElements() {
    const QVariant stored = QSettings().value(kElementsKey);
    std::vector<PathElementTexts> elements{NewTrace()};
    if (stored.isValid()) {
        const auto read = ReadPathLines(stored.toString().toStdString());
        if (const auto* kept = std::get_if<std::vector<PathElementTexts>>(&read)) {
            elements = *kept;
        }
    }
    table_.setElements(elements);
}

} // namespace tracecurrent
