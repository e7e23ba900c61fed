/*
 * Builds the overload window and runs its calculation. The constructor creates the inputs, results
 * and charts, restores remembered values and computes once before the user acts. Later
 * computations go through compute to solve, which reads the typed texts, asks the model for an
 * outcome and, on success, stores it with the inputs behind it and shows both figures and charts.
 * On failure the last result stays on display, marked stale, and the field at fault is handed
 * back. The stored result also serves the copy command and lends its withstand curves to the next
 * calculation.
 */
#include "OverloadWindow.h"

#include "OverloadCharts.h"
#include "OverloadMessage.h"
#include "chart/ChartBox.h"
#include "chart/LogChart.h"
#include "fields/BoardInputs.h"
#include "fields/FieldHints.h"
#include "fields/OptionGroupKeys.h"
#include "fields/RememberedInputs.h"
#include "results/BoardFactorTexts.h"
#include "results/ModelNames.h"
#include "window/WindowCommands.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <variant>

namespace tracecurrent {
namespace {

// The model's field of an input of the trace or the current; nothing for the board's.
std::optional<OverloadField> ModelFieldOf(OverloadInput input) {
    // The empty answer for the board's three inputs is what sends ReadsAs to the board's reader
    // instead of the model's.
    switch (input) {
    case OverloadInput::Width:
        return OverloadField::Width;
    case OverloadInput::Thickness:
        return OverloadField::Thickness;
    case OverloadInput::Ambient:
        return OverloadField::Ambient;
    case OverloadInput::AllowedRise:
        return OverloadField::AllowedRise;
    case OverloadInput::Current:
        return OverloadField::Current;
    case OverloadInput::Duration:
        return OverloadField::Duration;
    case OverloadInput::PeakCurrent:
        return OverloadField::PeakCurrent;
    case OverloadInput::OnTime:
        return OverloadField::OnTime;
    case OverloadInput::Period:
        return OverloadField::Period;
    case OverloadInput::BoardThickness:
    case OverloadInput::PlaneDistance:
    case OverloadInput::Conductivity:
        break;
    }
    return std::nullopt;
}

// The way back from ModelFieldOf: a failure names a model field, and solve needs the input it was
// typed in. Keep both mappings in step when a field is added.
OverloadInput InputOfField(OverloadField field) {
    switch (field) {
    case OverloadField::Width:
        return OverloadInput::Width;
    case OverloadField::Thickness:
        return OverloadInput::Thickness;
    case OverloadField::Ambient:
        return OverloadInput::Ambient;
    case OverloadField::AllowedRise:
        return OverloadInput::AllowedRise;
    case OverloadField::Current:
        return OverloadInput::Current;
    case OverloadField::Duration:
        return OverloadInput::Duration;
    case OverloadField::PeakCurrent:
        return OverloadInput::PeakCurrent;
    case OverloadField::OnTime:
        return OverloadInput::OnTime;
    case OverloadField::Period:
        break;
    }
    return OverloadInput::Period;
}

OverloadInput InputOfBoard(BoardField field) {
    switch (field) {
    case BoardField::Thickness:
        return OverloadInput::BoardThickness;
    case BoardField::PlaneDistance:
        return OverloadInput::PlaneDistance;
    case BoardField::Conductivity:
        break;
    }
    return OverloadInput::Conductivity;
}

// Whether a remembered text still reads as the field's.
TextCheck ReadsAs(OverloadInput input) {
    // The field is captured by value because the returned check outlives this call. The check runs
    // the same reader as the calculation, so a remembered text is judged by the rules a typed one
    // meets.
    if (const auto field = ModelFieldOf(input)) {
        return [field = *field](const QString& text) {
            return std::holds_alternative<double>(ReadOverloadField(field, text.toStdString()));
        };
    }
    return [input](const QString& text) {
        // Board conditions are read as a set, so the text under test is put into an otherwise
        // untouched set and judged on its own. The reference picks the member to fill, with
        // conductivity as the last case.
        BoardTexts board;
        std::string& condition = input == OverloadInput::BoardThickness  ? board.thickness
                                 : input == OverloadInput::PlaneDistance ? board.planeDistance
                                                                         : board.conductivity;
        condition = text.toStdString();
        return !std::holds_alternative<BoardFailure>(ReadBoardConditions(board));
    };
}

// Describes one input: caption, unit, opening text, tooltip, storage key and the check for a
// remembered text. The captions come from the same functions the failure messages use, so a
// message names a field just as the window does. Solve also calls this for the headings of the
// copied table.
InputField InputOf(OverloadInput input) {
    // Units and texts go through fromUtf8 because they may hold characters such as ℃ or a middle
    // dot, while keys are read as Latin-1 and should stay plain ASCII. A key of width becomes
    // overload/width.
    const auto field = [input](const QString& name, const char* unit, const char* text,
                               const QString& tip, const char* key) {
        return InputField{name,
                          QString::fromUtf8(unit),
                          QString::fromUtf8(text),
                          tip,
                          QStringLiteral("overload/") + QLatin1String(key),
                          QString(),
                          ReadsAs(input)};
    };
    const auto model = [](OverloadField f) { return OverloadFieldName(f); };
    const auto board = [](BoardField f) { return BoardFieldName(f); };
    const QString sizes = QStringLiteral("单位同线宽（mil、mm、um、in）");
    switch (input) {
    case OverloadInput::Width:
        return field(model(OverloadField::Width), "mil", "40", {}, "width");
    // The opening text may carry a unit other than the field's own: here the unit is mil, yet the
    // text is 1oz.
    case OverloadInput::Thickness:
        return field(model(OverloadField::Thickness), "mil", "1oz", {}, "thickness");
    case OverloadInput::Ambient:
        return field(model(OverloadField::Ambient), "℃", "25",
                     QStringLiteral("环境温度，即电流开始时铜和板的温度，单位 ℃"), "ambient");
    case OverloadInput::AllowedRise:
        return field(model(OverloadField::AllowedRise), "℃", "20",
                     QStringLiteral("允许的温升，单位 ℃；也可写开尔文，例如 20K"), "allowedRise");
    // The board's inputs open empty, which is a valid entry meaning the reference board, not a
    // value still owed by the user.
    case OverloadInput::BoardThickness:
        return field(
            board(BoardField::Thickness), "mil", "",
            QStringLiteral("整块板的厚度，%1；不填则按 IPC-2152 的基准板（70.8 mil）").arg(sizes),
            "boardThickness");
    case OverloadInput::PlaneDistance:
        return field(
            board(BoardField::PlaneDistance), "mil", "",
            QStringLiteral("走线到最近铜平面的介质厚度，%1；不填即附近没有铜平面").arg(sizes),
            "planeDistance");
    case OverloadInput::Conductivity:
        return field(
            board(BoardField::Conductivity), "W/(m·K)", "",
            QStringLiteral("板材厚度方向的导热系数，单位 W/(m·K)；不填则按 FR-4 的 0.3 计算"
                           "热量的扩散，稳态按 IPC-2152 的基准板"),
            "conductivity");
    case OverloadInput::Current:
        return field(model(OverloadField::Current), "A", "20A",
                     QStringLiteral("过载电流，单位 A；也可带单位，例如 20A、500mA"), "current");
    case OverloadInput::Duration:
        return field(model(OverloadField::Duration), "s", "2s",
                     QStringLiteral("电流持续的时间，单位 s；也可带单位，例如 2s、500ms、10us；"
                                    "最长 1 小时"),
                     "duration");
    case OverloadInput::PeakCurrent:
        return field(model(OverloadField::PeakCurrent), "A", "10A",
                     QStringLiteral("每个脉冲的电流，单位 A"), "peakCurrent");
    case OverloadInput::OnTime:
        return field(model(OverloadField::OnTime), "s", "0.3ms",
                     QStringLiteral("每个周期里电流导通的时间，例如 0.3ms、300us"), "onTime");
    case OverloadInput::Period:
        break;
    }
    return field(model(OverloadField::Period), "s", "1ms",
                 QStringLiteral("脉冲的周期，例如 1ms（1 kHz）；也可填占空比，例如 30%"), "period");
}

QLabel* Caption(const QString& name, QWidget* parent) {
    auto* caption = new QLabel(name + QStringLiteral("："), parent);
    caption->setObjectName(name + QStringLiteral("Label"));
    return caption;
}

} // namespace

OverloadWindow::OverloadWindow()
    : inputs_(
          *this, [this] { shown_.markStale(); }, [this] { compute(); }) {
    setObjectName(QStringLiteral("OverloadWindow"));
    setWindowTitle(QStringLiteral("过载与脉冲"));
    auto* layout = new QHBoxLayout(this);
    auto* column = new QVBoxLayout;
    layout->addLayout(column);
    // The create calls also set the member pointers for options, inputs and captions. They must
    // run before orderTabs and showMode, which use those pointers without checking them.
    column->addWidget(createTrace());
    column->addWidget(createBoard());
    column->addWidget(createCurrent());
    auto* commands = new QHBoxLayout;
    commands->addStretch();
    const CommandButtons buttons = AddCommandButtons(
        *commands, QStringLiteral("输入和结果"), [this] { compute(); }, [this] { copyResults(); });
    column->addLayout(commands);
    note_ = new NoteLine;
    column->addWidget(note_);
    column->addWidget(createResults());
    auto* model = new QLabel(
        QStringLiteral(
            "铜的电阻随温度升高；热量经走线下方和两侧的板材扩散，再从板面散到空气中。"
            "极短时间内热量留在铜中（同熔断电流窗口），持续通电时稳态温升等于 IPC-2152。"),
        this);
    model->setObjectName(QStringLiteral("modelNote"));
    model->setWordWrap(true);
    column->addWidget(model);
    column->addStretch();
    layout->addWidget(createCharts());
    // The window keeps the size its contents ask for and cannot be resized by the user, which
    // suits the charts' fixed sizes.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    SetUpWindowKeys(*this, [this] { copyResults(); });
    orderTabs(buttons);
    // The charts are not among the figures shown_ holds, so they are told of a stale result
    // through this callback. It dereferences both chart boxes and therefore follows createCharts.
    shown_.followStale([this](const QString& notice) {
        riseChart_->chart().setStaleNotice(notice);
        withstandChart_->chart().setStaleNotice(notice);
    });
    // The options do not yet call showMode by themselves, so greying and captions are matched once
    // by hand to the mode that createCurrent left chosen.
    showMode();
    inputs_[OverloadInput::Width]->setFocus();
    // The window opens computed, never on a failure or a message box: a remembered field that
    // keeps the others from computing gives way to its default, and the note line says so.
    note_->say(ComputeRememberedInputs([this] { return solve(false); }, inputs_.rememberedFields(),
                                       inputs_.notes())
                   .join(QLatin1Char(' ')));
    // Connected last, so that setting up and restoring the options cannot start a calculation on a
    // half-built window. One choice toggles two buttons, the one switched off and the one switched
    // on; acting on the checked one alone gives one calculation per choice.
    for (QRadioButton* option : {outer_, inner_, single_, train_}) {
        connect(option, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) {
                showMode();
                shown_.markStale();
                compute();
            }
        });
    }
}

