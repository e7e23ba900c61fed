#include "Form1.h"

#include "ComputeCurrent.h"
#include "Form2.h"
#include "Form3.h"
#include "FusingWindow.h"
#include "MakerLinks.h"
#include "OverloadWindow.h"
#include "PathWindow.h"
#include "Picture.h"
#include "ResultHint.h"
#include "ShowSingleWindow.h"
#include "TraceDesignWindow.h"
#include "ViaWindow.h"
#include "fields/FieldHints.h"
#include "fields/OptionGroupKeys.h"
#include "results/FigureText.h"
#include "results/ResultField.h"
#include "window/EnterClicks.h"
#include "window/FailureMessage.h"

#include <QAction>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace tracecurrent {
namespace {

constexpr QSize kClientSize{486, 388};

template <typename Widget>
Widget* Place(QWidget* container, const char* name, const QRect& geometry, const QString& text) {
    auto* widget = new Widget(text, container);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

QLabel* PlaceLabel(QWidget* container, const char* name, const QRect& geometry,
                   const QString& text) {
    auto* label = Place<QLabel>(container, name, geometry, text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel* PlacePicture(QWidget* container, const char* name, QPoint position,
                     const QString& resourceName) {
    auto* picture = new QLabel(container);
    picture->setObjectName(QLatin1String(name));
    picture->move(position);
    ShowPicture(*picture, resourceName);
    return picture;
}

} // namespace

Form1::Form1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    // The window has no caption. Left empty, the window system would be handed the
    // program's file name to show instead, so the title is a single blank.
    setWindowTitle(QStringLiteral(" "));
    createControls();
    createMenuBar();
    connectOptions();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    const QRect screenArea = screen()->availableGeometry();
    resize(sizeHint());
    move(screenArea.center() - rect().center());
}

Form1::~Form1() = default;

void Form1::createControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(kClientSize);
    setCentralWidget(client);

    auto* frame4 = Place<QGroupBox>(client, "Frame4", {8, 8, 473, 49}, QString());
    auto* title = PlaceLabel(frame4, "Label5", {24, 16, 401, 25},
                             QStringLiteral("          PCB走线通流能力计算"));
    // The Kai face holds every glyph of the title, so no fallback fonts are looked up; its
    // brush strokes render truer, and load faster, without hinting.
    QFont titleFont(QStringLiteral("楷体"), 15, QFont::Bold);
    titleFont.setStyleStrategy(QFont::NoFontMerging);
    titleFont.setHintingPreference(QFont::PreferNoHinting);
    title->setFont(titleFont);
    // Loaded before any other font. Qt on Windows enumerates every installed family for the
    // first font it cannot match exactly, as this one (楷体 names the cut only through a
    // substitution, and the cut's bold is simulated), even those it enumerated before for the
    // UI font's fallbacks. Loaded first, its enumeration serves the fallbacks too.
    QFontInfo(title->font()).family();

    auto* frame1 = Place<QGroupBox>(client, "Frame1", {8, 64, 217, 73}, QStringLiteral("铜箔选择"));
    option1_ =
        Place<QRadioButton>(frame1, "Option1", {32, 24, 121, 33}, QStringLiteral("内层铜箔"));
    option2_ =
        Place<QRadioButton>(frame1, "Option2", {120, 24, 81, 33}, QStringLiteral("外层铜箔"));

    auto* frame2 =
        Place<QGroupBox>(client, "Frame2", {8, 144, 217, 73}, QStringLiteral("温升选择"));
    option4_ = Place<QRadioButton>(frame2, "Option4", {32, 24, 49, 33}, QStringLiteral("10℃"));
    option3_ = Place<QRadioButton>(frame2, "Option3", {88, 24, 97, 33}, QStringLiteral("20℃"));
    option5_ = Place<QRadioButton>(frame2, "Option5", {144, 32, 57, 17}, QStringLiteral("30℃"));
    option4_->setChecked(true);

    auto* frame3 =
        Place<QGroupBox>(client, "Frame3", {8, 224, 217, 105}, QStringLiteral("走线设置"));
    PlaceLabel(frame3, "Label1", {16, 32, 49, 25}, QStringLiteral("铜厚："));
    text1_ = Place<QLineEdit>(frame3, "Text1", {56, 24, 65, 25}, QStringLiteral("1.44"));
    PlaceLabel(frame3, "Label6", {136, 32, 41, 17}, QStringLiteral("Mil"));
    PlaceLabel(frame3, "Label2", {16, 72, 57, 25}, QStringLiteral("线宽："));
    PlaceLabel(frame3, "Label3", {136, 72, 65, 25}, QStringLiteral("Mil"));
    // The width field belongs to the window, drawn over the frame on the label's line.
    text2_ = Place<QLineEdit>(client, "Text2", {64, 296, 65, 25}, QStringLiteral("10"));

    command1_ =
        Place<QPushButton>(client, "Command1", {8, 344, 81, 25}, QStringLiteral("计算通流量"));
    command1_->setAutoDefault(false);
    // Not the window's default button: Enter in a field still presses nothing, while Enter on
    // the focused button presses it, as Space does.
    ClickFocusedButtonOnEnter(*client);
    text3_ = Place<QLineEdit>(client, "Text3", {112, 344, 89, 25}, QString());
    PlaceLabel(client, "Label4", {208, 352, 17, 25}, QStringLiteral("A"));

    QLabel* outerPicture = PlacePicture(client, "Image1", {240, 64}, QStringLiteral("image1"));
    QLabel* innerPicture = PlacePicture(client, "Image2", {240, 224}, QStringLiteral("image2"));

    describeForAssistiveTools(*outerPicture, *innerPicture);

    QWidget* const focusOrder[] = {option1_, option2_, option3_,  option4_, option5_,
                                   text1_,   text2_,   command1_, text3_};
    for (std::size_t i = 1; i < std::size(focusOrder); ++i) {
        QWidget::setTabOrder(focusOrder[i - 1], focusOrder[i]);
    }
    new OptionGroupKeys({option1_, option2_});
    new OptionGroupKeys({option4_, option3_, option5_});
    option1_->setFocus();
}

// Names for screen readers and hints on hover; nothing visible changes.
void Form1::describeForAssistiveTools(QLabel& outerPicture, QLabel& innerPicture) {
    text1_->setAccessibleName(QStringLiteral("铜厚（mil）"));
    text2_->setAccessibleName(QStringLiteral("线宽（mil）"));
    text3_->setAccessibleName(QStringLiteral("通流量（A）"));
    text3_->setToolTip(ResultHint(result_));
    auto keepHint = [this](QLineEdit* field, QString (*hint)(const QString&)) {
        field->setToolTip(hint(field->text()));
        connect(field, &QLineEdit::textChanged, this,
                [field, hint](const QString& text) { field->setToolTip(hint(text)); });
    };
    keepHint(text1_, ThicknessHint);
    keepHint(text2_, WidthHint);

    outerPicture.setAccessibleDescription(
        QStringLiteral("外层走线截面示意图：介质层 Er1 高 H1，下方为铜平面；梯形走线位于介质表面，"
                       "顶宽 W2，底宽 W1，厚度 T1。"));
    innerPicture.setAccessibleDescription(
        QStringLiteral("内层走线截面示意图：下层介质 Er1 高 H1，上层介质 Er2 高 H2，下方为铜平面；"
                       "梯形走线位于下层介质上、埋在上层介质中，顶宽 W2，底宽 W1，厚度 T1。"));
}

// Function keys reach every command from the keyboard without clashing with text editing,
// also from the reference and contact windows.
void Form1::createMenuBar() {
    auto addCommand = [this](const QString& caption, Qt::Key key, auto handler) {
        QAction* action = menuBar()->addAction(caption);
        action->setObjectName(caption);
        action->setMenuRole(QAction::NoRole);
        action->setShortcut(key);
        action->setShortcutContext(Qt::ApplicationShortcut);
        connect(action, &QAction::triggered, this, handler);
    };
    addCommand(QStringLiteral("经验值"), Qt::Key_F2, [this] { ShowSingleWindow(form2_); });
    addCommand(QStringLiteral("About"), Qt::Key_F4, [this] {
        tell({QStringLiteral("友情提示!"),
              QStringLiteral("本工具计算值仅供参考，工程使用需要考虑材料以及使用环境要求!")});
    });
    addCommand(QStringLiteral("帮助"), Qt::Key_F1, [this] {
        tell({QStringLiteral("单位换算!"),
              QStringLiteral("Quenlo 官网：%1").arg(QLatin1String(kMakerWebAddress))});
    });
    addCommand(QStringLiteral("求助请进"), Qt::Key_F3, [this] { ShowSingleWindow(form3_); });
    addCommand(QStringLiteral("走线计算"), Qt::Key_F5, [this] {
        TraceDesignWindow& design = ShowSingleWindow(designWindow_);
        design.setMainWindowSource([this] { return designInputs(); });
        design.setPathAdder([this](const PathElementTexts& trace, const BoardTexts& board) {
            showPathWindow().appendTraceOnBoard(trace, board);
        });
    });
    addCommand(QStringLiteral("过孔计算"), Qt::Key_F6, [this] {
        ShowSingleWindow(viaWindow_).setPathAdder([this](const PathElementTexts& vias) {
            addToPath(vias);
        });
    });
    addCommand(QStringLiteral("熔断电流"), Qt::Key_F7, [this] { ShowSingleWindow(fusingWindow_); });
    addCommand(QStringLiteral("电流路径"), Qt::Key_F8, [this] { showPathWindow(); });
    addCommand(QStringLiteral("过载与脉冲"), Qt::Key_F9,
               [this] { ShowSingleWindow(overloadWindow_); });
}

// The path window, whose trace rows open the overload window on their trace.
PathWindow& Form1::showPathWindow() {
    PathWindow& path = ShowSingleWindow(pathWindow_);
    path.setOverloadOpener([this](const PathElementTexts& trace) {
        ShowSingleWindow(overloadWindow_)
            .takeTrace(trace.layer, QString::fromStdString(trace.width),
                       QString::fromStdString(trace.thickness));
    });
    return path;
}

void Form1::openArguments(const QStringList& arguments) {
    if (arguments.size() > 1) {
        ShowSingleWindow(pathWindow_).openAsked(arguments.at(1));
    }
}

// An element another window hands over goes at the end of the path, in the path's window.
void Form1::addToPath(const PathElementTexts& element) {
    showPathWindow().appendElement(element);
}

// What the trace design window takes from this one: the fields as typed, the layer once one
// is chosen and the rise.
MainWindowInputs Form1::designInputs() const {
    MainWindowInputs inputs{text1_->text(), text2_->text(), std::nullopt, 10};
    if (option1_->isChecked() || option2_->isChecked()) {
        inputs.layer = option1_->isChecked() ? Layer::Inner : Layer::Outer;
    }
    if (option3_->isChecked()) {
        inputs.rise = 20;
    } else if (option5_->isChecked()) {
        inputs.rise = 30;
    }
    return inputs;
}

void Form1::connectOptions() {
    auto onSelected = [this](QRadioButton* option, auto select) {
        connect(option, &QRadioButton::toggled, this, [this, select](bool checked) {
            if (checked) {
                select(state_);
            }
        });
    };
    onSelected(option1_, [](CalcState& s) { SelectLayer(s, Layer::Inner); });
    onSelected(option2_, [](CalcState& s) { SelectLayer(s, Layer::Outer); });
    onSelected(option4_, [](CalcState& s) { SelectRise(s, Rise::Deg10); });
    onSelected(option3_, [](CalcState& s) { SelectRise(s, Rise::Deg20); });
    onSelected(option5_, [](CalcState& s) { SelectRise(s, Rise::Deg30); });
    connect(command1_, &QPushButton::clicked, this, &Form1::computeCurrent);

    // Any change of the inputs leaves the shown result behind them.
    for (QRadioButton* option : {option1_, option2_, option3_, option4_, option5_}) {
        connect(option, &QRadioButton::toggled, this, &Form1::markResultStale);
    }
    for (QLineEdit* field : {text1_, text2_}) {
        connect(field, &QLineEdit::textChanged, this, &Form1::markResultStale);
    }
}

void Form1::computeCurrent() {
    const RiseFlags rise{option4_->isChecked(), option3_->isChecked(), option5_->isChecked()};
    const auto outcome =
        ComputeCurrent(state_, rise, text1_->text().toStdString(), text2_->text().toStdString());
    if (const auto* failure = std::get_if<CalcFailure>(&outcome)) {
        markResultStale();
        tell(FailureMessage(*failure));
        return;
    }
    result_ = {.figure = Precise(std::get<double>(outcome)),
               .thicknessMils = state_.Thickness,
               .widthMils = state_.TraceWidth,
               .coefficient = state_.Coefficient,
               .rise = state_.TempRise};
    text3_->setText(result_.figure);
    // A result wider than the field shows its leading digits, not its last ones.
    text3_->setCursorPosition(0);
    showResult();
}

// The figure stays, as a changed input writes nothing, but no longer looks current.
void Form1::markResultStale() {
    if (!result_.figure.isEmpty() && !result_.stale) {
        result_.stale = true;
        showResult();
    }
}

// A stale figure is drawn in the colour of disabled text.
void Form1::showResult() {
    PaintResult(*text3_, {.stale = result_.stale});
    text3_->setToolTip(ResultHint(result_));
}

// The program ends with its main window; the secondary windows go with it.
void Form1::closeEvent(QCloseEvent* event) {
    for (QWidget* window : std::initializer_list<QWidget*>{
             form2_.get(), form3_.get(), designWindow_.get(), viaWindow_.get(), fusingWindow_.get(),
             pathWindow_.get(), overloadWindow_.get()}) {
        if (window) {
            window->close();
        }
    }
    QMainWindow::closeEvent(event);
}

void Form1::tell(const Message& message) {
    presenter_(this, message);
}

} // namespace tracecurrent
