/*
 * Builds the trace design window and runs it. solve() takes a snapshot of the typed texts, reads
 * and computes them, and on success stores the result together with those texts; showResult() then
 * spreads it over the grid, the board factors, the recommendation, the chart and the details. A
 * changed input only marks the figures stale, and choosing another row redraws the details from
 * the stored result. Copying and the report use the stored pair instead of the fields, so they
 * match what is shown. In the constructor the widgets come first, then the remembered row, then
 * the first computation.
 */
#include "TraceDesignWindow.h"

#include "DesignChart.h"
#include "DesignMessage.h"
#include "DesignReportPage.h"
#include "QuantityText.h"
#include "Recommendation.h"
#include "ResultTexts.h"
#include "SizeText.h"
#include "chart/ChartBox.h"
#include "chart/LogChart.h"
#include "fields/BoardInputs.h"
#include "fields/FieldHints.h"
#include "fields/OptionGroupKeys.h"
#include "fields/RememberedInputs.h"
#include "results/BoardFactorTexts.h"
#include "results/FigureText.h"
#include "results/ResultField.h"
#include "results/ResultFigures.h"
#include "window/FailureMessage.h"
#include "window/NoteLine.h"
#include "window/WindowCommands.h"
#include "window/WrappedText.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QToolButton>

#include <cmath>
#include <variant>