// The window and both charts each need the presenter, so it is copied twice and moved only into
// the last one. A use of the parameter after that line would find it moved from.
void OverloadWindow::setMessagePresenter(MessagePresenter presenter) {
    presenter_ = presenter;
    riseChart_->setMessagePresenter(presenter);
    withstandChart_->setMessagePresenter(std::move(presenter));
}

void OverloadWindow::takeTrace(Layer layer, const QString& width, const QString& thickness) {
    {
        // With signals blocked, switching the layer does not start a calculation of its own, which
        // would pair the new layer with the old width and thickness. The blockers end with the
        // inner scope, and compute then runs once on the complete trace.
        const QSignalBlocker blockOuter(outer_);
        const QSignalBlocker blockInner(inner_);
        (layer == Layer::Outer ? outer_ : inner_)->setChecked(true);
    }
    inputs_[OverloadInput::Width]->setText(width);
    inputs_[OverloadInput::Thickness]->setText(thickness);
    compute();
}

// The layer, the trace's fields, the current's, then the board's and the buttons; each group
// of options is one stop, its arrow keys choose within it.
void OverloadWindow::orderTabs(const CommandButtons& buttons) {
    QList<QWidget*> order{outer_, inner_};
    for (const OverloadInput input : {OverloadInput::Width, OverloadInput::Thickness,
                                      OverloadInput::Ambient, OverloadInput::AllowedRise}) {
        order << inputs_[input];
    }
    order << single_ << train_;
    for (const OverloadInput input :
         {OverloadInput::Current, OverloadInput::Duration, OverloadInput::PeakCurrent,
          OverloadInput::OnTime, OverloadInput::Period, OverloadInput::BoardThickness,
          OverloadInput::PlaneDistance, OverloadInput::Conductivity}) {
        order << inputs_[input];
    }
    order << buttons.compute << buttons.copy;
    // setTabOrder links two widgets at a time, so the list is walked in overlapping pairs: 18
    // widgets make 17 links. Starting at 1 keeps the index before it valid.
    for (qsizetype i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
    }
}

