#include "FusingWindow.h"

#include "CentreOnFirstShow.h"
#include "ChartBox.h"
#include "CopyKeys.h"
#include "EnterClicks.h"
#include "FieldHints.h"
#include "FigureText.h"
#include "FusingChart.h"
#include "FusingMessage.h"
#include "FusingResultTexts.h"
#include "InputField.h"
#include "LogChart.h"
#include "ModelNames.h"
#include "OptionGroupKeys.h"
#include "RememberedInputs.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tracecurrent {
namespace {

InputField InputOf(FusingField field) {
    switch (field) {
    case FusingField::Width:
        return {QStringLiteral("mil"), QStringLiteral("0.1mm"),
                QStringLiteral("线宽，单位 mil；也可带单位，例如 0.1mm、4mil")};
    case FusingField::Thickness:
        return {QStringLiteral("mil"), QStringLiteral("35um"),
                QStringLiteral("铜厚，单位 mil；也可带单位，例如 35um、1oz")};
    case FusingField::Time:
        return {QStringLiteral("s"), QStringLiteral("10ms"),
                QStringLiteral("电流持续的时间，单位 s；也可带单位，例如 10ms、0.01s、10 毫秒")};
    case FusingField::Current:
        return {QStringLiteral("A"), QStringLiteral("10"),
                QStringLiteral("流过走线的电流，单位 A；也可带单位，例如 10A、500mA")};
    case FusingField::Ambient:
        break;
    }
    return {QStringLiteral("℃"), QStringLiteral("25"),
            QStringLiteral("环境温度，即电流开始时铜的温度，单位 ℃")};
}

std::size_t IndexOf(FusingField field) {
    return static_cast<std::size_t>(field);
}

FusingField FieldOf(FusingUnknown unknown) {
    switch (unknown) {
    case FusingUnknown::Current:
        return FusingField::Current;
    case FusingUnknown::Time:
        return FusingField::Time;
    case FusingUnknown::Width:
        break;
    }
    return FusingField::Width;
}

} // namespace

FusingWindow::FusingWindow() {
    setObjectName(QStringLiteral("FusingWindow"));
    setWindowTitle(QStringLiteral("熔断电流"));
    // The chart beside the figures, so that the window stays within a 768-pixel-high screen.
    // Made first, as 显示曲线 shows or hides it; Tab still reaches its buttons last, after the
    // figures, as the focus goes round.
    auto* layout = new QHBoxLayout(this);
    auto* column = new QVBoxLayout;
    layout->addLayout(column);
    layout->addWidget(createChart());
    QStringList unusedRemembered;
    column->addWidget(createInputs(unusedRemembered));
    column->addWidget(createSolveOptions());
    note_ = new NoteLine;
    column->addWidget(note_);
    column->addWidget(createGrid());
    const QString notes[] = {
        QStringLiteral("能量平衡：把铜从环境温度加热到熔点 1084 ℃ 并熔化所需的热量，"
                       "电阻率取两温度间的平均值。"),
        QStringLiteral("Onderdonk：I = A(cmil) × √(lg((1083 − Ta)/(234 + Ta) + 1)/(33 t))，"
                       "1083 ℃ 取自其出处。"),
        QStringLiteral(
            "Onderdonk 只把铜加热到熔点而不熔化，比能量平衡低 10–14 %（环境温度 25–125 ℃）。"),
        QStringLiteral(
            "两者都假定热量全部留在铜中。* 时间超过绝热时限：误差超过约 10 %，悬停查看。"),
    };
    for (const QString& note : notes) {
        column->addWidget(new QLabel(note, this));
    }
    column->addStretch();
    layout->setSizeConstraint(QLayout::SetFixedSize);

    new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);
    new CopyKeys(*this, [this] { copyResults(); });
    ClickFocusedButtonOnEnter(*this);
    CentreOnFirstShow(*this);
    for (QLineEdit* input : inputs_) {
        connect(input, &QLineEdit::textChanged, this, [this] { figures_.markStale(); });
        connect(input, &QLineEdit::returnPressed, this, &FusingWindow::compute);
    }
    enableInputs();
    inputs_.front()->setFocus();
    figures_.followStale(
        [this](const QString& notice) { chartBox_->chart().setStaleNotice(notice); });
    computeRememberedInputs(unusedRemembered);
    for (QRadioButton* option : solveOptions_) {
        connect(option, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) {
                figures_.markStale();
                enableInputs();
                compute();
            }
        });
    }
    for (QRadioButton* option : layerOptions_) {
        connect(option, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) {
                figures_.markStale();
                compute();
            }
        });
    }
}

