#pragma once

#include "Choices.h"
#include "Overload.h"
#include "OverloadResultTexts.h"
#include "fields/InputFields.h"
#include "results/ResultFigures.h"
#include "window/Message.h"
#include "window/NoteLine.h"
#include "window/WindowCommands.h"

#include <QWidget>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace tracecurrent {

class LogChartBox;

// Every input of the overload window: the trace's, the board's and the current's.
enum class OverloadInput {
    Width,
    Thickness,
    Ambient,
    AllowedRise,
    BoardThickness,
    PlaneDistance,
    Conductivity,
    Current,
    Duration,
    PeakCurrent,
    OnTime,
    Period,
};

// The overload window: how hot a trace gets while a current flows for a time or in a train
// of pulses, how long it may flow and how large it may be within an allowed rise, with the
// rise against time and the trace's time-current withstand curve.
class OverloadWindow : public QWidget {
    Q_OBJECT

public:
    OverloadWindow();

    // Message boxes go through this, the charts' too; tests replace it so nothing blocks.
    void setMessagePresenter(MessagePresenter presenter);

    // Another window's trace taken over: its layer, width and copper as typed there; the
    // board and the current stay as they are here. Computes at once.
    void takeTrace(Layer layer, const QString& width, const QString& thickness);

    // The last computation that succeeded; it stays shown while later ones fail.
    const std::optional<OverloadResult>& result() const { return result_; }

    // Computes with the fields as they are; a failure is told and the results stay.
    void compute();
    // The inputs and the results shown, as tab-separated text, to the clipboard.
    void copyResults() const;

private:
    std::optional<QLineEdit*> solve(bool tellFailure);
    QWidget* createTrace();
    QWidget* createBoard();
    QWidget* createCurrent();
    QWidget* createResults();
    QWidget* createCharts();
    void orderTabs(const CommandButtons& buttons);
    QRadioButton* addOption(QWidget& parent, const QString& text, const QString& name,
                            const QString& tip);
    Layer chosenLayer() const;
    OverloadMode chosenMode() const;
    void showMode();
    void showResult();

    MessagePresenter presenter_ = ShowModalMessage;
    std::optional<OverloadResult> result_;
    QList<TypedInput> resultInputs_; // as read and typed for the result shown
    ResultFigures shown_{QStringLiteral("计算")};
    NoteLine* note_ = nullptr;

    InputFields<OverloadInput> inputs_;
    QRadioButton* outer_ = nullptr;
    QRadioButton* inner_ = nullptr;
    QRadioButton* single_ = nullptr;
    QRadioButton* train_ = nullptr;
    QLabel* endCaption_ = nullptr;
    QLabel* steadyCaption_ = nullptr;
    QLineEdit* end_ = nullptr;
    QLineEdit* steady_ = nullptr;
    QLineEdit* withstandTime_ = nullptr;
    QLineEdit* withstandCurrent_ = nullptr;
    LogChartBox* riseChart_ = nullptr;
    LogChartBox* withstandChart_ = nullptr;
};

} // namespace tracecurrent