QRadioButton* OverloadWindow::addOption(QWidget& parent, const QString& text, const QString& name,
                                        const QString& tip) {
    auto* option = new QRadioButton(text, &parent);
    option->setObjectName(name);
    option->setAccessibleName(name);
    option->setToolTip(tip);
    return option;
}

// The layer, then two inputs to a row.
QWidget* OverloadWindow::createTrace() {
    auto* frame = new QGroupBox(QStringLiteral("走线"), this);
    frame->setObjectName(QStringLiteral("trace"));
    auto* grid = new QGridLayout(frame);
    // Radio buttons exclude one another among those with the same parent. A widget of their own
    // keeps this pair a separate group and lets it sit in the grid as one cell.
    auto* layers = new QWidget(frame);
    layers->setObjectName(QStringLiteral("layer"));
    auto* row = new QHBoxLayout(layers);
    row->setContentsMargins(0, 0, 0, 0);
    outer_ = addOption(*layers, LayerName(Layer::Outer), QStringLiteral("外层走线"),
                       QStringLiteral("外层：走线在板面上，热量传入下方的板材，上面是空气"));
    inner_ = addOption(*layers, LayerName(Layer::Inner), QStringLiteral("内层走线"),
                       QStringLiteral("内层：走线在板的中间，上下都是板材"));
    // A choice is made before RememberChoice runs, so the group has a checked button even if
    // nothing is remembered.
    outer_->setChecked(true);
    row->addWidget(outer_);
    row->addWidget(inner_);
    row->addStretch();
    new OptionGroupKeys({outer_, inner_});
    RememberChoice({{outer_, QStringLiteral("outer")}, {inner_, QStringLiteral("inner")}},
                   {QStringLiteral("overload/layer")});
    grid->addWidget(Caption(QStringLiteral("层"), frame), 0, 0);
    // Each input is given three grid columns, so a row of two spans six: the caption takes the
    // first and the options the other five.
    grid->addWidget(layers, 0, 1, 1, 5);
    const OverloadInput fields[] = {OverloadInput::Width, OverloadInput::Thickness,
                                    OverloadInput::Ambient, OverloadInput::AllowedRise};
    // Integer division gives the row and the remainder the half of it: index 2 lands in row 2,
    // column 0, and index 3 in row 2, column 3. Row 0 belongs to the layer.
    for (int i = 0; i < 4; ++i) {
        inputs_.add(fields[i], *grid, 1 + i / 2, 3 * (i % 2), InputOf(fields[i]));
    }
    KeepSizeHint(*inputs_[OverloadInput::Thickness], ThicknessHint);
    KeepSizeHint(*inputs_[OverloadInput::Width], WidthHint);
    return frame;
}

