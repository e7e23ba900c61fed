#include "TraceDesignWindow.h"

#include "BoardFactorTexts.h"
#include "CentreOnFirstShow.h"
#include "ChartBox.h"
#include "CopyKeys.h"
#include "DesignChart.h"
#include "DesignMessage.h"
#include "EnterClicks.h"
#include "FailureMessage.h"
#include "FieldHints.h"
#include "InputField.h"
#include "LogChart.h"
#include "NoteLine.h"
#include "OptionGroupKeys.h"
#include "QuantityText.h"
#include "RememberedInputs.h"
#include "ResultField.h"
#include "ResultFigures.h"
#include "ResultTexts.h"
#include "SizeText.h"
#include "UnitLabel.h"
#include "WrappedText.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSettings>
#include <QShortcut>
#include <QToolButton>

#include <variant>

namespace tracecurrent {

struct TraceDesignWindow::InputSpec {
    QLineEdit** field;
    const char* name; // the field's object name, and the key it is remembered under
    QString caption;
    QString unit;
    QString text;
    QString accessibleName;
    QString hint;
};

namespace {

const QString kComputeCaption = QStringLiteral("计算");
const QString kSettingsGroup = QStringLiteral("TraceDesignWindow");

constexpr std::array kUnknowns = {Unknown::Width, Unknown::Current, Unknown::Rise};
// How what is solved for is remembered.
const std::array<QString, 3> kUnknownKeys = {QStringLiteral("width"), QStringLiteral("current"),
                                             QStringLiteral("rise")};

QLabel* Label(const QString& text, const QString& name = {}) {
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

// Whether a remembered text still reads in its field.
bool Reads(const QString& key, const QString& text) {
    const std::string typed = text.toStdString();
    const auto reads = [](const auto& outcome) {
        return !std::holds_alternative<ConversionError>(outcome);
    };
    if (key == QLatin1String("current")) {
        return reads(ReadCurrent(typed));
    }
    if (key == QLatin1String("thickness")) {
        return reads(ReadSize(typed, Dimension::Thickness));
    }
    if (key == QLatin1String("width")) {
        return reads(ReadSize(typed, Dimension::TraceWidth));
    }
    if (key == QLatin1String("rise")) {
        return reads(ReadRise(typed));
    }
    if (key == QLatin1String("length")) {
        return text.trimmed().isEmpty() || reads(ReadSize(typed, Dimension::Length));
    }
    // The board's conditions are sizes as the width is, and a conductivity, each optional.
    if (key == QLatin1String("boardThickness") || key == QLatin1String("planeDistance")) {
        return text.trimmed().isEmpty() || reads(ReadSize(typed, Dimension::TraceWidth));
    }
    if (key == QLatin1String("conductivity")) {
        return text.trimmed().isEmpty() || reads(ReadConductivity(typed));
    }
    return reads(ReadAmbient(typed));
}

} // namespace

TraceDesignWindow::TraceDesignWindow() : shown_(std::make_unique<ResultFigures>(kComputeCaption)) {
    setObjectName(QStringLiteral("TraceDesignWindow"));
    setWindowTitle(QStringLiteral("走线计算"));
    // The chart beside the figures, so that the window stays within a 768-pixel-high screen.
    auto* window = new QHBoxLayout(this);
    auto* layout = new QVBoxLayout;
    window->addLayout(layout);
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

    // Esc closes the window; its inputs stay, for the next time it is opened.
    new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);
    new CopyKeys(*this, [this] { copyResults(); });
    ClickFocusedButtonOnEnter(*this);
    CentreOnFirstShow(*this);
    orderTabs();
    shown_->followStale(
        [this](const QString& notice) { chartBox_->chart().setStaleNotice(notice); });
    computeRestoredInputs(restoreInputs());
}

TraceDesignWindow::~TraceDesignWindow() = default;

QWidget* TraceDesignWindow::createInputs() {
    auto* frame = new QGroupBox(QStringLiteral("已知条件"));
    frame->setObjectName(QStringLiteral("inputs"));
    auto* grid = new QGridLayout(frame);
    const InputSpec inputs[] = {
        {&current_, "current", QStringLiteral("电流："), QStringLiteral("A"), QStringLiteral("1"),
         QStringLiteral("电流（A）"),
         QStringLiteral("要通过的电流，单位 A；也可带单位，例如 3A、500mA、0.5 A")},
        {&thickness_, "thickness", QStringLiteral("铜厚："), QStringLiteral("mil"),
         QStringLiteral("1oz"), QStringLiteral("铜厚（mil）"), QString()},
        {&width_, "width", QStringLiteral("线宽："), QStringLiteral("mil"), QStringLiteral("10"),
         QStringLiteral("线宽（mil）"), QString()},
        {&rise_, "rise", QStringLiteral("温升："), QStringLiteral("℃"), QStringLiteral("10"),
         QStringLiteral("温升（℃）"),
         QStringLiteral("允许的温升，单位 ℃，例如 10、10℃、10°C、10C；也可写开尔文，例如 10K")},
        {&length_, "length", QStringLiteral("长度："), QStringLiteral("mil"), QString(),
         QStringLiteral("长度（mil，可不填）"),
         QStringLiteral("走线长度，单位同线宽（mil、mm、um、in），也可用 cm、m；"
                        "不填则不计算电阻、压降和功耗")},
        {&ambient_, "ambient", QStringLiteral("环境温度："), QStringLiteral("℃"),
         QStringLiteral("25"), QStringLiteral("环境温度（℃）"),
         QStringLiteral("环境温度，单位 ℃；导体温度 = 环境温度 + 温升")},
    };
    int index = 0;
    for (const InputSpec& input : inputs) {
        addInput(*grid, index / 2, 3 * (index % 2), input);
        ++index;
    }
    const int solveRow = index / 2;
    grid->addWidget(Label(QStringLiteral("求解："), QStringLiteral("solveForLabel")), solveRow, 0);
    grid->addLayout(createSolveOptions(*frame), solveRow, 1, 1, 5);
    grid->setColumnMinimumWidth(2, fontMetrics().horizontalAdvance(QStringLiteral("mil")) + 16);
    // The copper and width fields restate what is typed, as the main window's do.
    auto keepHint = [this](QLineEdit* field, QString (*hint)(const QString&)) {
        field->setToolTip(hint(field->text()));
        connect(field, &QLineEdit::textChanged, this,
                [field, hint](const QString& text) { field->setToolTip(hint(text)); });
    };
    keepHint(thickness_, ThicknessHint);
    keepHint(width_, WidthHint);
    return frame;
}

// The board's conditions, each optional, one to a row beside the other inputs.
QWidget* TraceDesignWindow::createBoardInputs() {
    auto* frame = new QGroupBox(QStringLiteral("板况（IPC-2152 修正）"));
    frame->setObjectName(QStringLiteral("board"));
    frame->setToolTip(BoardBaseText());
    auto* grid = new QGridLayout(frame);
    const QString sizes = QStringLiteral("单位同线宽（mil、mm、um、in）");
    const InputSpec inputs[] = {
        {&boardThickness_, "boardThickness", QStringLiteral("板厚："), QStringLiteral("mil"),
         QString(), BoardFieldName(BoardField::Thickness),
         QStringLiteral("整块板的厚度，%1，例如 1.6mm、62mil；不填则按 IPC-2152 的基准板"
                        "（70.8 mil）")
             .arg(sizes)},
        {&planeDistance_, "planeDistance", QStringLiteral("到铜平面距离："), QStringLiteral("mil"),
         QString(), BoardFieldName(BoardField::PlaneDistance),
         QStringLiteral("走线到最近铜平面（地或电源层）的介质厚度，%1，例如 0.2mm；"
                        "不填即附近没有铜平面")
             .arg(sizes)},
        {&conductivity_, "conductivity", QStringLiteral("板材导热系数："),
         QStringLiteral("W/(m·K)"), QString(), BoardFieldName(BoardField::Conductivity),
         QStringLiteral("板材的导热系数，单位 W/(m·K)，例如 0.2、0.3W/mK；FR-4 约 0.25–0.3；"
                        "不填则按约 0.24 W/(m·K)")},
    };
    int row = 0;
    for (const InputSpec& input : inputs) {
        addInput(*grid, row++, 0, input)->setPlaceholderText(QStringLiteral("可不填"));
    }
    return frame;
}

QLineEdit* TraceDesignWindow::addInput(QGridLayout& grid, int row, int column,
                                       const InputSpec& input) {
    const QString name = QLatin1String(input.name);
    QLabel* caption = Label(input.caption, name + QStringLiteral("Label"));
    grid.addWidget(caption, row, column);
    auto* field = new QLineEdit(input.text);
    field->setObjectName(name);
    field->setAccessibleName(input.accessibleName);
    field->setToolTip(input.hint);
    caption->setBuddy(field);
    grid.addWidget(field, row, column + 1);
    auto* unit = new UnitLabel(input.unit, *field);
    unit->setObjectName(name + QStringLiteral("Unit"));
    grid.addWidget(unit, row, column + 2);
    connect(field, &QLineEdit::returnPressed, this, &TraceDesignWindow::compute);
    connect(field, &QLineEdit::textChanged, this, &TraceDesignWindow::markStale);
    defaults_.insert(field, input.text);
    names_.insert(field, input.caption.chopped(1));
    *input.field = field;
    return field;
}

// What to solve for: each option computes at once. The options are made in the frame they
// are shown in, which their keyboard handling lives and dies with.
QLayout* TraceDesignWindow::createSolveOptions(QWidget& frame) {
    auto* options = new QHBoxLayout;
    const QString captions[] = {QStringLiteral("求线宽"), QStringLiteral("求电流"),
                                QStringLiteral("求温升")};
    for (std::size_t i = 0; i < solveOptions_.size(); ++i) {
        auto* option = new QRadioButton(captions[i], &frame);
        option->setObjectName(captions[i]);
        option->setToolTip(QStringLiteral("由其余已知条件求%1").arg(QuantityName(kUnknowns.at(i))));
        option->setChecked(i == 0);
        connect(option, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked && !restoring_) {
                enableInputs();
                compute();
            }
        });
        options->addWidget(option);
        solveOptions_.at(i) = option;
    }
    options->addStretch();
    new OptionGroupKeys(QList<QRadioButton*>(solveOptions_.begin(), solveOptions_.end()));
    showChart_ = new QCheckBox(QStringLiteral("显示曲线"), &frame);
    showChart_->setObjectName(QStringLiteral("showChart"));
    showChart_->setAccessibleName(QStringLiteral("显示曲线"));
    showChart_->setToolTip(QStringLiteral("在结果旁显示电流-线宽曲线；关闭时窗口更小"));
    showChart_->setChecked(true);
    RememberCheck(*showChart_, kSettingsGroup + QStringLiteral("/showChart"));
    chartFrame_->setVisible(showChart_->isChecked());
    connect(showChart_, &QCheckBox::toggled, chartFrame_, &QWidget::setVisible);
    options->addWidget(showChart_);
    return options;
}

