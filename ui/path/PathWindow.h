#pragma once

#include "CurrentPath.h"
#include "PathTableModel.h"
#include "document/RecentFiles.h"
#include "document/SaveQuestion.h"
#include "fields/InputFields.h"
#include "report/ReportFile.h"
#include "results/ResultFigures.h"
#include "window/Message.h"
#include "window/NoteLine.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QLayout;
class QLineEdit;
class QMenu;
class QTableView;
class QUndoStack;

namespace tracecurrent {

class ChartBox;
class ColumnFit;
class DocumentState;
class PathProfileChart;

inline constexpr std::array kPathInputs = {PathInput::Current, PathInput::Ambient, PathInput::Rise,
                                           PathInput::DropLimit};

// The current path window: a net of traces and via groups in series, from source to load,
// checked at one current: what each element does, which one limits the path, and whether the
// path holds within the allowed rise and drop. The path is a document kept in a file of its
// own type: every change to it is a step that can be undone, and a path with unsaved changes
// is set aside only once the user has said whether to save them.
class PathWindow : public QWidget {
    Q_OBJECT

public:
    PathWindow();

    // Message boxes go through this; tests replace it so nothing blocks.
    void setMessagePresenter(MessagePresenter presenter) { presenter_ = std::move(presenter); }
    // Asks for a file to open (`saving` false) or to save to, starting in `folder`; an empty
    // name when the user cancels. Tests replace it so nothing blocks.
    using FileChooser = std::function<QString(bool saving, const QString& folder)>;
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }
    // Asks whether to save unsaved changes before they are set aside. Tests answer it.
    void setSaveAsker(SaveAsker asker) { askToSave_ = std::move(asker); }
    // Asks where to save a report. Tests answer it.
    void setReportFileAsker(ReportFileAsker asker) { askReportFile_ = std::move(asker); }

    // The last computation that succeeded; it stays shown while later ones fail.
    const std::optional<PathResult>& result() const { return result_; }
    PathTableModel& table() { return table_; }
    QTableView* view() const { return view_; }
    // The steps taken since the path was opened, saved or started.
    QUndoStack& steps();

    // Adds an element at the end of the path, as another window hands it over.
    void appendElement(const PathElementTexts& element);
    // The board's conditions as typed, each optional.
    BoardTexts boardTexts() const;
    // A trace handed over from a window that corrects for `board`: into a path with no
    // conditions they are taken; where the path has others, the user chooses which to keep.
    void appendTraceOnBoard(const PathElementTexts& trace, const BoardTexts& board);
    // Asks which of two boards' conditions to keep: true for `handed`. Tests answer it.
    using BoardChooser = std::function<bool(const BoardTexts& kept, const BoardTexts& handed)>;
    void setBoardChooser(BoardChooser chooser) { chooseBoard_ = std::move(chooser); }
    PathProfileChart& profile() const { return *profile_; }
    // Where a trace row's "过载与脉冲…" hands the trace; the entry is left out until one is set.
    void setOverloadOpener(std::function<void(const PathElementTexts&)> opener) {
        openOverload_ = std::move(opener);
    }

    void compute();
    // The inputs, each element with its figures and the totals, as tab-separated text.
    void copyResults() const;
    // The figures shown as a PDF report (导出报告…, Ctrl+P), to a file the user chooses.
    void exportReport();
    // The selected rows as lines that paste back; with no row selected, the results.
    void copyElements() const;
    // Lines from the clipboard replace the selected rows; with none selected, they go in at
    // the keyboard's row, replacing it when it is still the row 添加走线 or 添加过孔 put in,
    // after it otherwise, or at the end of a path without one. The pasted rows are selected.
    void paste();
    void removeSelected();
    void moveCurrent(int step);

    // A new path, with the inputs' defaults and one trace, once unsaved changes are seen to.
    void startNew();
    void open();
    void save();
    void saveAs();
    // Opens `file` once unsaved changes are seen to, as 打开…, 最近打开 and a file dropped or
    // given on the command line do; false when it is not opened.
    bool openAsked(const QString& file);
    // Opens `file`, leaving the path as it was when the file does not open.
    bool openFile(const QString& file);
    bool saveTo(const QString& file);
    QString fileName() const;
    // The files opened and saved last, the latest first.
    const RecentFiles& recentFiles() const { return recent_; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QWidget* createBoardInputs();
    QWidget* createTable();
    QWidget* createProfile();
    QWidget* createTotals();
    void fitTableWidth();
    void moveTo(const QModelIndex& cell);
    PathTexts texts() const;
    void showResult();
    // Whether the path may be set aside: nothing unsaved, or saved or let go as the user said.
    bool maySetAside();
    void showPath(const PathTexts& path);
    void showRecentFiles();
    void rememberElements() const;
    void restoreElements();
    QList<int> selectedRows() const;
    void selectRows(int first, int count);
    void setBoard(const BoardTexts& board);

    MessagePresenter presenter_ = ShowModalMessage;
    FileChooser chooseFile_;
    BoardChooser chooseBoard_;
    SaveAsker askToSave_ = AskToSave;
    ReportFileAsker askReportFile_ = AskPdfFileName;
    DocumentState* document_ = nullptr;
    RecentFiles recent_{QStringLiteral("path/recentFiles")};
    std::function<void(const PathElementTexts&)> openOverload_;
    std::optional<PathResult> result_;
    PathTexts resultTexts_; // what the result was computed from, for its copy
    ResultFigures shown_{QStringLiteral("计算")};
    NoteLine* note_ = nullptr;
    InputFields<PathInput> inputs_;
    InputFields<BoardField> board_;
    PathTableModel table_;
    QTableView* view_ = nullptr;
    ColumnFit* columnFit_ = nullptr;
    // The table's context menu: a command on the rows goes here.
    QMenu* rowMenu_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    ChartBox* profileBox_ = nullptr;
    PathProfileChart* profile_ = nullptr;

    std::array<QLineEdit*, 5> totals_{}; // in PathTotals' order
    QLabel* conclusion_ = nullptr;
};

} // namespace tracecurrent
