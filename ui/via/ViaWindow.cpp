#include "ViaWindow.h"

#include "CentreOnFirstShow.h"
#include "CopyKeys.h"
#include "FigureText.h"
#include "InputField.h"
#include "RememberedInputs.h"
#include "ViaMessage.h"
#include "ViaResultTexts.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace tracecurrent {
namespace {

InputField InputOf(ViaField field) {
    switch (field) {
    case ViaField::Hole:
        return {QStringLiteral("mil"), QStringLiteral("0.3mm"),
                QStringLiteral("成品孔径，单位 mil；也可带单位，例如 0.3mm、12mil")};
    case ViaField::Plating:
        return {QStringLiteral("mil"), QStringLiteral("25um"),
                QStringLiteral("孔壁镀铜厚度，单位 mil；也可带单位，例如 25um、1mil")};
    case ViaField::Length:
        return {QStringLiteral("mil"), QStringLiteral("1.6mm"),
                QStringLiteral("板厚，即过孔长度，单位 mil；也可带单位，例如 1.6mm、62mil")};
    case ViaField::Rise:
        return {QStringLiteral("℃"), QStringLiteral("10"),
                QStringLiteral("允许的温升，单位 ℃，例如 10、10℃、10K")};
    case ViaField::Ambient:
        return {QStringLiteral("℃"), QStringLiteral("25"),
                QStringLiteral("环境温度，单位 ℃；导体温度 = 环境温度 + 温升")};
    case ViaField::Current:
        break;
    }
    return {QStringLiteral("A"), QStringLiteral("1"),
            QStringLiteral("所有过孔共同承载的电流，单位 A；也可带单位，例如 5A、500mA")};
}

const QString kRowColumns[] = {QStringLiteral("每孔电流"), QStringLiteral("所需孔数"),
                               QStringLiteral("每孔分流"), QStringLiteral("每孔压降"),
                               QStringLiteral("每孔功耗"), QStringLiteral("总功耗")};

} // namespace

ViaWindow::ViaWindow() {
    setObjectName(QStringLiteral("ViaWindow"));
    setWindowTitle(QStringLiteral("过孔计算"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createInputs());
    layout->addWidget(createButtons());
    layout->addWidget(createPerVia());
    layout->addWidget(createRows());
    const QString notes[] = {
        QStringLiteral("孔壁截面积 = π ×（孔径 + 孔铜厚度）× 孔铜厚度；每孔电流按 IPC-2221："
                       "I = k × 温升^0.44 × 截面积(mil²)^0.725。"),
        QStringLiteral("电阻按导体温度（环境温度 + 温升）计算，热阻按铜的导热系数 401 W/(m·K)；"
                       "压降和功耗按各孔平分的电流计算。"),
        QStringLiteral("过孔的温度主要取决于它连接的走线，这里的额定电流只是估计值。"
                       "* 超出范围，悬停查看原因。"),
    };
    for (const QString& note : notes) {
        layout->addWidget(new QLabel(note, this));
    }
    layout->setSizeConstraint(QLayout::SetFixedSize);

    new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);
    new CopyKeys(*this, [this] { copyResults(); });
    CentreOnFirstShow(*this);
    for (QLineEdit* input : inputs_) {
        connect(input, &QLineEdit::textChanged, this, [this] { figures_.markStale(); });
        connect(input, &QLineEdit::returnPressed, this, &ViaWindow::compute);
    }
    inputs_.front()->setFocus();
    // Remembered inputs that read but no longer compute give way to the defaults, so that
    // the window never opens on a failure.
    if (!solve(false)) {
        for (std::size_t i = 0; i < inputs_.size(); ++i) {
            inputs_.at(i)->setText(InputOf(kViaFields.at(i)).text);
        }
        solve(false);
    }
}