QWidget* OverloadWindow::createBoard() {
    auto* frame = new QGroupBox(QStringLiteral("板况（可不填）"), this);
    frame->setObjectName(QStringLiteral("board"));
    frame->setToolTip(
        QStringLiteral("不填则按 IPC-2152 的基准板：板厚 70.8 mil，附近没有铜平面；"
                       "填写后稳态温升按 IPC-2152 的板况修正，热量的扩散也按此板计算"));
    auto* grid = new QGridLayout(frame);
    const OverloadInput fields[] = {OverloadInput::BoardThickness, OverloadInput::PlaneDistance,
                                    OverloadInput::Conductivity};
    // The same two-to-a-row layout without a layer row above: index 2, the conductivity, starts
    // row 1 at column 0.
    for (int i = 0; i < 3; ++i) {
        inputs_.add(fields[i], *grid, i / 2, 3 * (i % 2), InputOf(fields[i]))
            ->setPlaceholderText(QStringLiteral("可不填"));
    }
    return frame;
}

// Once for a time, or a train: the fields of the other are greyed.
QWidget* OverloadWindow::createCurrent() {
    auto* frame = new QGroupBox(QStringLiteral("电流"), this);
    frame->setObjectName(QStringLiteral("current"));
    auto* grid = new QGridLayout(frame);
    // As with the layer, the two modes need a parent of their own to exclude each other.
    auto* modes = new QWidget(frame);
    modes->setObjectName(QStringLiteral("mode"));
    auto* row = new QHBoxLayout(modes);
    row->setContentsMargins(0, 0, 0, 0);
    single_ = addOption(*modes, QStringLiteral("一次过载"), QStringLiteral("一次过载"),
                        QStringLiteral("一个电流持续一段时间，例如起动时 20 A 持续 2 s"));
    train_ = addOption(*modes, QStringLiteral("脉冲串"), QStringLiteral("脉冲串"),
                       QStringLiteral("峰值电流按导通时间和周期重复，直到温度稳定"));
    single_->setChecked(true);
    row->addWidget(single_);
    row->addWidget(train_);
    row->addStretch();
    new OptionGroupKeys({single_, train_});
    RememberChoice({{single_, QStringLiteral("single")}, {train_, QStringLiteral("train")}},
                   {QStringLiteral("overload/mode")});
    grid->addWidget(modes, 0, 0, 1, 6);
    inputs_.add(OverloadInput::Current, *grid, 1, 0, InputOf(OverloadInput::Current));
    inputs_.add(OverloadInput::Duration, *grid, 1, 3, InputOf(OverloadInput::Duration));
    inputs_.add(OverloadInput::PeakCurrent, *grid, 2, 0, InputOf(OverloadInput::PeakCurrent));
    inputs_.add(OverloadInput::OnTime, *grid, 2, 3, InputOf(OverloadInput::OnTime));
    // The period stands in the right half, directly below the on-time, leaving the left half of
    // its row empty.
    inputs_.add(OverloadInput::Period, *grid, 3, 3, InputOf(OverloadInput::Period));
    return frame;
}

