#pragma once

#include "PathElement.h"
#include "ViaCurrent.h"
#include "fields/InputFields.h"
#include "results/ResultFigures.h"
#include "window/Message.h"
#include "window/NoteLine.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tracecurrent {

// The via window: the current one plated via carries by IPC-2221's coefficients, the vias a
// current needs, and what each via does carrying its share.
class ViaWindow : public QWidget {
    Q_OBJECT

public:
    ViaWindow();

    // Message boxes go through this; tests replace it so nothing blocks.
    void setMessagePresenter(MessagePresenter presenter) { presenter_ = std::move(presenter); }

    // The last computation that succeeded; it stays shown while later ones fail.
    const std::optional<ViaResult>& result() const { return result_; }

    // Computes with the fields as they are; a failure is told and the results stay.
    void compute();
    // The inputs and the results shown, as tab-separated text, to the clipboard.
    void copyResults() const;
    // Where "加入电流路径" hands the via group shown; the button is off until one is set.
    void setPathAdder(std::function<void(const PathElementTexts&)> adder);

private:
    std::optional<ViaFailure> solve(bool tellFailure);
    QLayout* createButtons();
    QWidget* createPerVia();
    QWidget* createRows();
    QWidget* createRecommendation();
    void showResult();
    void showRows();

    void addToPath();
    std::function<void(const PathElementTexts&)> pathAdder_;
    QPushButton* pathButton_ = nullptr;
    MessagePresenter presenter_ = ShowModalMessage;
    std::optional<ViaResult> result_;
    std::array<QString, kViaFields.size()> resultTexts_; // as typed, in the order of kViaFields
    ResultFigures shown_{QStringLiteral("计算")};
    NoteLine* note_ = nullptr;

    InputFields<ViaField> inputs_;
    // What one via does, in the order of its fields.
    enum class PerVia {
        AreaSquareMillimetres,
        AreaSquareMils,
        Temperature,
        Resistance,
        ThermalResistance
    };
    static constexpr std::array kPerVia = {PerVia::AreaSquareMillimetres, PerVia::AreaSquareMils,
                                           PerVia::Temperature, PerVia::Resistance,
                                           PerVia::ThermalResistance};
    QLineEdit* perVia(PerVia figure) const;
    std::array<QLineEdit*, kPerVia.size()> perVia_{};
    // A row's figures, in the order of their columns.
    enum class Column { PerVia, Vias, Share, ShareRise, Drop, Loss, TotalLoss };
    static constexpr std::array kColumns = {Column::PerVia,    Column::Vias, Column::Share,
                                            Column::ShareRise, Column::Drop, Column::Loss,
                                            Column::TotalLoss};
    static QString columnName(Column column);
    QLineEdit* cell(std::size_t row, Column column) const;

    std::array<std::array<QLineEdit*, kColumns.size()>, kViaRatings.size()> rows_{};
    QLabel* recommendation_ = nullptr;
};

} // namespace tracecurrent