namespace tracecurrent {

namespace {

const QString kComputeCaption = QStringLiteral("计算");

// Where an input is remembered, "design/current", and where an earlier version kept it.
SettingsKey KeyOf(const char* name) {
    return {QStringLiteral("design/") + QLatin1String(name),
            QStringLiteral("TraceDesignWindow/") + QLatin1String(name)};
}

// Whether a text reads as what `read` reads; an optional field also takes nothing.
template <typename Read> TextCheck Reading(Read read, bool optional = false) {
    // Captured by value, because the check is kept in the InputField and called after this
    // function has returned.
    return [read, optional](const QString& text) {
        // A text of spaces only counts as nothing typed. The test comes before `read`, which would
        // otherwise decide about the blank text.
        if (optional && text.trimmed().isEmpty()) {
            return true;
        }
        // Only success matters here: the value read is dropped, and anything other than a
        // ConversionError passes.
        return !std::holds_alternative<ConversionError>(read(text.toStdString()));
    };
}

TextCheck ReadingSize(Dimension dimension, bool optional = false) {
    return Reading([dimension](const std::string& text) { return ReadSize(text, dimension); },
                   optional);
}

// An input with its object name, also the key it is remembered under.
InputField Input(const char* key, const QString& name, const QString& unit, const QString& text,
                 const QString& tip, TextCheck reads, const QString& accessibleName = {}) {
    const SettingsKey settings = KeyOf(key);
    return {name,
            unit,
            text,
            tip,
            settings.key,
            settings.oldKey,
            std::move(reads),
            QLatin1String(key),
            accessibleName};
}

// Makes a fresh description on each call, so that takeMainWindowInputs() can also ask for a
// field's name and check. The default texts, such as 1 A, 1oz and 10 mil, give a window without
// remembered inputs something to compute; the length starts blank.
InputField InputOf(DesignField field) {
    switch (field) {
    case DesignField::Current:
        return Input("current", QStringLiteral("电流"), QStringLiteral("A"), QStringLiteral("1"),
                     QStringLiteral("要通过的电流，单位 A；也可带单位，例如 3A、500mA、0.5 A"),
                     Reading(ReadCurrent), QStringLiteral("电流（A）"));
    // Thickness and width get no fixed tip here; createInputs() attaches their size hints once the
    // fields exist.
    case DesignField::Thickness:
        return Input("thickness", QStringLiteral("铜厚"), QStringLiteral("mil"),
                     QStringLiteral("1oz"), QString(), ReadingSize(Dimension::Thickness),
                     QStringLiteral("铜厚（mil）"));
    case DesignField::Width:
        return Input("width", QStringLiteral("线宽"), QStringLiteral("mil"), QStringLiteral("10"),
                     QString(), ReadingSize(Dimension::TraceWidth), QStringLiteral("线宽（mil）"));
    case DesignField::Rise:
        return Input(
            "rise", QStringLiteral("温升"), QStringLiteral("℃"), QStringLiteral("10"),
            QStringLiteral("允许的温升，单位 ℃，例如 10、10℃、10°C、10C；也可写开尔文，例如 10K"),
            Reading(ReadRise), QStringLiteral("温升（℃）"));
    // The one field in this group that may stay blank, hence the `true` passed to its check.
    // Without it there is no resistance, drop or loss.
    case DesignField::Length:
        return Input("length", QStringLiteral("长度"), QStringLiteral("mil"), QString(),
                     QStringLiteral("走线长度，单位同线宽（mil、mm、um、in），也可用 cm、m；"
                                    "不填则不计算电阻、压降和功耗"),
                     ReadingSize(Dimension::Length, true), QStringLiteral("长度（mil，可不填）"));
    case DesignField::Ambient:
        break;
    }
    return Input("ambient", QStringLiteral("环境温度"), QStringLiteral("℃"), QStringLiteral("25"),
                 QStringLiteral("环境温度，单位 ℃；导体温度 = 环境温度 + 温升"),
                 Reading(ReadAmbient), QStringLiteral("环境温度（℃）"));
}

// How a row is remembered, and what an earlier version stored for it.
QString RowKey(TraceModel model) {
    // These strings go into the user's settings, apart from the names on the buttons. Changing one
    // would lose the row a user last chose.
    switch (model) {
    case TraceModel::MainWindowFormula:
        return QStringLiteral("mainWindowFormula");
    case TraceModel::Ipc2221:
        return QStringLiteral("ipc2221");
    case TraceModel::Ipc2152:
        break;
    }
    return QStringLiteral("ipc2152");
}

QLabel* Label(const QString& text, const QString& name = {}) {
    // Made without a parent; the layout it is added to hands it to its widget, which then owns it.
    auto* label = new QLabel(text);
    label->setObjectName(name);
    return label;
}

QString GridTitle(Unknown unknown) {
    switch (unknown) {
    case Unknown::Current:
        return QStringLiteral("结果：电流（A）");
    case Unknown::Rise:
        return QStringLiteral("结果：温升（℃）");
    case Unknown::Width:
        break;
    }
    return QStringLiteral("结果：线宽（mil / mm）");
}

} // namespace

// Both groups of fields get the same two callbacks: the first marks the figures stale, the second
// computes. markStale() does nothing while there is no result, so a field set during construction
// leaves the empty figures alone.
TraceDesignWindow::TraceDesignWindow()
    : shown_(std::make_unique<ResultFigures>(kComputeCaption)),
      inputs_(
          *this, [this] { markStale(); }, [this] { compute(); }),
      board_(
          *this, [this] { markStale(); }, [this] { compute(); }) {
    setObjectName(QStringLiteral("TraceDesignWindow"));
    setWindowTitle(QStringLiteral("走线计算"));
    // The chart beside the figures, so that the window stays within a 768-pixel-high screen.
    auto* window = new QHBoxLayout(this);
    auto* layout = new QVBoxLayout;
    window->addLayout(layout);
    // Has to run before createInputs(): the check box made there shows or hides `chartFrame_`,
    // which is created here.
    window->addWidget(createChart());
    // What is known and solved for on the left; the board, then the buttons, on the right.
    auto* inputs = new QHBoxLayout;
    inputs->addWidget(createInputs(), 1);
    auto* board = new QVBoxLayout;
    board->addWidget(createBoardInputs());
    board->addStretch();
    board->addWidget(createCommands());
    inputs->addLayout(board);
    layout->addLayout(inputs);
    // Needed before anything computes, since compute() clears this line and
    // computeRememberedInputs() writes to it.
    note_ = new NoteLine;
    layout->addWidget(note_);
    layout->addWidget(createGrid());
    layout->addWidget(createRecommendation());
    layout->addWidget(createDetails());
    auto* resistanceNote = Label(QStringLiteral("电阻按各自的导体温度（环境温度 + 温升）计算："
                                                "ρ(20 ℃) = 0.017241 Ω·mm²/m，α = 0.00393 /K。"),
                                 QStringLiteral("resistanceNote"));
    auto* rangeNote = Label(QStringLiteral("* 超出该模型的拟合范围，或导体温度超过板材的常见上限，"
                                           "悬停查看原因；不填长度则不计算电阻、压降和功耗。"),
                            QStringLiteral("rangeNote"));
    for (QLabel* note : {resistanceNote, rangeNote}) {
        note->setWordWrap(true);
        layout->addWidget(note);
    }
    // The window is as large as its contents at the font and scale in use, and stays so.
    window->setSizeConstraint(QLayout::SetFixedSize);

    SetUpWindowKeys(*this, [this] { copyResults(); });
    // Comes after createGrid(), which makes the row buttons, and before the first computation,
    // which may move the selection.
    rememberRow();
    // Needs the widgets of all the sections above, as it links them in one chain.
    orderTabs();
    // Connected before the first computation, so the chart's notice follows the figures from the
    // first result on.
    shown_->followStale(
        [this](const QString& notice) { chartBox_->chart().setStaleNotice(notice); });
    computeRememberedInputs();
    // Connected last, so that a choice made while the window is being built does not run
    // compute(), which would report a failure in a message.
    solveFor_->onChosen([this] { compute(); });
}

// Defined here, where ResultFigures is a complete type, as unique_ptr needs it to be for the
// deletion.
TraceDesignWindow::~TraceDesignWindow() = default;

QWidget* TraceDesignWindow::createInputs() {
    auto* frame = new QGroupBox(QStringLiteral("已知条件"));
    frame->setObjectName(QStringLiteral("inputs"));
    auto* grid = new QGridLayout(frame);
    for (std::size_t i = 0; i < kDesignFields.size(); ++i) {
        const DesignField field = kDesignFields.at(i);
        // Two inputs share a grid row, and each block starts three columns after the last. The
        // fourth field, i = 3, goes to row 1, column 3.
        inputs_.add(field, *grid, int(i) / 2, 3 * (int(i) % 2), InputOf(field));
    }
    // The row after the inputs, given an even number of them: six fields fill rows 0 to 2, and the
    // options go into row 3.
    const int index = int(kDesignFields.size());
    const int solveRow = index / 2;
    grid->addWidget(Label(QStringLiteral("求解："), QStringLiteral("solveForLabel")), solveRow, 0);
    // Spans columns 1 to 5, the rest of the six that two blocks of three take up.
    grid->addLayout(createSolveOptions(*frame), solveRow, 1, 1, 5);
    // Column 2 ends the left block. The extra 16 pixels beyond the width of "mil" keep a gap
    // between the two blocks.
    grid->setColumnMinimumWidth(2, fontMetrics().horizontalAdvance(QStringLiteral("mil")) + 16);
    KeepSizeHint(*inputs_[DesignField::Thickness], ThicknessHint);
    KeepSizeHint(*inputs_[DesignField::Width], WidthHint);
    return frame;
}

// The board's conditions, each optional, one to a row beside the other inputs.
QWidget* TraceDesignWindow::createBoardInputs() {
    auto* frame = new QGroupBox(QStringLiteral("板况（IPC-2152 修正）"));
    frame->setObjectName(QStringLiteral("board"));
    frame->setToolTip(BoardBaseText());
    auto* grid = new QGridLayout(frame);
    int row = 0;
    for (const BoardField field : kBoardFields) {
        // `row++` gives each condition a line of its own, in the order of kBoardFields, which
        // orderTabs() follows as well.
        board_
            .add(field, *grid, row++, 0,
                 BoardInputOf(field, QStringLiteral("design/"),
                              QStringLiteral("TraceDesignWindow/")))
            ->setPlaceholderText(QStringLiteral("可不填"));
    }
    return frame;
}

// What to solve for: each option computes at once. The options are made in the frame they
// are shown in, which their keyboard handling lives and dies with.
QLayout* TraceDesignWindow::createSolveOptions(QWidget& frame) {
    auto* options = new QHBoxLayout;
    using Option = SolveForOptions<Unknown, DesignField>::Option;
    QList<Option> unknowns;
    // Each unknown is paired with the input field of the same quantity, the one whose text is not
    // an input while that quantity is solved for.
    for (const auto& [unknown, field, value] :
         {std::tuple{Unknown::Width, DesignField::Width, "width"},
          std::tuple{Unknown::Current, DesignField::Current, "current"},
          std::tuple{Unknown::Rise, DesignField::Rise, "rise"}}) {
        unknowns.append(
            {unknown, field, QuantityName(unknown), QLatin1String(value), QLatin1String(value)});
    }
    solveFor_ = std::make_unique<SolveForOptions<Unknown, DesignField>>(
        inputs_, frame, *options, unknowns, KeyOf("solveFor"));
    options->addStretch();
    showChart_ = new QCheckBox(QStringLiteral("显示曲线"), &frame);
    showChart_->setObjectName(QStringLiteral("showChart"));
    showChart_->setAccessibleName(QStringLiteral("显示曲线"));
    showChart_->setToolTip(QStringLiteral("在结果旁显示各模型的曲线；关闭时窗口更小"));
    // The default is set before RememberCheck(), so that a remembered state can replace it.
    showChart_->setChecked(true);
    RememberCheck(*showChart_, KeyOf("showChart"));
    // Applied by hand once, because the connection that keeps the chart in step is made only
    // afterwards and misses the state set so far.
    chartFrame_->setVisible(showChart_->isChecked());
    connect(showChart_, &QCheckBox::toggled, chartFrame_, &QWidget::setVisible);
    options->addWidget(showChart_);
    return options;
}

// Each model's current against the width, or its rise against the current, the answers marked
// on their lines; named for what it draws once a result is shown.
QWidget* TraceDesignWindow::createChart() {
    const QString name = DesignChartName(Unknown::Width);
    chartFrame_ = new QGroupBox(name);
    chartFrame_->setObjectName(QStringLiteral("chart"));
    auto* layout = new QVBoxLayout(chartFrame_);
    chartBox_ = new LogChartBox(name);
    chartBox_->chart().setObjectName(QStringLiteral("designChart"));
    // Looks `presenter_` up when a message comes, not now, so a presenter put in later is used by
    // the chart too.
    chartBox_->setMessagePresenter(
        [this](QWidget* parent, const Message& message) { presenter_(parent, message); });
    LogChart& chart = chartBox_->chart();
    // Done once here; later results go through ShowDesignChart() on the same chart.
    SetUpDesignChart(chart);
    // Narrower than it would be on its own, which keeps the window within a 1366-pixel-wide
    // screen beside the figures.
    chart.setMaximumWidth(24 * chart.fontMetrics().height());
    layout->addWidget(chartBox_);
    return chartFrame_;
}

QWidget* TraceDesignWindow::createCommands() {
    auto* commands = new QWidget;
    auto* row = new QHBoxLayout(commands);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();

    commands_ = AddCommandButtons(
        *row, QStringLiteral("输入、结果、导体参数和推荐"), [this] { compute(); },
        [this] { copyResults(); });
    takeButton_ = new QPushButton(QStringLiteral("带入主窗口"));
    takeButton_->setObjectName(QStringLiteral("takeMainWindow"));
    takeButton_->setToolTip(QStringLiteral("取主窗口的铜厚、线宽和温升，标出其所选的层，并求电流；"
                                           "主窗口中空着或无法识别的不带入"));
    // Stays disabled until setMainWindowSource() gets a function to ask.
    takeButton_->setEnabled(false);
    row->addWidget(takeButton_);
    // The source is called at the click, so the button takes the main window's values of that
    // moment.
    connect(takeButton_, &QPushButton::clicked, this, [this] {
        if (mainWindowSource_) {
            takeMainWindowInputs(mainWindowSource_());
        }
    });

    pathButton_ = new QPushButton(QStringLiteral("加入电流路径"));
    pathButton_->setObjectName(QStringLiteral("addToPath"));
    pathButton_->setToolTip(QStringLiteral("把这段走线作为新的一行加入电流路径窗口（F8）；"
                                           "求线宽时取所选层的推荐线宽"));
    pathButton_->setEnabled(false);
    auto* layers = new QMenu(pathButton_);
    // The button opens this menu instead of acting at once, because a width solved for differs
    // between the layers. Each action captures its own layer by value.
    for (const Layer layer : {Layer::Outer, Layer::Inner}) {
        layers->addAction(LayerName(layer), this, [this, layer] { addToPath(layer); });
    }
    pathButton_->setMenu(layers);
    row->addWidget(pathButton_);

    reportButton_ = new QPushButton(QStringLiteral("导出报告…"));
    reportButton_->setObjectName(QStringLiteral("exportReport"));
    reportButton_->setAccessibleName(QStringLiteral("导出报告"));
    reportButton_->setToolTip(
        QStringLiteral("把输入、结果、推荐、导体参数和曲线存为一页 A4 的 PDF（Ctrl+P）"));
    connect(reportButton_, &QPushButton::clicked, this, [this] { exportReport(); });
    // The shortcut takes the same way as the button, including the quiet return when there is no
    // result yet.
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this,
            [this] { exportReport(); });
    row->addWidget(reportButton_);
    return commands;
}

