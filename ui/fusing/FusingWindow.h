#pragma once

#include "FusingCurrent.h"
#include "TraceModels.h"
#include "fields/InputFields.h"
#include "fields/SolveForChoice.h"
#include "results/ResultFigures.h"
#include "window/Message.h"
#include "window/NoteLine.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QRadioButton;

namespace tracecurrent {

class LogChartBox;

// The fusing window: the current that melts a trace in a given time, the time a current
// takes to melt it, or the width that a current melts in a given time, by an energy balance
// and by Onderdonk's formula, with a chart of both models' current against time.
class FusingWindow : public QWidget {
    Q_OBJECT

public:
    FusingWindow();

    // Message boxes go through this, the chart's too; tests replace it so nothing blocks.
    void setMessagePresenter(MessagePresenter presenter);

    // The last computation that succeeded; it stays shown while later ones fail.
    const std::optional<FusingResult>& result() const { return result_; }

    // Solves with the fields as they are; a failure is told and the results stay.
    void compute();
    // The inputs and the results shown, as tab-separated text, to the clipboard.
    void copyResults() const;

private:
    std::optional<FusingFailure> solve(bool tellFailure);
    QWidget* createInputs();
    void addLayerOptions(QGridLayout& grid, int index);
    QWidget* createSolveOptions();
    QWidget* createGrid();
    QWidget* createChart();
    Layer chosenLayer() const;
    void showResult();

    MessagePresenter presenter_ = ShowModalMessage;
    std::optional<FusingResult> result_;
    std::array<QString, kFusingFields.size()> resultTexts_; // as typed, as kFusingFields
    ResultFigures shown_{QStringLiteral("计算")};
    NoteLine* note_ = nullptr;

    InputFields<FusingField> inputs_;
    std::unique_ptr<SolveForOptions<FusingUnknown, FusingField>> solveFor_;
    std::array<QRadioButton*, kTraceLayers.size()> layerOptions_{}; // outer, inner
    // Per model: current, time, width, in the order of kFusingUnknowns.
    std::array<std::array<QLineEdit*, kFusingUnknowns.size()>, kFusingModels.size()> cells_{};
    QLineEdit* adiabaticLimit_ = nullptr;
    QCheckBox* showChart_ = nullptr;
    QWidget* chartFrame_ = nullptr;
    LogChartBox* chartBox_ = nullptr;
};

} // namespace tracecurrent