void FusingWindow::setMessagePresenter(MessagePresenter presenter) {
    presenter_ = presenter;
    chartBox_->setMessagePresenter(std::move(presenter));
}

// The window opens computed, never on a failure or a message box: a remembered field that
// keeps the others from computing gives way to its default, and the note line says so. The
// field solved for is not read, so it is never to blame.
void FusingWindow::computeRememberedInputs(QStringList notes) {
    QList<RememberedField> fields;
    for (std::size_t i = 0; i < inputs_.size(); ++i) {
        if (inputs_.at(i)->isEnabled()) {
            fields.append({inputs_.at(i), inputs_.at(i)->accessibleName(),
                           InputOf(kFusingFields.at(i)).text});
        }
    }
    notes = ComputeRememberedInputs(
        [this]() -> std::optional<QLineEdit*> {
            const auto failure = solve(false);
            if (!failure) {
                return std::nullopt;
            }
            if (failure->problem == InputProblem::OutOfReach) {
                return nullptr;
            }
            return inputs_.at(IndexOf(failure->field));
        },
        fields, notes);
    note_->say(notes.join(QLatin1Char(' ')));
}

QWidget* FusingWindow::createInputs(QStringList& notes) {
    auto* frame = new QGroupBox(QStringLiteral("已知条件"), this);
    frame->setObjectName(QStringLiteral("inputs"));
    auto* grid = new QGridLayout(frame);
    for (std::size_t i = 0; i < kFusingFields.size(); ++i) {
        const FusingField field = kFusingFields.at(i);
        QLineEdit* edit = AddInputField(*grid, int(i), FusingFieldName(field), InputOf(field));
        notes << RememberText(
            *edit, QStringLiteral("fusing/%1").arg(int(i)), [field](const QString& text) {
                return std::holds_alternative<double>(ReadFusingField(field, text.toStdString()));
            });
        inputs_.at(i) = edit;
    }
    // The copper and width fields restate what is typed, as the main window's do.
    const auto keepHint = [this](QLineEdit* field, QString (*hint)(const QString&)) {
        field->setToolTip(hint(field->text()));
        connect(field, &QLineEdit::textChanged, this,
                [field, hint](const QString& text) { field->setToolTip(hint(text)); });
    };
    keepHint(inputs_.at(IndexOf(FusingField::Thickness)), ThicknessHint);
    keepHint(inputs_.at(IndexOf(FusingField::Width)), WidthHint);
    addLayerOptions(*grid, int(kFusingFields.size()));
    return frame;
}

// In the place of one more input, beside the ambient.
void FusingWindow::addLayerOptions(QGridLayout& grid, int index) {
    const QString name = QStringLiteral("走线层");
    auto* caption = new QLabel(name + QStringLiteral("："));
    caption->setObjectName(name + QStringLiteral("Label"));
    // Their own parent, so that they exclude only each other.
    auto* options = new QWidget;
    options->setObjectName(QStringLiteral("layer"));
    auto* layout = new QHBoxLayout(options);
    layout->setContentsMargins(0, 0, 0, 0);
    const QString tips[] = {
        QStringLiteral("外层走线：热量只从贴着板材的一面传走（不计阻焊层）"),
        QStringLiteral("内层走线：上下两面都贴着板材，绝热时限为外层的四分之一")};
    for (std::size_t i = 0; i < layerOptions_.size(); ++i) {
        const QString layer = LayerName(kTraceLayers.at(i));
        auto* option = new QRadioButton(layer, options);
        option->setObjectName(layer);
        option->setAccessibleName(layer + QStringLiteral("走线"));
        option->setToolTip(tips[i]);
        option->setChecked(i == 0);
        layout->addWidget(option);
        layerOptions_.at(i) = option;
    }
    layout->addStretch();
    const QList<QRadioButton*> group(layerOptions_.begin(), layerOptions_.end());
    new OptionGroupKeys(group);
    RememberChoice(group, QStringLiteral("fusing/layer"));
    const int row = index / 2;
    const int column = 3 * (index % 2);
    grid.addWidget(caption, row, column);
    grid.addWidget(options, row, column + 1, 1, 2);
}