void TraceDesignWindow::setPathAdder(PathAdder adder) {
    // An empty function is accepted as well: it disables the button, and addToPath() then returns
    // at once.
    pathAdder_ = std::move(adder);
    pathButton_->setEnabled(bool(pathAdder_));
}

// The trace the shown result is for: its typed sizes, and when the width was solved for, the
// recommended width on the layer, rounded up to 0.1 mil so the path's trace is never narrower.
void TraceDesignWindow::addToPath(Layer layer) {
    if (!pathAdder_) {
        return;
    }
    // Starts from the texts the shown result was computed from, so edits made since then do not
    // slip in. The width is replaced below if it was the quantity solved for.
    PathElementTexts trace;
    trace.layer = layer;
    trace.thickness = resultTexts_.thickness;
    trace.width = resultTexts_.width;
    trace.length = resultTexts_.length;
    BoardTexts board = resultTexts_.board;
    // Before the first successful computation the stored texts are empty, so the fields are taken
    // as they stand, unchecked.
    if (!result_) {
        trace.thickness = inputs_.typed(DesignField::Thickness);
        trace.width = inputs_.typed(DesignField::Width);
        trace.length = inputs_.typed(DesignField::Length);
        board = {board_.typed(BoardField::Thickness), board_.typed(BoardField::PlaneDistance),
                 board_.typed(BoardField::Conductivity)};
    } else if (result_->inputs.unknown == Unknown::Width) {
        // 46.6236 mil becomes 466.236, is raised to 467 and gives 46.7 mil. Rounding to the
        // nearest tenth would give 46.6, narrower than recommended.
        const double width = std::ceil(RecommendationFor(*result_, layer).answer * 10) / 10;
        // The unit is written out so that the text stands for mil wherever it is read.
        trace.width = Precise(width).toStdString() + "mil";
    }
    pathAdder_(trace, board);
}