QWidget* OverloadWindow::createResults() {
    auto* frame = new QGroupBox(QStringLiteral("结果"), this);
    frame->setObjectName(QStringLiteral("results"));
    auto* grid = new QGridLayout(frame);
    // A melt time with its unit is the longest text expected in a figure, and it serves as the
    // sample for all four fields.
    const QString widest = QStringLiteral("熔化（000.0 ms）");
    // The first two captions are kept as members because showMode renames them with the mode; the
    // withstand captions stay the same and need no pointer.
    endCaption_ = Caption(QStringLiteral("持续后温升"), frame);
    end_ = shown_.add(frame, QStringLiteral("持续后温升"), widest);
    steadyCaption_ = Caption(QStringLiteral("稳态温升"), frame);
    steady_ = shown_.add(frame, QStringLiteral("稳态温升"), widest);
    withstandTime_ = shown_.add(frame, QStringLiteral("耐受时间"), widest);
    withstandCurrent_ = shown_.add(frame, QStringLiteral("耐受电流"), widest);
    grid->addWidget(endCaption_, 0, 0);
    grid->addWidget(end_, 0, 1);
    grid->addWidget(steadyCaption_, 0, 2);
    grid->addWidget(steady_, 0, 3);
    grid->addWidget(Caption(QStringLiteral("耐受时间"), frame), 1, 0);
    grid->addWidget(withstandTime_, 1, 1);
    grid->addWidget(Caption(QStringLiteral("耐受电流"), frame), 1, 2);
    grid->addWidget(withstandCurrent_, 1, 3);
    return frame;
}