QWidget* FusingWindow::createSolveOptions() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QGroupBox(QStringLiteral("求解"), row);
    frame->setObjectName(QStringLiteral("solveFor"));
    auto* options = new QHBoxLayout(frame);
    const QString captions[] = {QStringLiteral("求电流"), QStringLiteral("求时间"),
                                QStringLiteral("求线宽")};
    for (std::size_t i = 0; i < solveOptions_.size(); ++i) {
        auto* option = new QRadioButton(captions[i], frame);
        option->setObjectName(captions[i]);
        option->setToolTip(
            QStringLiteral("由其余已知条件求%1").arg(FusingQuantityName(kFusingUnknowns.at(i))));
        option->setChecked(i == 0);
        options->addWidget(option);
        solveOptions_.at(i) = option;
    }
    const QList<QRadioButton*> group(solveOptions_.begin(), solveOptions_.end());
    new OptionGroupKeys(group);
    RememberChoice(group, QStringLiteral("fusing/solveFor"));
    layout->addWidget(frame);
    layout->addStretch();

    showChart_ = new QCheckBox(QStringLiteral("显示曲线"), row);
    showChart_->setObjectName(QStringLiteral("showChart"));
    showChart_->setAccessibleName(QStringLiteral("显示曲线"));
    showChart_->setToolTip(QStringLiteral("在结果旁显示熔断电流-时间曲线；关闭时窗口更小"));
    showChart_->setChecked(true);
    RememberCheck(*showChart_, QStringLiteral("fusing/showChart"));
    chartFrame_->setVisible(showChart_->isChecked());
    connect(showChart_, &QCheckBox::toggled, chartFrame_, &QWidget::setVisible);
    layout->addWidget(showChart_, 0, Qt::AlignBottom);

    computeButton_ = new QPushButton(QStringLiteral("计算"), row);
    computeButton_->setObjectName(QStringLiteral("compute"));
    computeButton_->setToolTip(QStringLiteral("按当前输入计算（在输入框中按 Enter 也可）"));
    connect(computeButton_, &QPushButton::clicked, this, &FusingWindow::compute);
    copyButton_ = new QPushButton(QStringLiteral("复制结果"), row);
    copyButton_->setObjectName(QStringLiteral("copyResults"));
    copyButton_->setToolTip(
        QStringLiteral("把输入和结果以制表符分隔复制到剪贴板，可粘贴到电子表格（Ctrl+C）"));
    connect(copyButton_, &QPushButton::clicked, this, &FusingWindow::copyResults);
    layout->addWidget(computeButton_, 0, Qt::AlignBottom);
    layout->addWidget(copyButton_, 0, Qt::AlignBottom);
    return row;
}

QWidget* FusingWindow::createGrid() {
    auto* frame = new QGroupBox(QStringLiteral("结果"), this);
    frame->setObjectName(QStringLiteral("results"));
    auto* grid = new QGridLayout(frame);
    const QString widest[] = {QStringLiteral("0.000e-12 A *"), QStringLiteral("000.0 ms *"),
                              QStringLiteral("0.000e-12 mil / 0.000e-12 mm *")};
    for (std::size_t column = 0; column < kFusingUnknowns.size(); ++column) {
        const QString quantity = FusingQuantityName(kFusingUnknowns.at(column));
        auto* heading = new QLabel(quantity, frame);
        heading->setObjectName(quantity + QStringLiteral("Heading"));
        heading->setAlignment(Qt::AlignCenter);
        grid->addWidget(heading, 0, int(column) + 1);
    }
    for (std::size_t row = 0; row < kFusingModels.size(); ++row) {
        const QString model = FusingModelName(kFusingModels.at(row));
        auto* caption = new QLabel(model, frame);
        caption->setObjectName(model);
        grid->addWidget(caption, int(row) + 1, 0);
        for (std::size_t column = 0; column < kFusingUnknowns.size(); ++column) {
            const QString quantity = FusingQuantityName(kFusingUnknowns.at(column));
            QLineEdit* cell =
                figures_.add(frame, quantity + QLatin1Char(' ') + model, widest[column]);
            grid->addWidget(cell, int(row) + 1, int(column) + 1);
            cells_.at(row).at(column) = cell;
        }
    }
    const QString limitName = QStringLiteral("绝热时限");
    auto* caption = new QLabel(limitName + QStringLiteral("："), frame);
    caption->setObjectName(limitName + QStringLiteral("Label"));
    grid->addWidget(caption, int(kFusingModels.size()) + 1, 0);
    adiabaticLimit_ = figures_.add(frame, limitName, QStringLiteral("000.0 ms"));
    grid->addWidget(adiabaticLimit_, int(kFusingModels.size()) + 1, 1);
    return frame;
}