// Each model's current against the width, the answer marked on its line.
QWidget* TraceDesignWindow::createChart() {
    const QString name = QStringLiteral("电流-线宽曲线");
    chartFrame_ = new QGroupBox(name);
    chartFrame_->setObjectName(QStringLiteral("chart"));
    auto* layout = new QVBoxLayout(chartFrame_);
    chartBox_ = new ChartBox(name);
    chartBox_->setMessagePresenter(
        [this](QWidget* parent, const Message& message) { presenter_(parent, message); });
    LogChart& chart = chartBox_->chart();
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

    const auto button = [row](const QString& caption, const char* name, const QString& hint) {
        auto* pushButton = new QPushButton(caption);
        pushButton->setObjectName(QLatin1String(name));
        pushButton->setToolTip(hint);
        row->addWidget(pushButton);
        return pushButton;
    };
    computeButton_ = button(kComputeCaption, "compute",
                            QStringLiteral("按当前输入计算（在输入框中按 Enter 也可）"));
    copyButton_ = button(QStringLiteral("复制结果"), "copyResults",
                         QStringLiteral("把输入、结果、导体参数和推荐以制表符分隔复制到剪贴板，"
                                        "可粘贴到电子表格（Ctrl+C）"));
    takeButton_ = button(QStringLiteral("带入主窗口"), "takeMainWindow",
                         QStringLiteral("取主窗口的铜厚、线宽和温升，标出其所选的层，并求电流；"
                                        "主窗口中空着或无法识别的不带入"));
    takeButton_->setEnabled(false);
    connect(computeButton_, &QPushButton::clicked, this, &TraceDesignWindow::compute);
    connect(copyButton_, &QPushButton::clicked, this, &TraceDesignWindow::copyResults);
    connect(takeButton_, &QPushButton::clicked, this, [this] {
        if (mainWindowSource_) {
            takeMainWindowInputs(mainWindowSource_());
        }
    });
    return commands;
}

