#include "FusingWindow.h"

#include "FusingChart.h"
#include "FusingMessage.h"
#include "FusingResultTexts.h"
#include "chart/ChartBox.h"
#include "chart/LogChart.h"
#include "fields/FieldHints.h"
#include "fields/OptionGroupKeys.h"
#include "fields/RememberedInputs.h"
#include "results/FigureText.h"
#include "results/ModelNames.h"
#include "window/WindowCommands.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tracecurrent {
namespace {

// The unit, default, tip and settings key of a field.
InputField InputOf(FusingField field) {
    const auto input = [field](const char* unit, const char* text, const QString& tip,
                               const char* key) {
        const int index = int(std::find(kFusingFields.begin(), kFusingFields.end(), field) -
                              kFusingFields.begin());
        return InputField{FusingFieldName(field),
                          QString::fromUtf8(unit),
                          QLatin1String(text),
                          tip,
                          QStringLiteral("fusing/") + QLatin1String(key),
                          QStringLiteral("fusing/%1").arg(index),
                          [field](const QString& typed) {
                              return std::holds_alternative<double>(
                                  ReadFusingField(field, typed.toStdString()));
                          }};
    };
    switch (field) {
    case FusingField::Width:
        return input("mil", "0.1mm", QStringLiteral("线宽，单位 mil；也可带单位，例如 0.1mm、4mil"),
                     "width");
    case FusingField::Thickness:
        return input("mil", "35um", QStringLiteral("铜厚，单位 mil；也可带单位，例如 35um、1oz"),
                     "thickness");
    case FusingField::Time:
        return input(
            "s", "10ms",
            QStringLiteral("电流持续的时间，单位 s；也可带单位，例如 10ms、0.01s、10 毫秒"),
            "time");
    case FusingField::Current:
        return input("A", "10",
                     QStringLiteral("流过走线的电流，单位 A；也可带单位，例如 10A、500mA"),
                     "current");
    case FusingField::Ambient:
        break;
    }
    return input("℃", "25", QStringLiteral("环境温度，即电流开始时铜的温度，单位 ℃"), "ambient");
}

} // namespace

FusingWindow::FusingWindow()
    : inputs_(
          *this, [this] { shown_.markStale(); }, [this] { compute(); }) {
    setObjectName(QStringLiteral("FusingWindow"));
    setWindowTitle(QStringLiteral("熔断电流"));
    // The chart beside the figures, so that the window stays within a 768-pixel-high screen.
    // Made first, as 显示曲线 shows or hides it; Tab still reaches its buttons last, after the
    // figures, as the focus goes round.
    auto* layout = new QHBoxLayout(this);
    auto* column = new QVBoxLayout;
    layout->addLayout(column);
    layout->addWidget(createChart());
    column->addWidget(createInputs());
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

    SetUpWindowKeys(*this, [this] { copyResults(); });
    inputs_[kFusingFields.front()]->setFocus();
    shown_.followStale(
        [this](const QString& notice) { chartBox_->chart().setStaleNotice(notice); });
    // The window opens computed, never on a failure or a message box: a remembered field
    // that keeps the others from computing gives way to its default, and the note line says so.
    // The field solved for is not read, so it is never to blame.
    note_->say(inputs_.computeRemembered([this] { return solve(false); }).join(QLatin1Char(' ')));
    solveFor_->onChosen([this] {
        shown_.markStale();
        compute();
    });
    for (QRadioButton* option : layerOptions_) {
        connect(option, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) {
                shown_.markStale();
                compute();
            }
        });
    }
}

void FusingWindow::setMessagePresenter(MessagePresenter presenter) {
    presenter_ = presenter;
    chartBox_->setMessagePresenter(std::move(presenter));
}