QWidget* OverloadWindow::createCharts() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    // Builds one titled frame with its chart and returns the box for the caller to keep. The setup
    // function is passed in as a pointer, so both charts share the same layout code and differ in
    // title, object name and axes.
    const auto add = [&](const QString& name, const char* object, void (*setUp)(LogChart&)) {
        auto* frame = new QGroupBox(name, column);
        frame->setObjectName(QLatin1String(object));
        auto* inside = new QVBoxLayout(frame);
        auto* box = new LogChartBox(name, frame);
        setUp(box->chart());
        // The size follows the window's font, so the chart grows with larger text: a line height
        // of 20 pixels gives 600 by 280.
        const int line = fontMetrics().height();
        box->chart().setFixedSize(30 * line, 14 * line);
        inside->addWidget(box);
        layout->addWidget(frame);
        return box;
    };
    riseChart_ = add(QStringLiteral("温升-时间曲线"), "riseChart", SetUpRiseChart);
    withstandChart_ =
        add(QStringLiteral("耐受电流-时间曲线"), "withstandChart", SetUpWithstandChart);
    return column;
}

Layer OverloadWindow::chosenLayer() const {
    // Only the inner button is asked, so the answer is the outer layer whenever inner is not
    // checked.
    return inner_->isChecked() ? Layer::Inner : Layer::Outer;
}

OverloadMode OverloadWindow::chosenMode() const {
    return train_->isChecked() ? OverloadMode::Train : OverloadMode::Single;
}

// The fields of the mode not chosen are greyed, and the first figure named for the mode.
void OverloadWindow::showMode() {
    // Greyed fields keep their texts, so switching back brings the earlier entries into use again.
    // The calculation is told the mode separately and does not learn it from the greying.
    const bool train = chosenMode() == OverloadMode::Train;
    for (const OverloadInput input : {OverloadInput::Current, OverloadInput::Duration}) {
        inputs_[input]->setEnabled(!train);
    }
    for (const OverloadInput input :
         {OverloadInput::PeakCurrent, OverloadInput::OnTime, OverloadInput::Period}) {
        inputs_[input]->setEnabled(train);
    }
    const QString end = train ? QStringLiteral("稳定后峰值温升") : QStringLiteral("持续后温升");
    const QString steady = train ? QStringLiteral("有效值稳态温升") : QStringLiteral("稳态温升");
    endCaption_->setText(end + QStringLiteral("："));
    // The accessible name changes along with the caption, so a screen reader does not announce the
    // figure under the other mode's name.
    end_->setAccessibleName(end);
    steadyCaption_->setText(steady + QStringLiteral("："));
    steady_->setAccessibleName(steady);
}

void OverloadWindow::compute() {
    // The note belongs to the opening of the window; it goes before solving, whatever the outcome,
    // while the opening calculation calls solve directly and so leaves it alone.
    note_->hush();
    solve(true);
}

