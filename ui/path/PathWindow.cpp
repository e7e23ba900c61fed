#include "PathWindow.h"

#include "ColumnFit.h"
#include "PathFile.h"
#include "PathFileError.h"
#include "PathLayerDelegate.h"
#include "PathLines.h"
#include "PathMessage.h"
#include "PathProfileChart.h"
#include "PathReport.h"
#include "QuantityText.h"
#include "TraceDesign.h"
#include "TypedText.h"
#include "chart/ChartBox.h"
#include "fields/BoardInputs.h"
#include "results/BoardFactorTexts.h"
#include "results/FigureText.h"
#include "window/DialogFolder.h"
#include "window/WindowCommands.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTableView>

#include <algorithm>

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
QString BoardListText(const BoardTexts& board) {
    QStringList given;
    const std::pair<BoardField, const std::string*> conditions[] = {
        {BoardField::Thickness, &board.thickness},
        {BoardField::PlaneDistance, &board.planeDistance},
        {BoardField::Conductivity, &board.conductivity}};
    for (const auto& [field, text] : conditions) {
        if (!QString::fromStdString(*text).trimmed().isEmpty()) {
            given << BoardFieldName(field) + QLatin1Char(' ') + QString::fromStdString(*text);
        }
    }
    return given.isEmpty() ? QStringLiteral("未填") : given.join(QStringLiteral("，"));
}

bool HasConditions(const BoardTexts& board) {
    return BoardListText(board) != QStringLiteral("未填");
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

QString ChooseWithDialog(QWidget* parent, bool saving, const QString& folder) {
    const QString filter = QStringLiteral("电流路径 (*.json);;所有文件 (*)");
    return saving ? QFileDialog::getSaveFileName(parent, QStringLiteral("保存电流路径"), folder,
                                                 filter)
                  : QFileDialog::getOpenFileName(parent, QStringLiteral("打开电流路径"), folder,
                                                 filter);
}

} // namespace

PathWindow::PathWindow()
    : inputs_(
          *this,
          [this] {
              shown_.markStale();
              markModified();
          },
          [this] { compute(); }),
      board_(
          *this,
          [this] {
              shown_.markStale();
              markModified();
          },
          [this] { compute(); }) {
    setObjectName(QStringLiteral("PathWindow"));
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
    note_ = new NoteLine;
    layout->addWidget(note_);
    layout->addWidget(createTotals());
    layout->addWidget(new QLabel(
        QStringLiteral(
            "温升按整条路径的稳态热平衡求得：铜沿路径导热，相邻元件互相加热或冷却；单独温升为"
            "走线按 IPC-2152（所在层，按板况修正）、过孔按 IPC-2221 内层系数求得的值，长而均匀的"
            "元件两者相等。假设静止空气、路径两端不传热、电流在截面上均匀分布；与三维有限元模型"
            "相比，2 mm 缩颈的峰值低约 3%（台阶处电流集中再使其高 6–8%）。* "
            "需注意，悬停查看原因。"),
        this));
    for (QLabel* label : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        label->setWordWrap(true);
    }

    shown_.followStale([this](const QString& notice) {
        if (!notice.isEmpty()) {
            table_.markStale();
        }
    });
    SetUpWindowKeys(*this, [this] { copyResults(); });
    // Restored before edits are followed: what was kept is no change.
    restoreElements();
    connect(&table_, &PathTableModel::edited, this, [this] {
        shown_.markStale();
        markModified();
        rememberElements();
    });
    setFile(QSettings().value(kFileKey).toString(), QSettings().value(kModifiedKey).toBool());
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
    button(QStringLiteral("打开…"), "open", QStringLiteral("打开电流路径文件（Ctrl+O）"),
           [this] { open(); });
    button(QStringLiteral("保存"), "save", QStringLiteral("保存到当前文件（Ctrl+S）"),
           [this] { save(); });
    button(QStringLiteral("另存为…"), "saveAs", QStringLiteral("保存到另一个文件（Ctrl+Shift+S）"),
           [this] { saveAs(); });
    layout->addLayout(buttons);

    view_ = new QTableView(frame);
    view_->setObjectName(QStringLiteral("path"));
    view_->setAccessibleName(QStringLiteral("路径元件"));
    view_->setToolTip(
        QStringLiteral("Tab 和方向键在单元格间移动，直接输入即改写，空格键打开层的列表；"
                       "Enter 计算；Ctrl+Tab 离开表格；Ctrl+V 粘贴，Ctrl+C 复制选中的行"));
    view_->setModel(&table_);
    view_->setItemDelegateForColumn(int(PathColumn::Layer), new PathLayerDelegate(view_));
    view_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                           QAbstractItemView::EditKeyPressed);
    view_->setTabKeyNavigation(true);
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu;
        menu.addAction(QStringLiteral("粘贴"), this, [this] { paste(); });
        menu.addAction(QStringLiteral("复制元件"), this, [this] { copyElements(); });
        menu.addAction(QStringLiteral("删除"), this, [this] { removeSelected(); });
        // A trace under the pointer can be checked against an overload in time.
        const QModelIndex cell = view_->indexAt(at);
        if (openOverload_ && cell.isValid() &&
            table_.elements().at(std::size_t(cell.row())).kind == PathElementKind::Trace) {
            menu.addSeparator();
            const PathElementTexts trace = table_.elements().at(std::size_t(cell.row()));
            QAction* overload = menu.addAction(QStringLiteral("过载与脉冲…"), this,
                                               [this, trace] { openOverload_(trace); });
            overload->setObjectName(QStringLiteral("overload"));
        }
        menu.exec(view_->viewport()->mapToGlobal(at));
    });
    columnFit_ = new ColumnFit(*view_);
    view_->setMinimumHeight(view_->fontMetrics().height() * 8);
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
    windowShortcut(QKeySequence::Open, [this] { open(); });
    windowShortcut(QKeySequence::Save, [this] { save(); });
    windowShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { saveAs(); });
    return frame;
}

