#include "ViaWindow.h"

#include "ViaMessage.h"
#include "ViaResultTexts.h"
#include "results/FigureText.h"
#include "results/ResultField.h"
#include "window/WindowCommands.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tracecurrent {
namespace {

// The unit, default, tip and settings key of a field.
InputField InputOf(ViaField field) {
    const auto input = [field](const char* unit, const char* text, const QString& tip,
                               const char* key) {
        const int index =
            int(std::find(kViaFields.begin(), kViaFields.end(), field) - kViaFields.begin());
        return InputField{ViaFieldName(field),
                          QString::fromUtf8(unit),
                          QLatin1String(text),
                          tip,
                          QStringLiteral("via/") + QLatin1String(key),
                          QStringLiteral("via/%1").arg(index),
                          [field](const QString& typed) {
                              return std::holds_alternative<double>(
                                  ReadViaField(field, typed.toStdString()));
                          }};
    };
    switch (field) {
    case ViaField::Hole:
        return input("mil", "0.3mm",
                     QStringLiteral("成品孔径，单位 mil；也可带单位，例如 0.3mm、12mil"), "hole");
    case ViaField::Plating:
        return input("mil", "25um",
                     QStringLiteral("孔壁镀铜厚度，单位 mil；也可带单位，例如 25um、1mil"),
                     "plating");
    case ViaField::Length:
        return input("mil", "1.6mm",
                     QStringLiteral("板厚，即过孔长度，单位 mil；也可带单位，例如 1.6mm、62mil"),
                     "length");
    case ViaField::Rise:
        return input("℃", "10", QStringLiteral("允许的温升，单位 ℃，例如 10、10℃、10K"), "rise");
    case ViaField::Ambient:
        return input("℃", "25", QStringLiteral("环境温度，单位 ℃；导体温度 = 环境温度 + 温升"),
                     "ambient");
    case ViaField::Current:
        break;
    }
    return input("A", "1",
                 QStringLiteral("所有过孔共同承载的电流，单位 A；也可带单位，例如 5A、500mA"),
                 "current");
}

const QString kCoefficientsTitle = QStringLiteral("两种系数");

} // namespace

QString ViaWindow::columnName(Column column) {
    switch (column) {
    case Column::PerVia:
        return QStringLiteral("每孔电流");
    case Column::Vias:
        return QStringLiteral("所需孔数");
    case Column::Share:
        return QStringLiteral("每孔分流");
    case Column::ShareRise:
        return QStringLiteral("分流温升");
    case Column::Drop:
        return QStringLiteral("每孔压降");
    case Column::Loss:
        return QStringLiteral("每孔功耗");
    case Column::TotalLoss:
        break;
    }
    return QStringLiteral("总功耗");
}

QLineEdit* ViaWindow::perVia(PerVia figure) const {
    return perVia_.at(std::size_t(figure));
}

QLineEdit* ViaWindow::cell(std::size_t row, Column column) const {
    return rows_.at(row).at(std::size_t(column));
}