QWidget* TraceDesignWindow::createGrid() {
    grid_ = new QGroupBox;
    grid_->setObjectName(QStringLiteral("results"));
    auto* grid = new QGridLayout(grid_);
    // Row 0 holds the headings and column 0 the row buttons, so the cell of model `row` and layer
    // `layer` sits at (1 + row, 1 + layer).
    for (std::size_t layer = 0; layer < kTraceLayers.size(); ++layer) {
        const QString name = LayerName(kTraceLayers.at(layer));
        QLabel* heading = Label(name, name);
        heading->setAlignment(Qt::AlignCenter);
        grid->addWidget(heading, 0, 1 + int(layer));
        // Kept so that takeMainWindowInputs() can set the heading of the main window's layer in
        // bold.
        layerHeadings_.at(layer) = heading;
    }
    for (std::size_t row = 0; row < kTraceModels.size(); ++row) {
        const TraceModel model = kTraceModels.at(row);
        // The layout puts each button into `grid_`. Radio buttons with the same parent exclude one
        // another, which is what keeps one row selected at a time.
        auto* option = new QRadioButton(ModelName(model));
        option->setObjectName(ModelName(model));
        option->setToolTip(QStringLiteral("在下方列出 %1 的导体参数").arg(ModelName(model)));
        option->setChecked(model == TraceModel::Ipc2152); // the current standard
        // Changing rows toggles two buttons, the one released and the one chosen. Acting on the
        // checked one alone draws the details once, for the new row.
        connect(option, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) {
                showDetails();
            }
        });
        grid->addWidget(option, 1 + int(row), 0);
        modelRows_.at(row) = option;
        for (std::size_t layer = 0; layer < kTraceLayers.size(); ++layer) {
            // The sample text is a long answer with its star, in the form AnswerText() gives a
            // width.
            QLineEdit* cell = shown_->add(
                grid_, ModelName(model) + QLatin1Char(' ') + LayerName(kTraceLayers.at(layer)),
                QStringLiteral("9999 mil / 99.99 mm *"));
            grid->addWidget(cell, 1 + int(row), 1 + int(layer));
            cells_.at(row).at(layer) = cell;
        }
    }
    // IPC-2152 corrected for the board, shown while the result has board conditions.
    const int correctedRow = 1 + int(kTraceModels.size());
    // Goes into the same group box as the model rows, and so belongs to their exclusive set even
    // while it is hidden.
    correctedRow_ = new QRadioButton(BoardCorrectedName());
    correctedRow_->setObjectName(BoardCorrectedName());
    correctedRow_->setToolTip(QStringLiteral("在下方列出 %1 的导体参数").arg(BoardCorrectedName()));
    connect(correctedRow_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            showDetails();
        }
    });
    grid->addWidget(correctedRow_, correctedRow, 0);
    for (std::size_t layer = 0; layer < kTraceLayers.size(); ++layer) {
        QLineEdit* cell = shown_->add(
            grid_, BoardCorrectedName() + QLatin1Char(' ') + LayerName(kTraceLayers.at(layer)),
            QStringLiteral("9999 mil / 99.99 mm *"));
        grid->addWidget(cell, correctedRow, 1 + int(layer));
        correctedCells_.at(layer) = cell;
    }
    // Listed from top to bottom with the corrected row last, in the order they stand in the grid.
    QList<QRadioButton*> rows(modelRows_.begin(), modelRows_.end());
    rows << correctedRow_;
    new OptionGroupKeys(rows);
    grid->addWidget(createBoardFactors(), correctedRow + 1, 0, 1, 1 + int(kTraceLayers.size()));
    // Hidden until a result has a correction. It also hides `boardFactors_`, so it has to come
    // after createBoardFactors().
    showCorrectedRow(false);
    return grid_;
}

