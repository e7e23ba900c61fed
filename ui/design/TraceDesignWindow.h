#pragma once

#include "PathElement.h"
#include "TraceDesign.h"
#include "fields/InputFields.h"
#include "fields/SolveForChoice.h"
#include "report/ReportFile.h"
#include "window/Message.h"
#include "window/WindowCommands.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QGridLayout;
class QLayout;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tracecurrent {

class LogChartBox;
class NoteLine;
class ResultFigures;

// What the main window holds that this window can take: its fields as typed, its layer when
// one is chosen and its rise.
struct MainWindowInputs {
    QString thickness;
    QString width;
    std::optional<Layer> layer;
    double rise = 0;
};

// The trace design window: a trace's width for a current, its current for a width or its
// temperature rise, by three models side by side on both layers, with what the trace does at
// the selected model's answer and the answer to design with. Its fields take the texts the
// main window's fields take, and it remembers them between runs.
class TraceDesignWindow : public QWidget {
    Q_OBJECT

public:
    TraceDesignWindow();
    ~TraceDesignWindow() override;

    // Message boxes go through this; tests replace it so nothing blocks.
    void setMessagePresenter(MessagePresenter presenter) { presenter_ = std::move(presenter); }

    // Where "带入主窗口" takes its inputs from; the button is disabled without one.
    void setMainWindowSource(std::function<MainWindowInputs()> source);
    // Where "加入电流路径" hands the trace shown with the board's conditions it was computed
    // for; the button is off until one is set.
    using PathAdder = std::function<void(const PathElementTexts&, const BoardTexts&)>;
    void setPathAdder(PathAdder adder);

    // The last computation that succeeded; it stays shown while later ones fail.
    const std::optional<DesignResult>& result() const { return result_; }
    // Whether an input has changed, or a computation failed, since it was computed.
    bool isStale() const;

    // Solves with the fields as they are; a failure is told and the results stay, greyed.
    void compute();
    // The inputs, the results and the recommendation shown, as tab-separated text, to the
    // clipboard.
    void copyResults() const;
    // The same with the chart as one A4 page of PDF (导出报告…, Ctrl+P), to a file the user
    // chooses; tests answer where.
    void exportReport();
    void setReportFileAsker(ReportFileAsker asker) { askReportFile_ = std::move(asker); }
    // The main window's copper, width and rise into the fields, its layer marked, and the
    // current solved for; computed only when all three read. The note line says what was
    // taken and what was left.
    void takeMainWindowInputs(const MainWindowInputs& inputs);

private:
    QWidget* createInputs();
    QWidget* createBoardInputs();
    QLayout* createSolveOptions(QWidget& frame);
    QWidget* createCommands();
    QWidget* createGrid();
    QWidget* createBoardFactors();
    QWidget* createChart();
    QWidget* createRecommendation();
    QWidget* createDetails();
    void rememberRow();
    void orderTabs();
    TraceModel selectedModel() const;
    QRadioButton* rowOf(TraceModel model) const;
    void markStale();
    // `wasCorrected`: whether the result shown before had the board's correction.
    void showResult(bool wasCorrected);
    void showBoardCorrection(bool wasCorrected);
    void showCorrectedRow(bool shown);
    bool correctedSelected() const;
    // The cell of the selected row on a layer, of the result shown.
    const DesignCell& selectedCell(Layer layer) const;
    void showDetails();
    // Nothing when it computed, else the field to blame, or a null field for a failure no
    // field can be blamed for.
    std::optional<QLineEdit*> solve(bool tellFailure);
    void computeRememberedInputs();

    MessagePresenter presenter_ = ShowModalMessage;
    ReportFileAsker askReportFile_ = AskPdfFileName;
    std::function<MainWindowInputs()> mainWindowSource_;
    void addToPath(Layer layer);
    PathAdder pathAdder_;
    QPushButton* pathButton_ = nullptr;
    std::optional<DesignResult> result_;
    DesignTexts resultTexts_; // the texts it was computed from
    // Every figure shown, fresh or stale together.
    std::unique_ptr<ResultFigures> shown_;

    InputFields<DesignField> inputs_;
    InputFields<BoardField> board_;
    std::unique_ptr<SolveForOptions<Unknown, DesignField>> solveFor_;
    CommandButtons commands_{};
    QPushButton* takeButton_ = nullptr;
    QPushButton* reportButton_ = nullptr;
    NoteLine* note_ = nullptr;
    QGroupBox* grid_ = nullptr;
    std::array<QLabel*, kTraceLayers.size()> layerHeadings_{};
    std::array<QRadioButton*, kTraceModels.size()> modelRows_{};
    std::array<std::array<QLineEdit*, kTraceLayers.size()>, kTraceModels.size()> cells_{};
    // IPC-2152 corrected for the board: its row, its cells and its factors with their product.
    QRadioButton* correctedRow_ = nullptr;
    std::array<QLineEdit*, kTraceLayers.size()> correctedCells_{};
    QWidget* boardFactors_ = nullptr;
    std::array<QLineEdit*, 4> factorFields_{};
    QLabel* recommendation_ = nullptr;
    QGroupBox* details_ = nullptr;
    QCheckBox* showChart_ = nullptr;
    QGroupBox* chartFrame_ = nullptr;
    LogChartBox* chartBox_ = nullptr;
    // Per layer: temperature, resistance, drop, loss, density.
    std::array<std::array<QLineEdit*, 5>, kTraceLayers.size()> conductorFigures_{};
};

} // namespace tracecurrent