QWidget* ViaWindow::createInputs() {
    auto* frame = new QGroupBox(QStringLiteral("已知条件"), this);
    frame->setObjectName(QStringLiteral("inputs"));
    auto* grid = new QGridLayout(frame);
    for (std::size_t i = 0; i < kViaFields.size(); ++i) {
        const ViaField field = kViaFields.at(i);
        QLineEdit* edit = AddInputField(*grid, int(i), ViaFieldName(field), InputOf(field));
        RememberText(*edit, QStringLiteral("via/%1").arg(int(i)), [field](const QString& text) {
            return std::holds_alternative<double>(ReadViaField(field, text.toStdString()));
        });
        inputs_.at(i) = edit;
    }
    return frame;
}

QWidget* ViaWindow::createButtons() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    computeButton_ = new QPushButton(QStringLiteral("计算"), row);
    computeButton_->setObjectName(QStringLiteral("compute"));
    computeButton_->setToolTip(QStringLiteral("按当前输入计算（在输入框中按 Enter 也可）"));
    connect(computeButton_, &QPushButton::clicked, this, &ViaWindow::compute);
    copyButton_ = new QPushButton(QStringLiteral("复制结果"), row);
    copyButton_->setObjectName(QStringLiteral("copyResults"));
    copyButton_->setToolTip(
        QStringLiteral("把输入和结果以制表符分隔复制到剪贴板，可粘贴到电子表格（Ctrl+C）"));
    connect(copyButton_, &QPushButton::clicked, this, &ViaWindow::copyResults);
    layout->addWidget(computeButton_);
    layout->addWidget(copyButton_);
    return row;
}