// Two inputs to a row.
QWidget* FusingWindow::createInputs() {
    QGroupBox* frame = inputs_.addFrame(*this, kFusingFields, InputOf);
    KeepSizeHint(*inputs_[FusingField::Thickness], ThicknessHint);
    KeepSizeHint(*inputs_[FusingField::Width], WidthHint);
    addLayerOptions(*qobject_cast<QGridLayout*>(frame->layout()), int(kFusingFields.size()));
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
    new OptionGroupKeys(QList<QRadioButton*>(layerOptions_.begin(), layerOptions_.end()));
    RememberChoice({{layerOptions_.at(0), QStringLiteral("outer"), QStringLiteral("0")},
                    {layerOptions_.at(1), QStringLiteral("inner"), QStringLiteral("1")}},
                   {QStringLiteral("fusing/layer"), QStringLiteral("fusing/layer")});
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
    // The key is an earlier version's too, which kept the option's index there.
    solveFor_ = std::make_unique<SolveForOptions<FusingUnknown, FusingField>>(
        inputs_, *frame, *options,
        QList<SolveForOptions<FusingUnknown, FusingField>::Option>{
            {FusingUnknown::Current, FusingField::Current, QStringLiteral("电流"),
             QStringLiteral("current"), QStringLiteral("0")},
            {FusingUnknown::Time, FusingField::Time, QStringLiteral("时间"), QStringLiteral("time"),
             QStringLiteral("1")},
            {FusingUnknown::Width, FusingField::Width, QStringLiteral("线宽"),
             QStringLiteral("width"), QStringLiteral("2")}},
        SettingsKey{QStringLiteral("fusing/solveFor"), QStringLiteral("fusing/solveFor")});
    layout->addWidget(frame);
    layout->addStretch();

    showChart_ = new QCheckBox(QStringLiteral("显示曲线"), row);
    showChart_->setObjectName(QStringLiteral("showChart"));
    showChart_->setAccessibleName(QStringLiteral("显示曲线"));
    showChart_->setToolTip(QStringLiteral("在结果旁显示熔断电流-时间曲线；关闭时窗口更小"));
    showChart_->setChecked(true);
    RememberCheck(*showChart_, {QStringLiteral("fusing/showChart")});
    chartFrame_->setVisible(showChart_->isChecked());
    connect(showChart_, &QCheckBox::toggled, chartFrame_, &QWidget::setVisible);
    layout->addWidget(showChart_, 0, Qt::AlignBottom);

    AddCommandButtons(
        *layout, QStringLiteral("输入和结果"), [this] { compute(); }, [this] { copyResults(); },
        Qt::AlignBottom);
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
                shown_.add(frame, quantity + QLatin1Char(' ') + model, widest[column]);
            grid->addWidget(cell, int(row) + 1, int(column) + 1);
            cells_.at(row).at(column) = cell;
        }
    }
    const QString limitName = QStringLiteral("绝热时限");
    auto* caption = new QLabel(limitName + QStringLiteral("："), frame);
    caption->setObjectName(limitName + QStringLiteral("Label"));
    grid->addWidget(caption, int(kFusingModels.size()) + 1, 0);
    adiabaticLimit_ = shown_.add(frame, limitName, QStringLiteral("000.0 ms"));
    grid->addWidget(adiabaticLimit_, int(kFusingModels.size()) + 1, 1);
    return frame;
}

QWidget* FusingWindow::createChart() {
    const QString name = QStringLiteral("熔断电流-时间曲线");
    auto* frame = new QGroupBox(name, this);
    frame->setObjectName(QStringLiteral("chart"));
    auto* layout = new QVBoxLayout(frame);
    chartBox_ = new LogChartBox(name, frame);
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

void FusingWindow::compute() {
    note_->hush();
    solve(true);
}

std::optional<FusingFailure> FusingWindow::solve(bool tellFailure) {
    const FusingUnknown unknown = solveFor_->chosen();
    const auto fail = [&](const FusingFailure& failure) {
        if (tellFailure) {
            presenter_(this, FusingFailureMessage(failure, unknown));
        }
        return failure;
    };
    const FusingTexts texts{inputs_.typed(FusingField::Width),
                            inputs_.typed(FusingField::Thickness), inputs_.typed(FusingField::Time),
                            inputs_.typed(FusingField::Current),
                            inputs_.typed(FusingField::Ambient)};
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
    for (std::size_t i = 0; i < kFusingFields.size(); ++i) {
        resultTexts_.at(i) = inputs_.text(kFusingFields.at(i));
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
            shown_.show(cells_.at(row).at(column), FusingQuantityText(quantity, cell.point), hint,
                        caution);
        }
    }
    shown_.show(adiabaticLimit_, WithPrefix(result.adiabaticLimit, "s"),
                AdiabaticLimitHint(result));
    ShowFusingChart(chartBox_->chart(), result);
    chartBox_->setConditions(FusingChartConditions(result));
}

void FusingWindow::copyResults() const {
    if (result_) {
        QApplication::clipboard()->setText(
            shown_.copyOf(FusingResultTable(*result_, resultTexts_)));
    }
}

} // namespace tracecurrent