QWidget* TraceDesignWindow::createGrid() {
    grid_ = new QGroupBox;
    grid_->setObjectName(QStringLiteral("results"));
    auto* grid = new QGridLayout(grid_);
    for (std::size_t layer = 0; layer < kTraceLayers.size(); ++layer) {
        const QString name = LayerName(kTraceLayers.at(layer));
        QLabel* heading = Label(name, name);
        heading->setAlignment(Qt::AlignCenter);
        grid->addWidget(heading, 0, 1 + int(layer));
        layerHeadings_.at(layer) = heading;
    }
    for (std::size_t row = 0; row < kTraceModels.size(); ++row) {
        const TraceModel model = kTraceModels.at(row);
        auto* option = new QRadioButton(ModelName(model));
        option->setObjectName(ModelName(model));
        option->setToolTip(QStringLiteral("在下方列出 %1 的导体参数").arg(ModelName(model)));
        option->setChecked(model == TraceModel::Ipc2152); // the current standard
        connect(option, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) {
                showDetails();
            }
        });
        grid->addWidget(option, 1 + int(row), 0);
        modelRows_.at(row) = option;
        for (std::size_t layer = 0; layer < kTraceLayers.size(); ++layer) {
            QLineEdit* cell = shown_->add(
                grid_, ModelName(model) + QLatin1Char(' ') + LayerName(kTraceLayers.at(layer)),
                QStringLiteral("9999 mil / 99.99 mm *"));
            grid->addWidget(cell, 1 + int(row), 1 + int(layer));
            cells_.at(row).at(layer) = cell;
        }
    }
    // IPC-2152 corrected for the board, shown while the result has board conditions.
    const int correctedRow = 1 + int(kTraceModels.size());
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
    QList<QRadioButton*> rows(modelRows_.begin(), modelRows_.end());
    rows << correctedRow_;
    new OptionGroupKeys(rows);
    grid->addWidget(createBoardFactors(), correctedRow + 1, 0, 1, 1 + int(kTraceLayers.size()));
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
    recommendation_ = Label(QString(), QStringLiteral("推荐"));
    recommendation_->setAccessibleName(QStringLiteral("推荐"));
    recommendation_->setWordWrap(true);
    // Wide enough that a layer's line with the other models' ratios mostly stays one line,
    // which keeps the window within a 768-pixel-high screen.
    recommendation_->setMinimumWidth(
        recommendation_->fontMetrics().horizontalAdvance(QString(66, QChar(0x4E2D))));
    recommendation_->setTextInteractionFlags(Qt::TextSelectableByMouse);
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
    details_ = new QGroupBox;
    details_->setObjectName(QStringLiteral("details"));
    auto* grid = new QGridLayout(details_);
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
            figures_.at(layer).at(column) = figure;
        }
    }
    return details_;
}