QWidget* ViaWindow::createPerVia() {
    auto* frame = new QGroupBox(QStringLiteral("每个过孔"), this);
    frame->setObjectName(QStringLiteral("perVia"));
    auto* grid = new QGridLayout(frame);
    const std::pair<QString, QString> figures[] = {
        {QStringLiteral("孔壁截面积 mm²"), QStringLiteral("0.0000 mm²")},
        {QStringLiteral("孔壁截面积 mil²"), QStringLiteral("0000 mil²")},
        {QStringLiteral("导体温度"), QStringLiteral("000.0 ℃")},
        {QStringLiteral("电阻"), QStringLiteral("000.0 µΩ")},
        {QStringLiteral("热阻"), QStringLiteral("0000 ℃/W")},
    };
    for (std::size_t i = 0; i < perVia_.size(); ++i) {
        const auto& [name, widest] = figures[i];
        auto* caption = new QLabel(name + QStringLiteral("："), frame);
        caption->setObjectName(name + QStringLiteral("Label"));
        QLineEdit* figure = figures_.add(frame, name, widest);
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
    const QString widest[] = {QStringLiteral("000.0 A *"), QStringLiteral("0000 *"),
                              QStringLiteral("000.0 mA"),  QStringLiteral("000.0 µV"),
                              QStringLiteral("000.0 µW"),  QStringLiteral("000.0 µW")};
    for (std::size_t column = 0; column < std::size(kRowColumns); ++column) {
        auto* heading = new QLabel(kRowColumns[column], frame);
        heading->setObjectName(kRowColumns[column] + QStringLiteral("Heading"));
        heading->setAlignment(Qt::AlignCenter);
        grid->addWidget(heading, 0, int(column) + 1);
    }
    for (std::size_t row = 0; row < kViaRatings.size(); ++row) {
        const QString rating = RatingName(kViaRatings.at(row));
        auto* caption = new QLabel(rating, frame);
        caption->setObjectName(rating);
        grid->addWidget(caption, int(row) + 1, 0);
        for (std::size_t column = 0; column < std::size(kRowColumns); ++column) {
            QLineEdit* cell = figures_.add(frame, kRowColumns[column] + QLatin1Char(' ') + rating,
                                           widest[column]);
            grid->addWidget(cell, int(row) + 1, int(column) + 1);
            rows_.at(row).at(column) = cell;
        }
    }
    return frame;
}

void ViaWindow::compute() {
    solve(true);
}

bool ViaWindow::solve(bool tellFailure) {
    const auto fail = [&](const ViaFailure& failure) {
        if (tellFailure) {
            presenter_(this, ViaFailureMessage(failure));
        }
        return false;
    };
    const ViaTexts texts{inputs_[0]->text().toStdString(), inputs_[1]->text().toStdString(),
                         inputs_[2]->text().toStdString(), inputs_[3]->text().toStdString(),
                         inputs_[4]->text().toStdString(), inputs_[5]->text().toStdString()};
    const auto inputs = ReadViaInputs(texts);
    if (const auto* failure = std::get_if<ViaFailure>(&inputs)) {
        return fail(*failure);
    }
    auto outcome = ComputeVias(std::get<ViaInputs>(inputs));
    if (const auto* failure = std::get_if<ViaFailure>(&outcome)) {
        return fail(*failure);
    }
    result_ = std::get<ViaResult>(std::move(outcome));
    for (std::size_t i = 0; i < inputs_.size(); ++i) {
        computedTexts_.at(i) = inputs_.at(i)->text();
    }
    showResult();
    return true;
}

void ViaWindow::showResult() {
    const ViaResult& result = *result_;
    const auto show = [this](QLineEdit* field, const QString& text, const QString& hint,
                             bool outOfRange = false) {
        figures_.show(field, text, hint, outOfRange);
    };
    show(perVia_[0], Significant(result.areaSquareMillimetres) + QStringLiteral(" mm²"),
         QStringLiteral("孔壁截面积 %1 mm²").arg(Precise(result.areaSquareMillimetres)));
    show(perVia_[1], Significant(result.areaSquareMils) + QStringLiteral(" mil²"),
         QStringLiteral("孔壁截面积 %1 mil²").arg(Precise(result.areaSquareMils)));
    show(perVia_[2], Significant(result.temperature) + QStringLiteral(" ℃"),
         QStringLiteral("导体温度 %1 ℃").arg(Precise(result.temperature)));
    show(perVia_[3], WithPrefix(result.resistance, "Ω"),
         QStringLiteral("每孔电阻 %1 Ω（%2 ℃ 时）")
             .arg(Precise(result.resistance), Precise(result.temperature)));
    show(perVia_[4], Significant(result.thermalResistance) + QStringLiteral(" ℃/W"),
         QStringLiteral("沿孔壁的热阻 %1 ℃/W").arg(Precise(result.thermalResistance)));

    const QString exceeded = ViaExceededText(result);
    const QString caution =
        exceeded.isEmpty()
            ? QString()
            : QStringLiteral("\n超出 IPC-2221 的适用范围：%1。此值仅供参考。").arg(exceeded);
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        const ViaRow& row = result.rows.at(i);
        const std::array<QLineEdit*, 6>& cells = rows_.at(i);
        show(cells[0], Significant(row.currentPerVia) + QStringLiteral(" A"),
             QStringLiteral("每孔电流 %1 A").arg(Precise(row.currentPerVia)) + caution,
             !exceeded.isEmpty());
        show(cells[1], QString::number(row.vias, 'f', 0),
             QStringLiteral("%1 A 需要 %2 个过孔")
                     .arg(Precise(result.inputs.current), QString::number(row.vias, 'f', 0)) +
                 caution,
             !exceeded.isEmpty());
        show(cells[2], WithPrefix(row.sharedCurrent, "A"),
             QStringLiteral("每孔分流 %1 A").arg(Precise(row.sharedCurrent)));
        show(cells[3], WithPrefix(row.dropPerVia, "V"),
             QStringLiteral("每孔压降 %1 V").arg(Precise(row.dropPerVia)));
        show(cells[4], WithPrefix(row.lossPerVia, "W"),
             QStringLiteral("每孔功耗 %1 W").arg(Precise(row.lossPerVia)));
        show(cells[5], WithPrefix(row.totalLoss, "W"),
             QStringLiteral("全部过孔的总功耗 %1 W").arg(Precise(row.totalLoss)));
    }
}

void ViaWindow::copyResults() const {
    if (result_) {
        QApplication::clipboard()->setText(ViaResultTable(*result_, computedTexts_));
    }
}

} // namespace tracecurrent
