#pragma once

#include "CalcState.h"
#include "ResultHint.h"
#include "TraceDesignWindow.h"
#include "window/Message.h"

#include <QMainWindow>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tracecurrent {

class Form2;
class Form3;
class ViaWindow;
class FusingWindow;
class PathWindow;
class OverloadWindow;

// The calculator window: fixed layout, option handlers, the compute button and the menu bar.
class Form1 : public QMainWindow {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    const CalcState& state() const { return state_; }

    // Message boxes go through this; tests replace it so nothing blocks.
    void setMessagePresenter(MessagePresenter presenter) { presenter_ = std::move(presenter); }

    Form2* referenceWindow() const { return form2_.get(); }
    Form3* contactWindow() const { return form3_.get(); }
    TraceDesignWindow* designWindow() const { return designWindow_.get(); }
    ViaWindow* viaWindow() const { return viaWindow_.get(); }
    FusingWindow* fusingWindow() const { return fusingWindow_.get(); }
    PathWindow* pathWindow() const { return pathWindow_.get(); }
    OverloadWindow* overloadWindow() const { return overloadWindow_.get(); }

    // The program's command line, its own name first: a file after it, as a file manager or
    // Windows' 打开方式 gives a path file, opens in the path window.
    void openArguments(const QStringList& arguments);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createMenuBar();
    void describeForAssistiveTools(QLabel& outerPicture, QLabel& innerPicture);
    MainWindowInputs designInputs() const;
    void addToPath(const PathElementTexts& element);
    PathWindow& showPathWindow();
    void connectOptions();
    void computeCurrent();
    void markResultStale();
    void showResult();
    void tell(const Message& message);

    CalcState state_;
    ShownResult result_;
    MessagePresenter presenter_ = ShowModalMessage;
    std::unique_ptr<Form2> form2_;
    std::unique_ptr<Form3> form3_;
    std::unique_ptr<TraceDesignWindow> designWindow_;
    std::unique_ptr<ViaWindow> viaWindow_;
    std::unique_ptr<FusingWindow> fusingWindow_;
    std::unique_ptr<PathWindow> pathWindow_;
    std::unique_ptr<OverloadWindow> overloadWindow_;

    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QRadioButton* option3_ = nullptr;
    QRadioButton* option4_ = nullptr;
    QRadioButton* option5_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QPushButton* command1_ = nullptr;
};

} // namespace tracecurrent
