#pragma once

#include "CurrentPath.h"
#include "PathTableModel.h"
#include "fields/InputFields.h"
#include "results/ResultFigures.h"
#include "window/Message.h"
#include "window/NoteLine.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QLayout;
class QLineEdit;
class QTableView;

namespace tracecurrent {

class ChartBox;
class ColumnFit;
class PathProfileChart;

inline constexpr std::array kPathInputs = {PathInput::Current, PathInput::Ambient, PathInput::Rise,
                                           PathInput::DropLimit};

// The current path window: a net of traces and via groups in series, from source to load,
// checked at one current: what each element does, which one limits the path, and whether the
// path holds within the allowed rise and drop. The path can be kept in a file.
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

    // The last computation that succeeded; it stays shown while later ones fail.
    const std::optional<PathResult>& result() const { return result_; }
    PathTableModel& table() { return table_; }
    QTableView* view() const { return view_; }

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
    // The selected elements as lines that paste back; with nothing selected, the results.
    void copyElements() const;
    // Lines from the clipboard replace the selected rows, or go at the end when none is.
    void paste();
    void removeSelected();
    void moveCurrent(int step);

    void open();
    void save();
    void saveAs();
    // Opens `file`, leaving the path as it was when the file does not open.
    bool openFile(const QString& file);
    bool saveTo(const QString& file);
    QString fileName() const { return file_; }

private:
    QWidget* createBoardInputs();
    QWidget* createTable();
    QWidget* createProfile();
    QWidget* createTotals();
    void fitTableWidth();
    void moveTo(const QModelIndex& cell);
    PathTexts texts() const;
    void showResult();
    void setFile(const QString& file, bool modified = false);
    void markModified();
    void rememberElements() const;
    void restoreElements();
    QList<int> selectedRows() const;
    void removeRows(const QList<int>& rows);
    void setBoard(const BoardTexts& board);

    MessagePresenter presenter_ = ShowModalMessage;
    FileChooser chooseFile_;
    BoardChooser chooseBoard_;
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
    ChartBox* profileBox_ = nullptr;
    PathProfileChart* profile_ = nullptr;
    QString file_;

    enum class Total { Resistance, Drop, Loss, AllowedCurrent, Hottest };
    std::array<QLineEdit*, 5> totals_{};
    QLineEdit* total(Total which) const { return totals_.at(std::size_t(which)); }
    QLabel* conclusion_ = nullptr;
};

} // namespace tracecurrent