// Returns nothing on success and the input at fault on failure. The constructor relies on that to
// find which remembered field to replace, and passes false so that no message appears; compute
// passes true and ignores the returned field.
std::optional<QLineEdit*> OverloadWindow::solve(bool tellFailure) {
    const auto fail = [&](const Message& message, QLineEdit* field) -> std::optional<QLineEdit*> {
        // Old figures are marked stale before the message is presented, so they do not look
        // current while the user reads it.
        shown_.markStale();
        if (tellFailure) {
            presenter_(this, message);
        }
        return field;
    };
    const auto typed = [this](OverloadInput input) { return inputs_.typed(input); };
    // The texts are matched to the members by position and are all of one type, so swapping two
    // lines would still compile and would read one quantity as another. The board's three form a
    // nested group at the end.
    const OverloadTexts texts{typed(OverloadInput::Width),
                              typed(OverloadInput::Thickness),
                              typed(OverloadInput::Ambient),
                              typed(OverloadInput::AllowedRise),
                              typed(OverloadInput::Current),
                              typed(OverloadInput::Duration),
                              typed(OverloadInput::PeakCurrent),
                              typed(OverloadInput::OnTime),
                              typed(OverloadInput::Period),
                              {typed(OverloadInput::BoardThickness),
                               typed(OverloadInput::PlaneDistance),
                               typed(OverloadInput::Conductivity)}};
    const OverloadMode mode = chosenMode();
    // The reader answers with one of two kinds of failure or with the inputs. Both failures return
    // early, each through its own mapping to the input, before the inputs are taken out.
    const auto read = ReadOverloadInputs(mode, chosenLayer(), texts);
    if (const auto* failure = std::get_if<OverloadFailure>(&read)) {
        return fail(OverloadFailureMessage(*failure), inputs_[InputOfField(failure->field)]);
    }
    if (const auto* failure = std::get_if<BoardFailure>(&read)) {
        return fail(BoardFailureMessage(*failure, texts.board),
                    inputs_[InputOfBoard(failure->field)]);
    }
    const auto& inputs = std::get<OverloadInputs>(read);
    // An edit of the current or its times leaves the withstand curves as they were.
    std::optional<WithstandCurves> known;
    // The curves are reused when the trace and the allowed rise both equal those of the last
    // success. Going from 20 A to 30 A keeps them, while a width changed from 40 to 50 mil has
    // them computed afresh. Anything else the curves come to depend on must join this test.
    if (result_ && result_->inputs.trace == inputs.trace &&
        result_->inputs.allowedRise == inputs.allowedRise) {
        known = result_->withstand;
    }
    auto outcome = ComputeOverload(inputs, {}, known);
    if (const auto* failure = std::get_if<OverloadFailure>(&outcome)) {
        return fail(OverloadFailureMessage(*failure), inputs_[InputOfField(failure->field)]);
    }
    // The stored result is replaced only now that nothing can fail with a message, so after a
    // failed attempt the earlier result is still there to copy. The list of inputs is rebuilt
    // along with it, since the copied table pairs the two.
    result_ = std::get<OverloadResult>(std::move(outcome));
    resultInputs_.clear();
    // Each row holds the value in the unit of its heading and, beside it, the text as typed. A
    // thickness entered as 1oz is thus listed in mil and as 1oz.
    const auto add = [&](OverloadInput input, const char* unit, double value) {
        const QString name = InputOf(input).name;
        resultInputs_.append({QStringLiteral("%1 (%2)").arg(name, QString::fromUtf8(unit)), value,
                              inputs_.text(input)});
    };
    add(OverloadInput::Width, "mil", inputs.trace.widthMils);
    add(OverloadInput::Thickness, "mil", inputs.trace.thicknessMils);
    add(OverloadInput::Ambient, "℃", inputs.trace.ambient);
    add(OverloadInput::AllowedRise, "℃", inputs.allowedRise);
    // A board condition that was left out gets no row, so the table does not suggest a value the
    // user never gave.
    if (const auto& board = inputs.trace.board) {
        if (board->thicknessMils) {
            add(OverloadInput::BoardThickness, "mil", *board->thicknessMils);
        }
        if (board->planeDistanceMils) {
            add(OverloadInput::PlaneDistance, "mil", *board->planeDistanceMils);
        }
        if (board->conductivity) {
            add(OverloadInput::Conductivity, "W/(m·K)", *board->conductivity);
        }
    }
    // Just the chosen mode's inputs are listed, as the greyed ones played no part in the result. A
    // period typed as a duty appears here in seconds.
    if (mode == OverloadMode::Single) {
        add(OverloadInput::Current, "A", inputs.current);
        add(OverloadInput::Duration, "s", inputs.seconds);
    } else {
        add(OverloadInput::PeakCurrent, "A", inputs.train.peakCurrent);
        add(OverloadInput::OnTime, "s", inputs.train.onSeconds);
        add(OverloadInput::Period, "s", inputs.train.periodSeconds);
    }
    showResult();
    return std::nullopt;
}

void OverloadWindow::showResult() {
    const OverloadResult& result = *result_;
    shown_.show(end_, EndText(result), EndHint(result), EndCaution(result));
    // The caution is set when there is no steady rise, using the rise of the same mode as the text
    // beside it.
    shown_.show(steady_, SteadyText(result), SteadyHint(result),
                !(result.inputs.mode == OverloadMode::Train ? result.settled.rmsSteadyRise
                                                            : result.steadyRise));
    shown_.show(withstandTime_, WithstandTimeText(result), WithstandTimeHint(result));
    shown_.show(withstandCurrent_, WithstandCurrentText(result), WithstandCurrentHint(result));
    ShowRiseChart(riseChart_->chart(), result);
    ShowWithstandChart(withstandChart_->chart(), result);
}

void OverloadWindow::copyResults() const {
    // Before the first successful calculation there is nothing to copy, and the clipboard keeps
    // what it held. The table goes through shown_ on its way, as that is where staleness is known.
    if (result_) {
        QApplication::clipboard()->setText(
            shown_.copyOf(OverloadResultTable(*result_, resultInputs_)));
    }
}

} // namespace tracecurrent