void TraceDesignWindow::orderTabs() {
    // The known quantities and what to solve for, then the board and the buttons beside them.
    QList<QWidget*> order{current_, thickness_, width_, rise_, length_, ambient_};
    for (QRadioButton* option : solveOptions_) {
        order << option;
    }
    order << showChart_ << boardThickness_ << planeDistance_ << conductivity_;
    order << computeButton_ << copyButton_ << takeButton_;
    // Each group of options is one stop, its arrow keys choose within it.
    for (QRadioButton* row : modelRows_) {
        order << row;
    }
    order << correctedRow_;
    for (const auto& row : cells_) {
        order << row.at(0) << row.at(1);
    }
    order << correctedCells_.at(0) << correctedCells_.at(1);
    for (qsizetype i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
    }
    current_->setFocus();
}

void TraceDesignWindow::setMainWindowSource(std::function<MainWindowInputs()> source) {
    mainWindowSource_ = std::move(source);
    takeButton_->setEnabled(static_cast<bool>(mainWindowSource_));
}

Unknown TraceDesignWindow::chosenUnknown() const {
    for (std::size_t i = 0; i < solveOptions_.size(); ++i) {
        if (solveOptions_.at(i)->isChecked()) {
            return kUnknowns.at(i);
        }
    }
    return Unknown::Width;
}

TraceModel TraceDesignWindow::selectedModel() const {
    for (std::size_t row = 0; row < modelRows_.size(); ++row) {
        if (modelRows_.at(row)->isChecked()) {
            return kTraceModels.at(row);
        }
    }
    return TraceModel::Ipc2152;
}