QWidget* FusingWindow::createChart() {
    const QString name = QStringLiteral("熔断电流-时间曲线");
    auto* frame = new QGroupBox(name, this);
    frame->setObjectName(QStringLiteral("chart"));
    auto* layout = new QVBoxLayout(frame);
    chartBox_ = new ChartBox(name, frame);
    SetUpFusingChart(chartBox_->chart());
    layout->addWidget(chartBox_);
    chartFrame_ = frame;
    return frame;
}

Layer FusingWindow::chosenLayer() const {
    for (std::size_t i = 0; i < layerOptions_.size(); ++i) {
        if (layerOptions_.at(i)->isChecked()) {
            return kTraceLayers.at(i);
        }
    }
    return Layer::Outer;
}

FusingUnknown FusingWindow::chosenUnknown() const {
    for (std::size_t i = 0; i < solveOptions_.size(); ++i) {
        if (solveOptions_.at(i)->isChecked()) {
            return kFusingUnknowns.at(i);
        }
    }
    return FusingUnknown::Current;
}

// The field of the quantity being solved for is no input, and points to the results instead
// of showing anything typed earlier; what it held comes back when it is an input again.
// Neither counts as an edit.
void FusingWindow::enableInputs() {
    const FusingField solved = FieldOf(chosenUnknown());
    for (const FusingUnknown unknown : kFusingUnknowns) {
        const FusingField field = FieldOf(unknown);
        QLineEdit* edit = inputs_.at(IndexOf(field));
        const bool input = field != solved;
        if (edit->isEnabled() == input) {
            continue;
        }
        const QSignalBlocker quiet(edit);
        if (input) {
            edit->setText(setAside_.at(IndexOf(field)));
            edit->setPlaceholderText(QString());
        } else {
            setAside_.at(IndexOf(field)) = edit->text();
            edit->clear();
            edit->setPlaceholderText(SolvedFieldPlaceholder());
        }
        edit->setEnabled(input);
    }
}

void FusingWindow::compute() {
    note_->hush();
    solve(true);
}

std::optional<FusingFailure> FusingWindow::solve(bool tellFailure) {
    const FusingUnknown unknown = chosenUnknown();
    const auto fail = [&](const FusingFailure& failure) {
        if (tellFailure) {
            presenter_(this, FusingFailureMessage(failure, unknown));
        }
        return failure;
    };
    const auto text = [this](FusingField field) {
        return inputs_.at(IndexOf(field))->text().toStdString();
    };
    const FusingTexts texts{text(FusingField::Width), text(FusingField::Thickness),
                            text(FusingField::Time), text(FusingField::Current),
                            text(FusingField::Ambient)};
    const auto read = ReadFusingInputs(unknown, texts);
    if (const auto* failure = std::get_if<FusingFailure>(&read)) {
        return fail(*failure);
    }
    FusingInputs inputs = std::get<FusingInputs>(read);
    inputs.layer = chosenLayer();
    auto outcome = ComputeFusing(inputs);
    if (const auto* failure = std::get_if<FusingFailure>(&outcome)) {
        return fail(*failure);
    }
    result_ = std::get<FusingResult>(std::move(outcome));
    for (std::size_t i = 0; i < inputs_.size(); ++i) {
        computedTexts_.at(i) = inputs_.at(i)->text();
    }
    showResult();
    return std::nullopt;
}

void FusingWindow::showResult() {
    const FusingResult& result = *result_;
    const FusingUnknown solved = result.inputs.unknown;
    for (std::size_t row = 0; row < kFusingModels.size(); ++row) {
        const FusingModel model = kFusingModels.at(row);
        const FusingCell& cell = result.cell(model);
        for (std::size_t column = 0; column < kFusingUnknowns.size(); ++column) {
            const FusingUnknown quantity = kFusingUnknowns.at(column);
            QString hint = PreciseFusingQuantityText(quantity, cell.point);
            const bool caution = quantity == solved && cell.beyondAdiabatic;
            if (quantity == solved) {
                hint += QStringLiteral("\n按%1求出").arg(FusingModelName(model));
            } else {
                hint += QStringLiteral("\n已知条件");
            }
            if (caution) {
                hint += QLatin1Char('\n') + BeyondAdiabaticText(result);
            }
            figures_.show(cells_.at(row).at(column), FusingQuantityText(quantity, cell.point), hint,
                          caution);
        }
    }
    figures_.show(adiabaticLimit_, WithPrefix(result.adiabaticLimit, "s"),
                  AdiabaticLimitHint(result));
    ShowFusingChart(chartBox_->chart(), result);
}

void FusingWindow::copyResults() const {
    if (result_) {
        QApplication::clipboard()->setText(
            figures_.copyOf(FusingResultTable(*result_, computedTexts_)));
    }
}

} // namespace tracecurrent