// Each factor of the correction with its value, then what they are relative to.
QWidget* TraceDesignWindow::createBoardFactors() {
    boardFactors_ = new QWidget;
    boardFactors_->setObjectName(QStringLiteral("boardFactors"));
    auto* column = new QVBoxLayout(boardFactors_);
    column->setContentsMargins(0, 0, 0, 0);
    auto* line = new QHBoxLayout;
    // Both arrays follow the order of `factorFields_`: three factors, then their total.
    // showBoardCorrection() fills the fields by the same positions, so a change of order has to be
    // made in both methods.
    const QString names[] = {QStringLiteral("板厚修正系数"), QStringLiteral("铜平面修正系数"),
                             QStringLiteral("导热修正系数"), QStringLiteral("板况修正合计")};
    const QString widest[] = {
        QStringLiteral("板厚 99.99 mm：×9.999 *"), QStringLiteral("铜平面 99.99 mm：×0.9999 *"),
        QStringLiteral("导热 9.999 W/(m·K)：×9.999 *"), QStringLiteral("合计 ×0.9999")};
    for (std::size_t i = 0; i < factorFields_.size(); ++i) {
        QLineEdit* factor = shown_->add(boardFactors_, names[i], widest[i]);
        factor->setFrame(false);
        // Read by mouse and screen reader; the keyboard visits the grid.
        factor->setFocusPolicy(Qt::ClickFocus);
        line->addWidget(factor);
        factorFields_.at(i) = factor;
    }
    line->addStretch();
    column->addLayout(line);
    QLabel* base = Label(BoardBaseText(), QStringLiteral("boardBase"));
    base->setWordWrap(true);
    column->addWidget(base);
    return boardFactors_;
}

QWidget* TraceDesignWindow::createRecommendation() {
    auto* frame = new QGroupBox(QStringLiteral("推荐"));
    frame->setObjectName(QStringLiteral("recommendationFrame"));
    auto* row = new QHBoxLayout(frame);
    recommendation_ = new QLabel;
    // Registered with `shown_` like the figures, so that showResult() updates it through
    // showText().
    shown_->addText(recommendation_, QStringLiteral("推荐"));
    // Wide enough that a layer's line with the other models' ratios mostly stays one line,
    // which keeps the window within a 768-pixel-high screen.
    recommendation_->setMinimumWidth(
        recommendation_->fontMetrics().horizontalAdvance(QString(66, QChar(0x4E2D))));
    row->addWidget(recommendation_, 1);
    auto* explain = new QToolButton;
    explain->setObjectName(QStringLiteral("modelsExplained"));
    explain->setText(QStringLiteral("?"));
    explain->setAccessibleName(QStringLiteral("三种模型的前提"));
    explain->setToolTip(ModelsExplained());
    connect(explain, &QToolButton::clicked, this, [this] {
        presenter_(this,
                   {QStringLiteral("三种模型的前提"), ModelsExplained(), QMessageBox::Information});
    });
    row->addWidget(explain, 0, Qt::AlignTop);
    return frame;
}

QWidget* TraceDesignWindow::createDetails() {
    // The title is left open: showDetails() sets it to the name of the selected row.
    details_ = new QGroupBox;
    details_->setObjectName(QStringLiteral("details"));
    auto* grid = new QGridLayout(details_);
    // The order has to match the array of texts in showDetails(), which fills the columns by
    // position and takes column 0 for the temperature.
    const QString headings[] = {QStringLiteral("导体温度"), QStringLiteral("电阻"),
                                QStringLiteral("压降"), QStringLiteral("功耗"),
                                QStringLiteral("电流密度")};
    for (std::size_t column = 0; column < std::size(headings); ++column) {
        QLabel* heading = Label(headings[column], headings[column] + QStringLiteral("Heading"));
        heading->setAlignment(Qt::AlignCenter);
        grid->addWidget(heading, 0, 1 + int(column));
    }
    for (std::size_t layer = 0; layer < kTraceLayers.size(); ++layer) {
        const QString layerName = LayerName(kTraceLayers.at(layer));
        grid->addWidget(Label(layerName, layerName + QStringLiteral("Label")), 1 + int(layer), 0);
        for (std::size_t column = 0; column < std::size(headings); ++column) {
            QLineEdit* figure =
                shown_->add(details_, layerName + QLatin1Char(' ') + headings[column],
                            QStringLiteral("999.9 A/mm² *"));
            figure->setFrame(false);
            figure->setAlignment(Qt::AlignCenter);
            // Reachable by mouse and screen reader, but kept out of the Tab chain: the grid
            // above is what the keyboard visits.
            figure->setFocusPolicy(Qt::ClickFocus);
            grid->addWidget(figure, 1 + int(layer), 1 + int(column));
            conductorFigures_.at(layer).at(column) = figure;
        }
    }
    return details_;
}

// The corrected row, remembered, is shown once the window computes with board conditions.
void TraceDesignWindow::rememberRow() {
    QList<StoredChoice> stored;
    for (std::size_t row = 0; row < kTraceModels.size(); ++row) {
        stored.append(
            {modelRows_.at(row), RowKey(kTraceModels.at(row)), ModelName(kTraceModels.at(row))});
    }
    // The stored choice can leave this row checked while it is still hidden. correctedSelected()
    // then stays false, and the first result either shows the row or moves the selection to
    // IPC-2152.
    stored.append({correctedRow_, QStringLiteral("ipc2152Board"), BoardCorrectedName()});
    RememberChoice(stored, KeyOf("row"));
}