QLineEdit* TraceDesignWindow::fieldOf(Unknown unknown) const {
    switch (unknown) {
    case Unknown::Current:
        return current_;
    case Unknown::Rise:
        return rise_;
    case Unknown::Width:
        break;
    }
    return width_;
}

// The field of the quantity being solved for is no input, and shows no value that could be
// taken for the answer; what was typed in it comes back when it is an input again.
void TraceDesignWindow::enableInputs() {
    const Unknown unknown = chosenUnknown();
    for (const Unknown quantity : kUnknowns) {
        QLineEdit* field = fieldOf(quantity);
        const bool solved = quantity == unknown;
        if (solved == !field->isEnabled()) {
            continue;
        }
        field->setEnabled(!solved);
        if (solved) {
            heldTexts_.insert(field, field->text());
            field->clear();
            field->setPlaceholderText(SolvedFieldPlaceholder());
        } else {
            field->setText(heldTexts_.take(field));
            field->setPlaceholderText(QString());
        }
    }
}

QLineEdit* TraceDesignWindow::fieldOf(DesignField field) const {
    switch (field) {
    case DesignField::Current:
        return current_;
    case DesignField::Thickness:
        return thickness_;
    case DesignField::Width:
        return width_;
    case DesignField::Rise:
        return rise_;
    case DesignField::Length:
        return length_;
    case DesignField::Ambient:
        break;
    }
    return ambient_;
}

QRadioButton* TraceDesignWindow::rowOf(TraceModel model) const {
    const auto* row = std::find(kTraceModels.begin(), kTraceModels.end(), model);
    return modelRows_.at(std::size_t(row - kTraceModels.begin()));
}

QLineEdit* TraceDesignWindow::fieldOf(BoardField field) const {
    switch (field) {
    case BoardField::Thickness:
        return boardThickness_;
    case BoardField::PlaneDistance:
        return planeDistance_;
    case BoardField::Conductivity:
        break;
    }
    return conductivity_;
}

// A field being solved for keeps the text for when it is an input again.
void TraceDesignWindow::setInputText(QLineEdit* field, const QString& text) {
    if (field->isEnabled()) {
        field->setText(text);
    } else {
        heldTexts_.insert(field, text);
    }
}

DesignTexts TraceDesignWindow::typedTexts() const {
    return {current_->text().toStdString(),
            thickness_->text().toStdString(),
            width_->text().toStdString(),
            rise_->text().toStdString(),
            length_->text().toStdString(),
            ambient_->text().toStdString(),
            {boardThickness_->text().toStdString(), planeDistance_->text().toStdString(),
             conductivity_->text().toStdString()}};
}

QList<QLineEdit*> TraceDesignWindow::inputFields() const {
    return {current_, thickness_,      width_,         rise_,        length_,
            ambient_, boardThickness_, planeDistance_, conductivity_};
}

void TraceDesignWindow::compute() {
    note_->hush();
    solve(true);
}

std::optional<QLineEdit*> TraceDesignWindow::solve(bool tellFailure) {
    const Unknown unknown = chosenUnknown();
    const auto fail = [&](const Message& message, QLineEdit* field) {
        markStale();
        if (tellFailure) {
            presenter_(this, message);
        }
        return field;
    };
    const auto failDesign = [&](const DesignFailure& failure) {
        return fail(DesignFailureMessage(failure, unknown),
                    failure.problem == InputProblem::OutOfReach ? nullptr
                                                                 : fieldOf(failure.field));
    };
    DesignTexts typed = typedTexts();
    const auto inputs = ReadDesignInputs(unknown, typed);
    if (const auto* failure = std::get_if<DesignFailure>(&inputs)) {
        return failDesign(*failure);
    }
    if (const auto* failure = std::get_if<BoardFailure>(&inputs)) {
        return fail(BoardFailureMessage(*failure), fieldOf(failure->field));
    }
    auto outcome = ComputeDesign(std::get<DesignInputs>(inputs));
    if (const auto* failure = std::get_if<DesignFailure>(&outcome)) {
        return failDesign(*failure);
    }
    result_ = std::move(std::get<DesignResult>(outcome));
    resultTexts_ = std::move(typed);
    showResult();
    saveInputs();
    return std::nullopt;
}

// The figures stay, as a changed input computes nothing, but no longer look current.
void TraceDesignWindow::markStale() {
    if (result_ && !shown_->stale()) {
        shown_->markStale();
        paintRecommendation();
    }
}