QWidget* PathWindow::createTotals() {
    auto* frame = new QGroupBox(QStringLiteral("整条路径"), this);
    frame->setObjectName(QStringLiteral("totals"));
    auto* grid = new QGridLayout(frame);
    const std::pair<QString, QString> totals[] = {
        {QStringLiteral("总电阻"), QStringLiteral("000.0 mΩ")},
        {QStringLiteral("总压降"), QStringLiteral("000.0 mV")},
        {QStringLiteral("总功耗"), QStringLiteral("000.0 mW")},
        {QStringLiteral("路径允许电流"), QStringLiteral("000.0 A")},
        {QStringLiteral("最热元件"), QStringLiteral("第 000 行 走线 000.0 ℃")},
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

void PathWindow::setBoard(const BoardTexts& board) {
    board_[BoardField::Thickness]->setText(TypedText(board.thickness));
    board_[BoardField::PlaneDistance]->setText(TypedText(board.planeDistance));
    board_[BoardField::Conductivity]->setText(TypedText(board.conductivity));
}

void PathWindow::appendTraceOnBoard(const PathElementTexts& trace, const BoardTexts& board) {
    const BoardTexts kept = boardTexts();
    if (HasConditions(board) && kept != board &&
        (!HasConditions(kept) || chooseBoard_(kept, board))) {
        setBoard(board);
    }
    appendElement(trace);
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
    shown_.show(total(Total::Resistance), WithPrefix(result.resistance, "Ω"),
                QStringLiteral("总电阻 %1 Ω").arg(Precise(result.resistance)));
    shown_.show(total(Total::Drop), WithPrefix(result.drop, "V"),
                QStringLiteral("总压降 %1 V").arg(Precise(result.drop)),
                result.withinDrop == false);
    shown_.show(total(Total::Loss), WithPrefix(result.loss, "W"),
                QStringLiteral("总功耗 %1 W").arg(Precise(result.loss)));
    shown_.show(
        total(Total::AllowedCurrent), Significant(result.allowedCurrent) + QStringLiteral(" A"),
        QStringLiteral("各元件允许电流中最小的一个：%1 A").arg(Precise(result.allowedCurrent)),
        result.allowedCurrent < result.current);
    const PathElementFigures& hottest = result.elements.at(result.hottest);
    shown_.show(total(Total::Hottest), HottestText(result),
                QStringLiteral("温升最大的元件：第 %1 行，距其起点 %2 mm 处温升 %3 ℃")
                    .arg(result.hottest + 1)
                    .arg(Precise(hottest.peakMillimetres), Precise(hottest.rise)),
                hottest.beyondAllowedRise || hottest.melted);
    shown_.showText(conclusion_, PathConclusion(result));
    table_.showFigures(result);
    std::vector<QString> labels;
    for (const PathElementFigures& element : result.elements) {
        labels.push_back(PathKindName(element.kind));
    }
    profile_->setProfile(result, std::move(labels));
    profile_->setSummary(ProfileSummary(result));
}

void PathWindow::copyResults() const {
    if (result_) {
        QApplication::clipboard()->setText(shown_.copyOf(PathReport(*result_, resultTexts_)));
    }
}

QList<int> PathWindow::selectedRows() const {
    QList<int> rows;
    for (const QModelIndex& index : view_->selectionModel()->selectedIndexes()) {
        if (!rows.contains(index.row())) {
            rows.append(index.row());
        }
    }
    std::sort(rows.begin(), rows.end());
    return rows;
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
    const QList<int> rows = selectedRows();
    int at = table_.rowCount();
    if (!rows.isEmpty()) {
        at = rows.front();
        removeRows(rows);
    }
    table_.insertElements(at, *elements);
    view_->clearSelection();
    moveTo(table_.index(at, int(PathColumn::FirstSize)));
}

// The keyboard's place in the table, without selecting: Ctrl+C and Ctrl+V then act on the whole
// path until rows are selected.
void PathWindow::moveTo(const QModelIndex& cell) {
    view_->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
}

void PathWindow::appendElement(const PathElementTexts& element) {
    table_.insertElements(table_.rowCount(), {element});
    moveTo(table_.index(table_.rowCount() - 1, int(PathColumn::FirstSize)));
}

void PathWindow::removeSelected() {
    QList<int> rows = selectedRows();
    if (rows.isEmpty() && view_->currentIndex().isValid()) {
        rows.append(view_->currentIndex().row());
    }
    removeRows(rows);
}

// From the last, so that the rows still to go keep their numbers.
void PathWindow::removeRows(const QList<int>& rows) {
    for (qsizetype i = rows.size(); i-- > 0;) {
        table_.removeRows(rows.at(i), 1);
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
    table_.swapWithNext(std::min(row, to));
    view_->setCurrentIndex(table_.index(to, current.column()));
}

void PathWindow::open() {
    const QString file = chooseFile_(false, PathFolder());
    if (!file.isEmpty()) {
        openFile(file);
    }
}

bool PathWindow::openFile(const QString& file) {
    const auto opened = OpenPathFile(file);
    if (const auto* error = std::get_if<PathFileError>(&opened)) {
        presenter_(this,
                   {QStringLiteral("无法打开"), PathFileErrorText(*error), QMessageBox::Warning});
        return false;
    }
    const auto& path = std::get<PathTexts>(opened);
    inputs_[PathInput::Current]->setText(TypedText(path.current));
    inputs_[PathInput::Ambient]->setText(TypedText(path.ambient));
    inputs_[PathInput::Rise]->setText(TypedText(path.rise));
    inputs_[PathInput::DropLimit]->setText(TypedText(path.dropLimit));
    setBoard(path.board);
    table_.setElements(path.elements);
    RememberDialogFolder(kFolderKey, file);
    setFile(file);
    compute();
    return true;
}

void PathWindow::save() {
    if (file_.isEmpty()) {
        saveAs();
    } else {
        saveTo(file_);
    }
}

void PathWindow::saveAs() {
    QString file = chooseFile_(true, file_.isEmpty() ? PathFolder() : file_);
    if (file.isEmpty()) {
        return;
    }
    if (QFileInfo(file).suffix().isEmpty()) {
        file += QStringLiteral(".json");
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
    setFile(file);
    return true;
}

// The title names the file, with "*" while there are changes not saved in it.
void PathWindow::setFile(const QString& file, bool modified) {
    file_ = file;
    QSettings().setValue(kFileKey, file);
    QSettings().setValue(kModifiedKey, modified);
    setWindowTitle(file.isEmpty()
                       ? QStringLiteral("电流路径[*]")
                       : QStringLiteral("电流路径 - %1[*]").arg(QFileInfo(file).fileName()));
    setWindowModified(modified);
}

// The inputs and the elements are what a file keeps: a change to either is not saved yet.
void PathWindow::markModified() {
    if (!isWindowModified()) {
        setWindowModified(true);
        QSettings().setValue(kModifiedKey, true);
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