void TraceDesignWindow::orderTabs() {
    // The known quantities and what to solve for, then the board and the buttons beside them.
    QList<QWidget*> order;
    for (const DesignField field : kDesignFields) {
        order << inputs_[field];
    }
    for (QRadioButton* option : solveFor_->buttons()) {
        order << option;
    }
    order << showChart_;
    for (const BoardField field : kBoardFields) {
        order << board_[field];
    }
    order << commands_.compute << commands_.copy << takeButton_ << pathButton_ << reportButton_;
    // Each group of options is one stop, its arrow keys choose within it.
    for (QRadioButton* row : modelRows_) {
        order << row;
    }
    // Takes its place in the chain even while hidden: Qt passes over hidden widgets, so the order
    // need not be rebuilt when the row appears.
    order << correctedRow_;
    for (const auto& row : cells_) {
        // Outer and inner cell of one row, then the next row, so that Tab reads the grid line by
        // line.
        order << row.at(0) << row.at(1);
    }
    order << correctedCells_.at(0) << correctedCells_.at(1);
    // setTabOrder() links two widgets at a time, so the chain is built from the first pair
    // onwards, and each widget is the second of one link before it is the first of the next.
    for (qsizetype i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
    }
    inputs_[DesignField::Current]->setFocus();
}

void TraceDesignWindow::setMainWindowSource(std::function<MainWindowInputs()> source) {
    mainWindowSource_ = std::move(source);
    takeButton_->setEnabled(static_cast<bool>(mainWindowSource_));
}

TraceModel TraceDesignWindow::selectedModel() const {
    for (std::size_t row = 0; row < modelRows_.size(); ++row) {
        if (modelRows_.at(row)->isChecked()) {
            return kTraceModels.at(row);
        }
    }
    // Reached when the corrected row is checked, since no model row is then. That row is IPC-2152
    // as well, so callers that need to tell the two apart ask correctedSelected() first.
    return TraceModel::Ipc2152;
}

QRadioButton* TraceDesignWindow::rowOf(TraceModel model) const {
    // `model` has to be one of kTraceModels. For any other value the search ends one past the last
    // row, and `at` throws.
    const auto* row = std::find(kTraceModels.begin(), kTraceModels.end(), model);
    return modelRows_.at(std::size_t(row - kTraceModels.begin()));
}

// The way in for what the user starts: it clears the last note and tells failures in a message.
// The computation at opening calls solve() directly to avoid both.
void TraceDesignWindow::compute() {
    note_->hush();
    solve(true);
}

// Returns nothing on success. On failure the optional is set and holds the field at fault, or a
// null pointer when no single field is to blame, so callers test the optional before the pointer.
std::optional<QLineEdit*> TraceDesignWindow::solve(bool tellFailure) {
    const Unknown unknown = solveFor_->chosen();
    // The figures are marked stale before the message is shown, so they already look out of date
    // while the user reads it. The last result itself is kept.
    const auto fail = [&](const Message& message, QLineEdit* field) {
        markStale();
        if (tellFailure) {
            presenter_(this, message);
        }
        return field;
    };
    // Shared by reading and computing, which both fail with a DesignFailure. An answer out of
    // reach comes from the inputs together, so no field is named for it.
    const auto failDesign = [&](const DesignFailure& failure) {
        return fail(DesignFailureMessage(failure, unknown),
                    failure.problem == InputProblem::OutOfReach ? nullptr : inputs_[failure.field]);
    };
    // Taken once, so that the reading, the failure messages and the stored texts all refer to the
    // same input.
    DesignTexts typed{inputs_.typed(DesignField::Current),
                      inputs_.typed(DesignField::Thickness),
                      inputs_.typed(DesignField::Width),
                      inputs_.typed(DesignField::Rise),
                      inputs_.typed(DesignField::Length),
                      inputs_.typed(DesignField::Ambient),
                      {board_.typed(BoardField::Thickness), board_.typed(BoardField::PlaneDistance),
                       board_.typed(BoardField::Conductivity)}};
    // Gives one of three things: a failure in a design field, a failure in a board condition, or
    // the inputs. The first two are dealt with before std::get takes the third.
    const auto inputs = ReadDesignInputs(unknown, typed);
    if (const auto* failure = std::get_if<DesignFailure>(&inputs)) {
        return failDesign(*failure);
    }
    if (const auto* failure = std::get_if<BoardFailure>(&inputs)) {
        return fail(BoardFailureMessage(*failure, typed.board), board_[failure->field]);
    }
    // Inputs that read well can still have no answer, so this outcome is checked too before
    // anything stored changes.
    auto outcome = ComputeDesign(std::get<DesignInputs>(inputs));
    if (const auto* failure = std::get_if<DesignFailure>(&outcome)) {
        return failDesign(*failure);
    }
    // Has to be read before `result_` is replaced: showBoardCorrection() needs to know whether the
    // correction is new.
    const bool wasCorrected = result_ && result_->boardCorrection;
    result_ = std::move(std::get<DesignResult>(outcome));
    // Stored only together with a new result. A failed attempt leaves both as they were, so the
    // copy and the report never pair old figures with new texts.
    resultTexts_ = std::move(typed);
    showResult(wasCorrected);
    return std::nullopt;
}

// The figures stay, as a changed input computes nothing, but no longer look current.
void TraceDesignWindow::markStale() {
    if (result_) {
        shown_->markStale();
    }
}