void TraceDesignWindow::showResult() {
    const Unknown unknown = result_->inputs.unknown;
    grid_->setTitle(GridTitle(unknown));
    for (std::size_t row = 0; row < kTraceModels.size(); ++row) {
        const TraceModel model = kTraceModels.at(row);
        for (std::size_t layer = 0; layer < kTraceLayers.size(); ++layer) {
            const Layer side = kTraceLayers.at(layer);
            const DesignCell& cell = result_->cell(model, side);
            const QString exceeded = ExceededText(model, side, cell);
            QString hint = PreciseAnswerText(unknown, cell);
            const QString span = FitSpanText(model, side, cell);
            if (!span.isEmpty()) {
                hint += QStringLiteral("\nIPC-2152 内层：%1").arg(span);
            }
            if (!exceeded.isEmpty()) {
                hint += QStringLiteral("\n超出 %1 的拟合范围：%2。此值为外推，仅供参考。")
                            .arg(ModelName(model), exceeded);
            }
            shown_->show(cells_.at(row).at(layer), AnswerText(unknown, cell), hint,
                         !exceeded.isEmpty());
        }
    }
    showBoardCorrection();
    const QString recommendation = RecommendationText(*result_);
    SetWrappedText(*recommendation_, recommendation);
    recommendation_->setAccessibleDescription(recommendation);
    paintRecommendation();
    showDetails();
}

// The corrected row and the factors come and go with the board conditions of the result shown.
void TraceDesignWindow::showBoardCorrection() {
    const auto& correction = result_->boardCorrection;
    showCorrectedRow(correction.has_value());
    if (!correction) {
        if (correctedRow_->isChecked()) {
            rowOf(TraceModel::Ipc2152)->setChecked(true);
        }
        return;
    }
    const Unknown unknown = result_->inputs.unknown;
    const BoardFactors& factors = correction->factors;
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
        shown_->show(correctedCells_.at(layer), AnswerText(unknown, cell), hint,
                     !exceeded.isEmpty());
    }
    const BoardConditions& conditions = *result_->inputs.board;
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
    return correctedSelected() ? result_->boardCorrection->cell(layer)
                               : result_->cell(selectedModel(), layer);
}

void TraceDesignWindow::showDetails() {
    const QString row = correctedSelected() ? BoardCorrectedName() : ModelName(selectedModel());
    details_->setTitle(QStringLiteral("%1 的导体参数").arg(row));
    if (!result_) {
        return;
    }
    ShowDesignChart(chartBox_->chart(), *result_,
                    correctedSelected() ? std::nullopt
                                        : std::optional<TraceModel>(selectedModel()));
    // Another row's figures from the same computation are no fresher than the grid's.
    const bool stale = shown_->stale();
    for (std::size_t layer = 0; layer < kTraceLayers.size(); ++layer) {
        const DesignCell& cell = selectedCell(kTraceLayers.at(layer));
        const QString texts[] = {TemperatureText(cell), ResistanceText(cell), DropText(cell),
                                 LossText(cell), DensityText(cell)};
        for (std::size_t column = 0; column < std::size(texts); ++column) {
            const bool tooHot = column == 0 && cell.figures.aboveBoardLimit;
            shown_->show(figures_.at(layer).at(column), texts[column],
                         tooHot ? TemperatureHint(cell) : QString(), tooHot);
        }
    }
    if (stale) {
        shown_->markStale();
    }
}

bool TraceDesignWindow::isStale() const {
    return shown_->stale();
}

// The recommendation is greyed and explained with the figures it comes from.
void TraceDesignWindow::paintRecommendation() {
    const bool stale = shown_->stale();
    QPalette palette;
    if (stale) {
        palette.setColor(QPalette::WindowText,
                         palette.color(QPalette::Disabled, QPalette::WindowText));
    }
    recommendation_->setPalette(palette);
    recommendation_->setToolTip(stale ? StaleHint(kComputeCaption) : QString());
}

void TraceDesignWindow::copyResults() const {
    if (result_) {
        QApplication::clipboard()->setText(shown_->copyOf(ResultTable(*result_, resultTexts_)));
    }
}

