#include "PathMessage.h"

#include "ConductorFigures.h"
#include "PathTableModel.h"
#include "TraceDesign.h"
#include "fields/BoardInputs.h"
#include "fields/QuantityHelp.h"
#include "results/FigureText.h"
#include "window/FailureMessage.h"
#include "window/InputProblemText.h"

namespace tracecurrent {

namespace {

QString InputText(const PathFailure& failure, const PathTexts& texts) {
    const PathInput input = *failure.input;
    const QString name = PathInputName(input);
    if (input == PathInput::Rise && failure.problem == InputProblem::TooHot) {
        const auto ambient = ReadDesignField(DesignField::Ambient, texts.ambient);
        const double below = kCopperMeltingPoint - std::get<double>(ambient);
        return QStringLiteral("允许温升“%1”过高：环境温度加允许温升达到了铜的熔点 %2 ℃，铜在此前"
                              "就已熔化。请输入低于 %3 ℃ 的允许温升。")
            .arg(Quoted(QString::fromStdString(texts.rise)))
            .arg(kCopperMeltingPoint)
            .arg(Precise(below));
    }
    if (failure.problem != InputProblem::Unreadable) {
        return InputProblemText(failure.problem, name, input == PathInput::DropLimit);
    }
    const QString what = WhatWasNotUnderstood(name, failure.conversion) + QLatin1Char('\n');
    switch (input) {
    case PathInput::Current:
        return what + CurrentHelp();
    case PathInput::Ambient:
        return what + AmbientHelp();
    case PathInput::Rise:
        return what + RiseHelp();
    case PathInput::DropLimit:
        break;
    }
    return what + QStringLiteral("压降上限可写 50mV、0.05V，不带单位时按 mV；不填则不检查压降。");
}

QString ElementText(const PathFailure& failure, const PathTexts& texts) {
    const std::size_t row = *failure.element;
    if (!failure.field) {
        return QStringLiteral(
                   "第 %1 行的电阻、压降或功耗超出了可计算的数值范围，请检查该行的输入。")
            .arg(row + 1);
    }
    const PathField field = *failure.field;
    const QString typed = QString::fromStdString(TextOf(texts.elements.at(row), field));
    QString place = QStringLiteral("第 %1 行的%2").arg(row + 1).arg(PathFieldName(field));
    if (!typed.isEmpty()) {
        place += QStringLiteral("“%1”").arg(Quoted(typed));
    }
    if (failure.problem != InputProblem::Unreadable) {
        return InputProblemText(failure.problem, place);
    }
    if (field == PathField::Count) {
        return WhatWasNotUnderstood(place, failure.conversion);
    }
    return ConversionExplanation(place, PathFieldDimension(field), failure.conversion);
}

} // namespace

QString PathInputName(PathInput input) {
    switch (input) {
    case PathInput::Current:
        return QStringLiteral("电流");
    case PathInput::Ambient:
        return QStringLiteral("环境温度");
    case PathInput::Rise:
        return QStringLiteral("允许温升");
    case PathInput::DropLimit:
        break;
    }
    return QStringLiteral("压降上限");
}

// What follows a paste's refusal: that the table is as it was, and the form of the lines.
QString NothingPastedText() {
    return QStringLiteral("没有粘贴任何内容。\n每行一个元件，例如：\n"
                          "走线→外层→100mil→1oz→50mm\n过孔→0.3mm→25um→1.6mm→4（→为制表符）");
}

QString PathLineErrorText(const PathLineError& error) {
    const QString typed = QString::fromStdString(error.cell);
    const QString cell = Quoted(typed);
    QString what;
    switch (error.problem) {
    case PathLineProblem::UnknownKind:
        what = QStringLiteral("类型“%1”无法识别，应为“走线”或“过孔”").arg(cell);
        break;
    case PathLineProblem::UnknownLayer:
        what = QStringLiteral("层“%1”无法识别，应为“外层”或“内层”").arg(cell);
        break;
    case PathLineProblem::WrongCellCount:
        what = QStringLiteral("有 %1 格，应为 5 格（类型和 4 个值，以制表符分隔）")
                   .arg(error.cellCount);
        break;
    case PathLineProblem::NotTabSeparated:
        what = QStringLiteral("各格应以制表符分隔，这一行用的是%1")
                   .arg(typed.contains(QLatin1Char(',')) || typed.contains(QStringLiteral("，"))
                            ? QStringLiteral("逗号")
                            : QStringLiteral("空格"));
        break;
    }
    return QStringLiteral("第 %1 行无法读取：%2。").arg(error.line).arg(what) + NothingPastedText();
}

QString PathNothingPastedText(std::size_t headLine) {
    if (headLine == 0) {
        return QStringLiteral("剪贴板是空的，或只有空行：") + NothingPastedText();
    }
    return QStringLiteral("剪贴板中只有第 %1 行，它被当作表头（首格以“类型”、“元件”、“种类”或"
                          "“类别”开头）：")
               .arg(headLine) +
           NothingPastedText();
}

Message PathFailureMessage(const PathFailure& failure, const PathTexts& texts) {
    if (failure.board) {
        return BoardFailureMessage(*failure.board, texts.board);
    }
    QString text;
    if (failure.runaway) {
        text = QStringLiteral("在 %1 A 下第 %2 行的发热随温度增长得比板散热还快，没有稳定温度：铜会"
                              "一直升温直到熔断。请减小电流或加宽该行。")
                   .arg(QString::fromStdString(texts.current).trimmed())
                   .arg(*failure.element + 1);
    } else if (failure.emptyPath) {
        text = QStringLiteral("电流路径中还没有元件：请先添加走线或过孔。");
    } else if (failure.input) {
        text = InputText(failure, texts);
    } else if (failure.element) {
        text = ElementText(failure, texts);
    } else {
        text = QStringLiteral("路径的总电阻、总压降或总功耗超出了可计算的数值范围，请检查输入。");
    }
    return {QStringLiteral("无法计算"), text, QMessageBox::Warning};
}

} // namespace tracecurrent