ViaWindow::ViaWindow()
    : inputs_(
          *this, [this] { shown_.markStale(); }, [this] { compute(); }) {
    setObjectName(QStringLiteral("ViaWindow"));
    setWindowTitle(QStringLiteral("过孔计算"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(inputs_.addFrame(*this, kViaFields, InputOf));
    layout->addLayout(createButtons());
    note_ = new NoteLine;
    layout->addWidget(note_);
    layout->addWidget(createPerVia());
    layout->addWidget(createRows());
    layout->addWidget(createRecommendation());
    const QString notes[] = {
        QStringLiteral("孔壁截面积 = π ×（孔径 + 孔铜厚度）× 孔铜厚度；每孔电流按 IPC-2221："
                       "I = k × 温升^0.44 × 截面积(mil²)^0.725。"),
        QStringLiteral("每个过孔的电阻按导体温度（环境温度 + 温升）计算，热阻按铜的导热系数 "
                       "401 W/(m·K)。"),
        QStringLiteral("各行的分流温升是每孔分流按本行系数的温升，温升 = (I / (k × "
                       "截面积^0.725))^(1/0.44)；压降和功耗按环境温度加分流温升时的电阻计算。"),
        QStringLiteral("过孔的温度主要取决于它连接的走线，这里的额定电流只是估计值。"
                       "* 超出范围或温度过高，悬停查看原因；导体温度达到铜的熔点时显示“熔化”。"),
    };
    for (const QString& note : notes) {
        layout->addWidget(new QLabel(note, this));
    }
    layout->setSizeConstraint(QLayout::SetFixedSize);

    SetUpWindowKeys(*this, [this] { copyResults(); });
    inputs_[kViaFields.front()]->setFocus();
    // The window opens computed, never on a failure or a message box: a remembered field
    // that keeps the others from computing gives way to its default, and the note line says so.
    note_->say(inputs_.computeRemembered([this] { return solve(false); }).join(QLatin1Char(' ')));
}

QLayout* ViaWindow::createButtons() {
    auto* layout = new QHBoxLayout;
    layout->addStretch();
    AddCommandButtons(
        *layout, QStringLiteral("输入和结果"), [this] { compute(); }, [this] { copyResults(); });
    pathButton_ = new QPushButton(QStringLiteral("加入电流路径"));
    pathButton_->setObjectName(QStringLiteral("addToPath"));
    pathButton_->setToolTip(
        QStringLiteral("把这组过孔（推荐的孔数）作为新的一行加入电流路径窗口（F8）"));
    pathButton_->setEnabled(false);
    connect(pathButton_, &QPushButton::clicked, this, [this] { addToPath(); });
    layout->addWidget(pathButton_);
    return layout;
}

void ViaWindow::setPathAdder(std::function<void(const PathElementTexts&)> adder) {
    pathAdder_ = std::move(adder);
    pathButton_->setEnabled(bool(pathAdder_));
}

// The via group the shown result recommends: its typed sizes and the inner coefficient's count.
void ViaWindow::addToPath() {
    if (!pathAdder_ || !result_) {
        return;
    }
    PathElementTexts vias;
    vias.kind = PathElementKind::Via;
    const auto typed = [this](ViaField field) {
        const auto at = std::find(kViaFields.begin(), kViaFields.end(), field) - kViaFields.begin();
        return resultTexts_.at(std::size_t(at)).toStdString();
    };
    vias.hole = typed(ViaField::Hole);
    vias.plating = typed(ViaField::Plating);
    vias.boardThickness = typed(ViaField::Length);
    vias.count = QString::number(RecommendedRow(*result_).vias, 'f', 0).toStdString();
    pathAdder_(vias);
}

QWidget* ViaWindow::createPerVia() {
    auto* frame = new QGroupBox(QStringLiteral("每个过孔"), this);
    frame->setObjectName(QStringLiteral("perVia"));
    auto* grid = new QGridLayout(frame);
    const std::pair<QString, QString> figures[] = {
        {QStringLiteral("孔壁截面积 mm²"), QStringLiteral("0.0000 mm²")},
        {QStringLiteral("孔壁截面积 mil²"), QStringLiteral("0000 mil²")},
        {QStringLiteral("导体温度"), QStringLiteral("000.0 ℃ *")},
        {QStringLiteral("电阻"), QStringLiteral("000.0 µΩ *")},
        {QStringLiteral("热阻"), QStringLiteral("0000 ℃/W")},
    };
    static_assert(std::size(figures) == kPerVia.size());
    for (std::size_t i = 0; i < kPerVia.size(); ++i) {
        const auto& [name, widest] = figures[i];
        auto* caption = new QLabel(name + QStringLiteral("："), frame);
        caption->setObjectName(name + QStringLiteral("Label"));
        QLineEdit* figure = shown_.add(frame, name, widest);
        const int row = int(i) / 3;
        const int column = 2 * (int(i) % 3);
        grid->addWidget(caption, row, column);
        grid->addWidget(figure, row, column + 1);
        perVia_.at(i) = figure;
    }
    return frame;
}

QWidget* ViaWindow::createRows() {
    auto* frame = new QGroupBox(QStringLiteral("按 IPC-2221 所需过孔"), this);
    frame->setObjectName(QStringLiteral("rows"));
    auto* grid = new QGridLayout(frame);
    const auto widest = [](Column column) {
        switch (column) {
        case Column::PerVia:
            return QStringLiteral("000.0 A *");
        case Column::Vias:
            return QStringLiteral("0000 *");
        case Column::Share:
            return QStringLiteral("000.0 mA");
        case Column::ShareRise:
            return QStringLiteral("000.0 ℃ *");
        case Column::Drop:
            return QStringLiteral("000.0 µV *");
        case Column::Loss:
        case Column::TotalLoss:
            break;
        }
        return QStringLiteral("000.0 µW *");
    };
    for (std::size_t column = 0; column < kColumns.size(); ++column) {
        const QString name = columnName(kColumns.at(column));
        auto* heading = new QLabel(name, frame);
        heading->setObjectName(name + QStringLiteral("Heading"));
        heading->setAlignment(Qt::AlignCenter);
        grid->addWidget(heading, 0, int(column) + 1);
    }
    for (std::size_t row = 0; row < kViaRatings.size(); ++row) {
        const QString rating = RatingName(kViaRatings.at(row));
        auto* caption = new QLabel(rating, frame);
        caption->setObjectName(rating);
        caption->setToolTip(RatingExplained(kViaRatings.at(row)));
        grid->addWidget(caption, int(row) + 1, 0);
        for (std::size_t column = 0; column < kColumns.size(); ++column) {
            const Column kind = kColumns.at(column);
            QLineEdit* figure =
                shown_.add(frame, columnName(kind) + QLatin1Char(' ') + rating, widest(kind));
            grid->addWidget(figure, int(row) + 1, int(column) + 1);
            rows_.at(row).at(column) = figure;
        }
    }
    return frame;
}

QWidget* ViaWindow::createRecommendation() {
    auto* frame = new QGroupBox(QStringLiteral("推荐"), this);
    frame->setObjectName(QStringLiteral("recommendationFrame"));
    auto* row = new QHBoxLayout(frame);
    recommendation_ = new QLabel(frame);
    shown_.addText(recommendation_, QStringLiteral("推荐"));
    row->addWidget(recommendation_, 1);
    auto* explain = new QToolButton(frame);
    explain->setObjectName(QStringLiteral("coefficientsExplained"));
    explain->setText(QStringLiteral("?"));
    explain->setAccessibleName(kCoefficientsTitle);
    explain->setToolTip(CoefficientsExplained());
    connect(explain, &QToolButton::clicked, this, [this] {
        presenter_(this, {kCoefficientsTitle, CoefficientsExplained(), QMessageBox::Information});
    });
    row->addWidget(explain, 0, Qt::AlignTop);
    return frame;
}

void ViaWindow::compute() {
    note_->hush();
    solve(true);
}

std::optional<ViaFailure> ViaWindow::solve(bool tellFailure) {
    const auto fail = [&](const ViaFailure& failure) {
        if (tellFailure) {
            presenter_(this, ViaFailureMessage(failure));
        }
        return failure;
    };
    const ViaTexts texts{inputs_.typed(ViaField::Hole),    inputs_.typed(ViaField::Plating),
                         inputs_.typed(ViaField::Length),  inputs_.typed(ViaField::Rise),
                         inputs_.typed(ViaField::Ambient), inputs_.typed(ViaField::Current)};
    const auto inputs = ReadViaInputs(texts);
    if (const auto* failure = std::get_if<ViaFailure>(&inputs)) {
        return fail(*failure);
    }
    auto outcome = ComputeVias(std::get<ViaInputs>(inputs));
    if (const auto* failure = std::get_if<ViaFailure>(&outcome)) {
        return fail(*failure);
    }
    result_ = std::get<ViaResult>(std::move(outcome));
    for (std::size_t i = 0; i < kViaFields.size(); ++i) {
        resultTexts_.at(i) = inputs_.text(kViaFields.at(i));
    }
    showResult();
    return std::nullopt;
}

void ViaWindow::showResult() {
    const ViaResult& result = *result_;
    const auto show = [this](QLineEdit* field, const QString& text, const QString& hint,
                             bool outOfRange = false) {
        shown_.show(field, text, hint, outOfRange);
    };
    const bool melting = result.heat == ConductorHeat::Melting;
    const QString heat = HeatText(result.heat);
    show(perVia(PerVia::AreaSquareMillimetres),
         Significant(result.areaSquareMillimetres) + QStringLiteral(" mm²"),
         QStringLiteral("孔壁截面积 %1 mm²").arg(Precise(result.areaSquareMillimetres)));
    show(perVia(PerVia::AreaSquareMils),
         Significant(result.areaSquareMils) + QStringLiteral(" mil²"),
         QStringLiteral("孔壁截面积 %1 mil²").arg(Precise(result.areaSquareMils)));
    show(perVia(PerVia::Temperature), TemperatureText(result.temperature, result.heat),
         melting ? heat
                 : QStringLiteral("导体温度 %1 ℃").arg(Precise(result.temperature)) +
                       (heat.isEmpty() ? QString() : QLatin1Char('\n') + heat),
         !heat.isEmpty());
    // A resistance by the linear law beyond the melting point describes no conductor.
    show(perVia(PerVia::Resistance), WithPrefix(result.resistance, "Ω"),
         melting ? QStringLiteral("每孔电阻 %1 Ω\n").arg(Precise(result.resistance)) + heat
                 : QStringLiteral("每孔电阻 %1 Ω（%2 ℃ 时）")
                       .arg(Precise(result.resistance), Precise(result.temperature)),
         melting);
    show(perVia(PerVia::ThermalResistance),
         Significant(result.thermalResistance) + QStringLiteral(" ℃/W"),
         QStringLiteral("沿孔壁的热阻 %1 ℃/W").arg(Precise(result.thermalResistance)));
    showRows();
    shown_.showText(recommendation_, ViaRecommendation(result).join(QLatin1Char('\n')));
}

void ViaWindow::showRows() {
    const ViaResult& result = *result_;
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        const ViaRow& row = result.rows.at(i);
        const QString exceeded = RowExceededText(row);
        const QString caution =
            exceeded.isEmpty()
                ? QString()
                : QStringLiteral("\n超出 IPC-2221 的适用范围：%1。此值仅供参考。").arg(exceeded);
        const auto show = [&](Column column, const QString& text, const QString& hint,
                              bool outOfRange = false) {
            shown_.show(cell(i, column), text, hint, outOfRange);
        };
        show(Column::PerVia, Significant(row.currentPerVia) + QStringLiteral(" A"),
             QStringLiteral("每孔电流 %1 A").arg(Precise(row.currentPerVia)) + caution,
             !exceeded.isEmpty());
        show(Column::Vias, QString::number(row.vias, 'f', 0),
             QStringLiteral("%1 A 需要 %2 个过孔")
                     .arg(Precise(result.inputs.current), QString::number(row.vias, 'f', 0)) +
                 caution,
             !exceeded.isEmpty());
        show(Column::Share, WithPrefix(row.sharedCurrent, "A"),
             QStringLiteral("每孔分流 %1 A").arg(Precise(row.sharedCurrent)));

        const bool melting = row.sharedHeat == ConductorHeat::Melting;
        const QString heat = HeatText(row.sharedHeat);
        const QString at = melting
                               ? QLatin1Char('\n') + heat
                               : QStringLiteral("（%1 ℃ 时）").arg(Precise(row.sharedTemperature));
        show(Column::ShareRise, TemperatureText(row.sharedRise, row.sharedHeat),
             melting ? heat
                     : QStringLiteral("每孔分流 %1 A 按%2的温升 %3 ℃，导体温度 %4 ℃")
                               .arg(Precise(row.sharedCurrent), RatingName(row.rating),
                                    Precise(row.sharedRise), Precise(row.sharedTemperature)) +
                           (heat.isEmpty() ? QString() : QLatin1Char('\n') + heat),
             !heat.isEmpty());
        show(Column::Drop, WithPrefix(row.dropPerVia, "V"),
             QStringLiteral("每孔压降 %1 V，电阻 %2 Ω")
                     .arg(Precise(row.dropPerVia), Precise(row.sharedResistance)) +
                 at,
             melting);
        show(Column::Loss, WithPrefix(row.lossPerVia, "W"),
             QStringLiteral("每孔功耗 %1 W").arg(Precise(row.lossPerVia)) + at, melting);
        show(Column::TotalLoss, WithPrefix(row.totalLoss, "W"),
             QStringLiteral("全部过孔的总功耗 %1 W").arg(Precise(row.totalLoss)) + at, melting);
    }
}

void ViaWindow::copyResults() const {
    if (result_) {
        QApplication::clipboard()->setText(shown_.copyOf(ViaResultTable(*result_, resultTexts_)));
    }
}

} // namespace tracecurrent