void TraceDesignWindow::showResult(bool wasCorrected) {
    const Unknown unknown = result_->inputs.unknown;
    grid_->setTitle(GridTitle(unknown));
    for (std::size_t row = 0; row < kTraceModels.size(); ++row) {
        const TraceModel model = kTraceModels.at(row);
        for (std::size_t layer = 0; layer < kTraceLayers.size(); ++layer) {
            const Layer side = kTraceLayers.at(layer);
            const DesignCell& cell = result_->cell(model, side);
            const QString exceeded = ExceededText(model, side, cell);
            // The hint starts with the full-precision answer, and each remark that applies adds a
            // line of its own, beginning with the newline.
            QString hint = PreciseAnswerText(unknown, cell);
            const QString span = FitSpanText(model, side, cell);
            if (!span.isEmpty()) {
                hint += QStringLiteral("\nIPC-2152 内层：%1").arg(span);
            }
            if (!exceeded.isEmpty()) {
                hint += QStringLiteral("\n超出 %1 的拟合范围：%2。此值为外推，仅供参考。")
                            .arg(ModelName(model), exceeded);
            }
            // The same test that added the line about the range flags the cell, so each flag in
            // this grid has its reason in the tooltip.
            shown_->show(cells_.at(row).at(layer), AnswerText(unknown, cell), hint,
                         !exceeded.isEmpty());
        }
    }
    // Comes before showDetails() because it may check another row; the details drawn at the end
    // are then those of the row finally selected.
    showBoardCorrection(wasCorrected);
    shown_->showText(recommendation_, RecommendationText(*result_));
    const QString chartName = DesignChartName(unknown);
    chartFrame_->setTitle(chartName);
    chartBox_->setName(chartName);
    chartBox_->setConditions(DesignChartConditions(*result_));
    showDetails();
}

// The corrected row and the factors come and go with the board conditions of the result shown.
// The recommendation moves between IPC-2152's row and the corrected one with them, and a
// selection on the recommended row moves along, so that the conductor figures stay those of
// the width to design with; a row chosen otherwise stays.
void TraceDesignWindow::showBoardCorrection(bool wasCorrected) {
    const auto& correction = result_->boardCorrection;
    showCorrectedRow(correction.has_value());
    if (!correction) {
        // The row is about to stand for nothing, as the new result has no correction, so the
        // selection moves to the uncorrected IPC-2152. With another model selected nothing
        // changes.
        if (correctedRow_->isChecked()) {
            rowOf(TraceModel::Ipc2152)->setChecked(true);
        }
        return;
    }
    // Moves only when the correction has just appeared. A user who goes back to IPC-2152's own row
    // while board conditions are given keeps it at the next computation.
    if (!wasCorrected && rowOf(TraceModel::Ipc2152)->isChecked()) {
        correctedRow_->setChecked(true);
    }
    const Unknown unknown = result_->inputs.unknown;
    const BoardFactors& factors = correction->factors;
    const BoardConditions& conditions = *result_->inputs.board;
    // Worked out once outside the loop, since the factors are the same for both layers.
    const QString beyondChart = FactorsBeyondText(conditions, factors.beyondChart());
    for (std::size_t layer = 0; layer < kTraceLayers.size(); ++layer) {
        const Layer side = kTraceLayers.at(layer);
        const DesignCell& cell = correction->cell(side);
        const QString exceeded = ExceededText(TraceModel::Ipc2152, side, cell);
        QString hint =
            PreciseAnswerText(unknown, cell) + QLatin1Char('\n') + BoardProductHint(factors);
        if (!exceeded.isEmpty()) {
            hint += QStringLiteral("\n按未修正的等效线宽判断，超出 IPC-2152 的拟合范围：%1。"
                                   "此值为外推，仅供参考。")
                        .arg(exceeded);
        }
        if (!beyondChart.isEmpty()) {
            hint += QStringLiteral("\n修正系数为外推：%1。此值仅供参考。").arg(beyondChart);
        }
        // Either cause flags the cell: the answer beyond the fitted range, or any factor beyond
        // its chart. The report stars the corrected row by the same rule.
        shown_->show(correctedCells_.at(layer), AnswerText(unknown, cell), hint,
                     !exceeded.isEmpty() || !beyondChart.isEmpty());
    }
    // In the order in which createBoardFactors() named the fields. `factorFields_` has one entry
    // more, the total, which is filled after the loop.
    const BoardField fields[] = {BoardField::Thickness, BoardField::PlaneDistance,
                                 BoardField::Conductivity};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        const BoardFactor& factor = factors.of(fields[i]);
        shown_->show(factorFields_.at(i), BoardFactorText(fields[i], conditions, factor),
                     BoardFactorHint(fields[i], factor), factor.beyondChart);
    }
    shown_->show(factorFields_.back(), BoardProductText(factors), BoardProductHint(factors));
}

void TraceDesignWindow::showCorrectedRow(bool shown) {
    // The button, its cells and the factors are shown and hidden together, so the grid never holds
    // half a corrected row.
    correctedRow_->setVisible(shown);
    for (QLineEdit* cell : correctedCells_) {
        cell->setVisible(shown);
    }
    boardFactors_->setVisible(shown);
}

// The corrected row stands selected only while the result shown has it; checked while hidden,
// it stands for IPC-2152's own row, which selectedModel() then gives.
bool TraceDesignWindow::correctedSelected() const {
    return correctedRow_->isChecked() && result_ && result_->boardCorrection;
}

const DesignCell& TraceDesignWindow::selectedCell(Layer layer) const {
    // Dereferences `result_` without a check, so it may be called only once there is a result;
    // showDetails() returns before it otherwise.
    return correctedSelected() ? result_->boardCorrection->cell(layer)
                               : result_->cell(selectedModel(), layer);
}