void TraceDesignWindow::takeMainWindowInputs(const MainWindowInputs& inputs) {
    QStringList taken;
    QStringList left;
    const auto take = [&](QLineEdit* field, const QString& text) {
        const QString name = names_.value(field);
        if (text.trimmed().isEmpty()) {
            left << QStringLiteral("%1（空）").arg(name);
        } else if (!Reads(field->objectName(), text)) {
            left << QStringLiteral("%1（“%2”无法识别）").arg(name, Quoted(text));
        } else {
            setInputText(field, text);
            taken << name;
        }
    };
    take(thickness_, inputs.thickness);
    take(width_, inputs.width);
    take(rise_, QString::number(inputs.rise));
    for (std::size_t layer = 0; layer < kTraceLayers.size(); ++layer) {
        const bool chosen = inputs.layer == kTraceLayers.at(layer);
        QFont font = layerHeadings_.at(layer)->font();
        font.setBold(chosen);
        layerHeadings_.at(layer)->setFont(font);
        layerHeadings_.at(layer)->setToolTip(chosen ? QStringLiteral("主窗口所选的层") : QString());
    }
    // The main window asks what current a width carries.
    {
        const QScopedValueRollback restoring(restoring_, true);
        solveOptions_.at(1)->setChecked(true);
    }
    enableInputs();
    QString note =
        QStringLiteral("已从主窗口带入：%1。")
            .arg(taken.isEmpty() ? QStringLiteral("无") : taken.join(QStringLiteral("、")));
    if (left.isEmpty()) {
        compute();
    } else {
        markStale();
        note += QStringLiteral("未带入：%1；已保留本窗口的值，未计算。")
                    .arg(left.join(QStringLiteral("、")));
    }
    note_->say(note);
}

// Remembered inputs are set without computing at each one. A stored text that does not read
// leaves its field on the default; what is returned says so, field by field.
QStringList TraceDesignWindow::restoreInputs() {
    const QScopedValueRollback restoring(restoring_, true);
    QSettings settings;
    settings.beginGroup(kSettingsGroup);
    QStringList notes;
    for (QLineEdit* field : inputFields()) {
        const QString key = field->objectName();
        const QVariant stored = settings.value(key);
        if (!stored.isValid()) {
            continue;
        }
        if (Reads(key, stored.toString())) {
            field->setText(stored.toString());
        } else {
            notes << ResetNote(names_.value(field), stored.toString(), field->text());
        }
    }
    const auto unknown = std::find(kUnknownKeys.begin(), kUnknownKeys.end(),
                                   settings.value(QStringLiteral("solveFor")).toString());
    if (unknown != kUnknownKeys.end()) {
        solveOptions_.at(std::size_t(unknown - kUnknownKeys.begin()))->setChecked(true);
    }
    const QString row = settings.value(QStringLiteral("row")).toString();
    for (QRadioButton* option : modelRows_) {
        if (option->objectName() == row) {
            option->setChecked(true);
        }
    }
    // Shown once the window computes with board conditions.
    correctedRow_->setChecked(correctedRow_->objectName() == row);
    return notes;
}

// The window opens computed, never on a failure or a message box; the note line says what
// of the remembered inputs could not be used.
void TraceDesignWindow::computeRestoredInputs(QStringList notes) {
    enableInputs();
    QList<RememberedField> fields;
    for (QLineEdit* field : inputFields()) {
        if (field->isEnabled()) {
            fields.append({field, names_.value(field), defaults_.value(field)});
        }
    }
    notes = ComputeRememberedInputs([this] { return solve(false); }, fields, notes);
    note_->say(notes.join(QLatin1Char(' ')));
}

void TraceDesignWindow::saveInputs() const {
    QSettings settings;
    settings.beginGroup(kSettingsGroup);
    for (QLineEdit* field : inputFields()) {
        settings.setValue(field->objectName(),
                          field->isEnabled() ? field->text() : heldTexts_.value(field));
    }
    for (std::size_t i = 0; i < solveOptions_.size(); ++i) {
        if (solveOptions_.at(i)->isChecked()) {
            settings.setValue(QStringLiteral("solveFor"), kUnknownKeys.at(i));
        }
    }
    settings.setValue(QStringLiteral("row"), correctedRow_->isChecked()
                                                 ? correctedRow_->objectName()
                                                 : ModelName(selectedModel()));
}

// What was typed is kept for the next run when the window closes, as after each computation.
void TraceDesignWindow::hideEvent(QHideEvent* event) {
    saveInputs();
    QWidget::hideEvent(event);
}

} // namespace tracecurrent