void TraceDesignWindow::showDetails() {
    if (!result_) {
        return;
    }
    const bool corrected = correctedSelected();
    QString title = corrected ? BoardCorrectedName() : ModelName(selectedModel());
    // Which of the two IPC-2152 rows the figures are of, when both stand in the grid.
    if (result_->boardCorrection && (corrected || selectedModel() == TraceModel::Ipc2152)) {
        // With a correction in the grid, the corrected row is titled as recommended and IPC-2152's
        // own as uncorrected. Other rows, and results without a correction, get a plain space
        // before the rest of the title.
        title += corrected ? QStringLiteral("（推荐）") : QStringLiteral("（未按板况修正）");
    } else {
        title += QLatin1Char(' ');
    }
    details_->setTitle(title + QStringLiteral("的导体参数"));
    // No model stands for the corrected row here, as it does in the report's view, so the chart
    // marks the answers of the row the details describe.
    ShowDesignChart(chartBox_->chart(), *result_,
                    corrected ? std::nullopt : std::optional<TraceModel>(selectedModel()));
    // Another row's figures from the same computation are no fresher than the grid's.
    const bool stale = shown_->stale();
    for (std::size_t layer = 0; layer < kTraceLayers.size(); ++layer) {
        const DesignCell& cell = selectedCell(kTraceLayers.at(layer));
        const QString texts[] = {TemperatureText(cell), ResistanceText(cell), DropText(cell),
                                 LossText(cell), DensityText(cell)};
        for (std::size_t column = 0; column < std::size(texts); ++column) {
            // Column 0 is the temperature, the only figure here that is flagged, and its hint is
            // asked for only when it is.
            const bool tooHot = column == 0 && cell.figures.aboveBoardLimit;
            shown_->show(conductorFigures_.at(layer).at(column), texts[column],
                         tooHot ? TemperatureHint(cell) : QString(), tooHot);
        }
    }
    // The state was saved before the fields were rewritten and is put back here, so choosing
    // another row while the figures are stale does not make them look current.
    if (stale) {
        shown_->markStale();
    }
}

bool TraceDesignWindow::isStale() const {
    return shown_->stale();
}

void TraceDesignWindow::copyResults() const {
    if (result_) {
        // Built from the stored result and texts, so a field edited after the computation does not
        // change what is copied.
        QApplication::clipboard()->setText(shown_->copyOf(ResultTable(*result_, resultTexts_)));
    }
}

void TraceDesignWindow::exportReport() {
    if (!result_) {
        return;
    }
    // Settled before the file is asked for, so the report carries the time, the row and the
    // staleness of the moment it was requested.
    const DesignReportView view{correctedSelected() ? std::nullopt
                                                    : std::optional<TraceModel>(selectedModel()),
                                QDateTime::currentDateTime(), shown_->stale()};
    const auto failure =
        SaveReport(this, askReportFile_, QStringLiteral("走线计算"), QStringLiteral("走线计算报告"),
                   QPageLayout::Portrait, [&](ReportPages& pages) {
                       DrawDesignReport(pages, *result_, resultTexts_, view);
                   });
    // A returned text is the reason for the failure and becomes the body of the message; without
    // one nothing is shown.
    if (failure) {
        presenter_(this, {QStringLiteral("无法导出报告"), *failure, QMessageBox::Warning});
    }
}

void TraceDesignWindow::takeMainWindowInputs(const MainWindowInputs& inputs) {
    QStringList taken;
    QStringList left;
    // Sorts each value into one of two lists, by name. Only a text that passes the field's own
    // check replaces what is typed here; a blank or unreadable one leaves the field as it was and
    // is listed with its reason.
    const auto take = [&](DesignField field, const QString& text) {
        const InputField input = InputOf(field);
        if (text.trimmed().isEmpty()) {
            left << QStringLiteral("%1（空）").arg(input.name);
        } else if (!input.reads(text)) {
            left << QStringLiteral("%1（“%2”无法识别）").arg(input.name, Quoted(text));
        } else {
            inputs_.setText(field, text);
            taken << input.name;
        }
    };
    take(DesignField::Thickness, inputs.thickness);
    take(DesignField::Width, inputs.width);
    // The rise arrives as a number, so it is turned into text to go through the same check as the
    // other two.
    take(DesignField::Rise, QString::number(inputs.rise));
    for (std::size_t layer = 0; layer < kTraceLayers.size(); ++layer) {
        // Both headings are set each time, so the mark from an earlier take is removed when the
        // main window's layer has changed.
        const bool chosen = inputs.layer == kTraceLayers.at(layer);
        QFont font = layerHeadings_.at(layer)->font();
        font.setBold(chosen);
        layerHeadings_.at(layer)->setFont(font);
        layerHeadings_.at(layer)->setToolTip(chosen ? QStringLiteral("主窗口所选的层") : QString());
    }
    // The main window asks what current a width carries.
    solveFor_->choose(Unknown::Current);
    QString note =
        QStringLiteral("已从主窗口带入：%1。")
            .arg(taken.isEmpty() ? QStringLiteral("无") : taken.join(QStringLiteral("、")));
    // Computes only when all three values came across. Otherwise the answer would mix the main
    // window's values with this window's own, so the figures are just marked stale and the note
    // says what is missing.
    if (left.isEmpty()) {
        compute();
    } else {
        markStale();
        note += QStringLiteral("未带入：%1；已保留本窗口的值，未计算。")
                    .arg(left.join(QStringLiteral("、")));
    }
    // Said last, because compute() clears the note line before it solves.
    note_->say(note);
}

// The window opens computed, never on a failure or a message box; the note line says what
// of the remembered inputs could not be used.
void TraceDesignWindow::computeRememberedInputs() {
    // solve(false) returns the field at fault instead of showing a message. The notes of the
    // design fields and of the board conditions go in together, so that they end up in one line.
    const QStringList notes = ComputeRememberedInputs(
        [this] { return solve(false); }, inputs_.rememberedFields() + board_.rememberedFields(),
        inputs_.notes() + board_.notes());
    note_->say(notes.join(QLatin1Char(' ')));
}

} // namespace tracecurrent
