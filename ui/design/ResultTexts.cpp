#include "ResultTexts.h"

#include "SizeText.h"
#include "results/BoardFactorTexts.h"
#include "results/ConductorHeatText.h"
#include "results/FigureText.h"
#include "results/LimitText.h"
#include "results/TableText.h"

#include <QStringList>

namespace tracecurrent {
namespace {

QString WithPrefixOrDash(const std::optional<double>& value, const char* unit) {
    return value ? WithPrefix(*value, unit) : QStringLiteral("—");
}

// The headings of one layer's columns, or of the answer alone.
QStringList AnswerHeadings(Unknown unknown, std::optional<Layer> layer = std::nullopt) {
    const QString name = (layer ? LayerName(*layer) : QString()) + QuantityName(unknown);
    switch (unknown) {
    case Unknown::Current:
        return {name + QStringLiteral(" (A)")};
    case Unknown::Rise:
        return {name + QStringLiteral(" (℃)")};
    case Unknown::Width:
        break;
    }
    return {name + QStringLiteral(" (mil)"), name + QStringLiteral(" (mm)")};
}

QStringList AnswerColumns(Unknown unknown, const DesignCell& cell) {
    const double answer = AnswerOf(unknown, cell.point);
    if (unknown == Unknown::Width) {
        return {Significant(answer),
                Significant(static_cast<double>(answer / MilsPer(SizeUnit::Millimetre)))};
    }
    return {Significant(answer)};
}

// How another model's answer compares with the recommended one: "IPC-2221 需宽 1.8 倍".
QString ComparisonText(Unknown unknown, Layer layer, const ModelComparison& other) {
    QString text;
    switch (unknown) {
    case Unknown::Current:
        text = QStringLiteral("%1 允许电流为 %2 倍");
        break;
    case Unknown::Rise:
        text = QStringLiteral("%1 温升为 %2 倍");
        break;
    case Unknown::Width:
        text = QStringLiteral("%1 需宽 %2 倍");
        break;
    }
    text = text.arg(ModelName(other.model), Significant(other.ratio));
    text += other.inRange ? QStringLiteral("（在范围内）") : QStringLiteral("（超出范围）");
    // A wider trace, a smaller current or a hotter trace: the more conservative answer.
    const bool moreConservative = unknown == Unknown::Current ? other.ratio < 1 : other.ratio > 1;
    if (other.model == TraceModel::Ipc2221 && layer == Layer::Inner && moreConservative) {
        text += QStringLiteral("，因其内层按外层电流减半，IPC-2152 的实测表明这过于保守");
    }
    return text;
}

const QString kWhyIpc2152 = QStringLiteral("现行标准，由实测数据拟合");

// The name of the row a recommendation comes from.
QString RecommendedName(const Recommendation& chosen) {
    return chosen.boardCorrected ? BoardCorrectedName() : ModelName(chosen.model);
}

// Whether the answer on one layer lies in IPC-2152's fitted range and its board factors in their
// charts, how far the other models lie from it, and whether it melts the trace: "在拟合范围内。
// 其他模型：…". With `namesFactors`, also the board factors beyond their charts, with their
// conditions and charts; without, the text that holds this one names them.
QString ReasonText(const DesignResult& result, Layer layer, bool namesFactors = true) {
    const Recommendation chosen = RecommendationFor(result, layer);
    const DesignCell& cell = RecommendedCell(result, layer);
    QString text = chosen.exceeded.empty() ? QStringLiteral("在拟合范围内")
                                           : QStringLiteral("超出拟合范围（%1），为外推")
                                                 .arg(ExceededText(chosen.model, layer, cell));
    if (namesFactors && !chosen.factorsBeyondChart.empty()) {
        text += (chosen.exceeded.empty() ? QStringLiteral("，但") : QStringLiteral("；")) +
                QStringLiteral("修正系数为外推：") +
                FactorsBeyondText(*result.inputs.board, chosen.factorsBeyondChart) +
                QStringLiteral("，仅供参考。");
    } else {
        text += chosen.exceeded.empty() ? QStringLiteral("。") : QStringLiteral("，仅供参考。");
    }
    QStringList others;
    for (const ModelComparison& other : chosen.others) {
        others << ComparisonText(result.inputs.unknown, layer, other);
    }
    if (!others.isEmpty()) {
        text +=
            QStringLiteral("其他模型：") + others.join(QStringLiteral("；")) + QStringLiteral("。");
    }
    if (cell.figures.melted) {
        text += MeltedText();
    }
    return text;
}

// The board's factors as rows of their own, after the conditions among the inputs: each
// factor, its chart's range and whether its condition lies beyond it; then their product.
QStringList BoardFactorTable(const BoardConditions& conditions, const BoardFactors& factors) {
    const auto row = [](const QStringList& cells) { return cells.join(QLatin1Char('\t')); };
    QStringList lines{row({QStringLiteral("板况修正"), QStringLiteral("系数"),
                           QStringLiteral("图表范围"), QStringLiteral("说明")})};
    for (const BoardField field :
         {BoardField::Thickness, BoardField::PlaneDistance, BoardField::Conductivity}) {
        const BoardFactor& factor = factors.of(field);
        QString remark;
        if (BoardConditionText(field, conditions).isEmpty()) {
            remark = QStringLiteral("未填，按基准板");
        } else if (factor.beyondChart) {
            remark = QStringLiteral("超出图表范围，为外推");
        }
        lines << row(
            {BoardFieldName(field), Significant(factor.value), ChartedRangeText(field), remark});
    }
    lines << row({QStringLiteral("合计 M"), Significant(factors.product())});
    return lines;
}

} // namespace

QString AnswerText(Unknown unknown, const DesignCell& cell) {
    const QStringList columns = AnswerColumns(unknown, cell);
    switch (unknown) {
    case Unknown::Current:
        return columns[0] + QStringLiteral(" A");
    case Unknown::Rise:
        return columns[0] + QStringLiteral(" ℃");
    case Unknown::Width:
        break;
    }
    return QStringLiteral("%1 mil / %2 mm").arg(columns[0], columns[1]);
}

QString PreciseAnswerText(Unknown unknown, const DesignCell& cell) {
    const QString answer = Precise(AnswerOf(unknown, cell.point));
    switch (unknown) {
    case Unknown::Current:
        return QStringLiteral("电流 %1 A").arg(answer);
    case Unknown::Rise:
        return QStringLiteral("温升 %1 ℃").arg(answer);
    case Unknown::Width:
        break;
    }
    return QStringLiteral("线宽 %1 mil").arg(answer);
}

QString ExceededText(TraceModel model, Layer layer, const DesignCell& cell) {
    const FittedRange range = FittedRangeOf(model, layer);
    QStringList limits;
    for (const RangeLimit limit : cell.exceeded) {
        limits << LimitText(limit, range);
    }
    return limits.join(QStringLiteral("；"));
}

QString TemperatureText(const DesignCell& cell) {
    if (cell.figures.melted) {
        return MeltedCellText();
    }
    return Significant(cell.figures.temperature) + QStringLiteral(" ℃");
}

QString TemperatureHint(const DesignCell& cell) {
    return cell.figures.melted ? MeltedText() : BoardLimitText();
}

QString ResistanceText(const DesignCell& cell) {
    return WithPrefixOrDash(cell.figures.resistance, "Ω");
}

QString DropText(const DesignCell& cell) {
    return WithPrefixOrDash(cell.figures.drop, "V");
}

QString LossText(const DesignCell& cell) {
    return WithPrefixOrDash(cell.figures.loss, "W");
}

QString DensityText(const DesignCell& cell) {
    return Significant(cell.figures.density) + QStringLiteral(" A/mm²");
}

QString FitSpanText(TraceModel model, Layer layer, const DesignCell& cell) {
    if (model != TraceModel::Ipc2152 || layer != Layer::Inner) {
        return {};
    }
    const auto span = InnerFitSpanOf(cell.point.thicknessMils);
    if (!span) {
        return {};
    }
    if (span->lowerOunces == span->upperOunces) {
        return QStringLiteral("按 %1 oz 的拟合").arg(span->lowerOunces);
    }
    return QStringLiteral("由 %1 oz 与 %2 oz 的拟合按铜厚（对数）插值")
        .arg(span->lowerOunces)
        .arg(span->upperOunces);
}

QString RecommendationText(const DesignResult& result) {
    const Unknown unknown = result.inputs.unknown;
    QStringList answers;
    QStringList reasons;
    for (const Layer layer : kTraceLayers) {
        answers << QStringLiteral("%1：%2").arg(
            LayerName(layer), AnswerText(unknown, RecommendedCell(result, layer)));
        // Short enough for a layer's line to stay one line: the factors beyond their charts
        // are named once, after the answers; their tooltips and the copy give their charts.
        reasons << LayerName(layer) + QStringLiteral("：") + ReasonText(result, layer, false);
    }
    const QString model =
        result.boardCorrection ? BoardCorrectedName() : ModelName(TraceModel::Ipc2152);
    // The factors are the board's, the same on both layers: named once, after the answers.
    const Recommendation outer = RecommendationFor(result, Layer::Outer);
    const QString beyond =
        outer.factorsBeyondChart.empty()
            ? QString()
            : QStringLiteral("%1修正为外推。").arg(FactorNames(outer.factorsBeyondChart));
    return QStringLiteral("%1，均按 %2（%3）。%4\n%5")
        .arg(answers.join(QStringLiteral("，")), model, kWhyIpc2152, beyond,
             reasons.join(QLatin1Char('\n')));
}

QString ModelsExplained() {
    return QStringLiteral(
        "推荐始终按 IPC-2152：超出其拟合范围时标出并注明为外推，而不换用其他模型，"
        "以免电流稍增时推荐的线宽反而变窄。\n"
        "主窗口公式：I = k·ΔT^0.44·(W·T)^0.75，是 IPC-2221 图表的一种读法，面积的指数偏大，"
        "三者中通常最不保守（线宽最窄、电流最大）。\n"
        "IPC-2221：同一图表公开的拟合（指数 "
        "0.725），图表来自早年的测量，内层按外层电流的一半估算。\n"
        "IPC-2152：现行标准，由新近的实测数据拟合，板上走线附近没有铜平面，是最保守的情形；"
        "内层走线埋在介质中，热量经上下两侧的板材散出，而外层走线多出的只是散热很差的空气一侧，"
        "所以同样电流下内层走线可能比外层更凉、所需线宽更窄。");
}

QString ResultTable(const DesignResult& result, const DesignTexts& typed) {
    const DesignInputs& inputs = result.inputs;
    const Unknown unknown = inputs.unknown;
    const auto row = [](const QStringList& cells) { return cells.join(QLatin1Char('\t')); };
    QStringList lines{
        row({QStringLiteral("走线计算"), QStringLiteral("求") + QuantityName(unknown)}),
        InputTableHead()};
    const auto addInput = [&](const QString& heading, double value, const std::string& text) {
        lines << InputTableRow(heading, value, QString::fromStdString(text));
    };
    if (unknown != Unknown::Current) {
        addInput(QStringLiteral("电流 (A)"), inputs.given.current, typed.current);
    }
    addInput(QStringLiteral("铜厚 (mil)"), inputs.given.thicknessMils, typed.thickness);
    if (unknown != Unknown::Width) {
        addInput(QStringLiteral("线宽 (mil)"), inputs.given.widthMils, typed.width);
    }
    if (unknown != Unknown::Rise) {
        addInput(QStringLiteral("温升 (℃)"), inputs.given.rise, typed.rise);
    }
    if (inputs.lengthMils) {
        addInput(QStringLiteral("长度 (mil)"), *inputs.lengthMils, typed.length);
    }
    addInput(QStringLiteral("环境温度 (℃)"), inputs.ambient, typed.ambient);
    if (inputs.board) {
        const BoardConditions& board = *inputs.board;
        const auto addCondition = [&](BoardField field, const QString& unit,
                                      const std::optional<double>& value, const std::string& text) {
            if (value) {
                addInput(BoardFieldName(field) + unit, *value, text);
            }
        };
        addCondition(BoardField::Thickness, QStringLiteral(" (mil)"), board.thicknessMils,
                     typed.board.thickness);
        addCondition(BoardField::PlaneDistance, QStringLiteral(" (mil)"), board.planeDistanceMils,
                     typed.board.planeDistance);
        addCondition(BoardField::Conductivity, QStringLiteral(" (W/(m·K))"), board.conductivity,
                     typed.board.conductivity);
    }

    lines << QString();
    QStringList headings{QStringLiteral("模型")};
    for (const Layer layer : kTraceLayers) {
        headings << AnswerHeadings(unknown, layer);
    }
    lines << row(headings);
    QStringList notes;
    const auto addGridRow = [&](const QString& name, TraceModel model, const auto& cellOf) {
        QStringList cells{name};
        for (const Layer layer : kTraceLayers) {
            const DesignCell& cell = cellOf(layer);
            cells << AnswerColumns(unknown, cell);
            if (!cell.exceeded.empty()) {
                notes << row({QStringLiteral("超出拟合范围"),
                              QStringLiteral("%1 %2：%3")
                                  .arg(name, LayerName(layer), ExceededText(model, layer, cell))});
            }
            if (cell.figures.aboveBoardLimit) {
                notes << row(
                    {cell.figures.melted ? MeltedCellText() : QStringLiteral("导体温度过高"),
                     QStringLiteral("%1 %2：%3")
                         .arg(name, LayerName(layer), TemperatureHint(cell))});
            }
        }
        lines << row(cells);
    };
    for (const TraceModel model : kTraceModels) {
        addGridRow(ModelName(model), model,
                   [&](Layer layer) -> const DesignCell& { return result.cell(model, layer); });
    }
    if (const auto& correction = result.boardCorrection) {
        addGridRow(BoardCorrectedName(), TraceModel::Ipc2152,
                   [&](Layer layer) -> const DesignCell& { return correction->cell(layer); });
    }

    lines << QString()
          << row({QStringLiteral("导体参数"), QStringLiteral("层"), QStringLiteral("导体温度 (℃)"),
                  QStringLiteral("电阻 (Ω)"), QStringLiteral("压降 (V)"),
                  QStringLiteral("功耗 (W)"), QStringLiteral("电流密度 (A/mm²)")});
    const auto optional = [](const std::optional<double>& value) {
        return value ? Significant(*value) : QString();
    };
    const auto addFigures = [&](const QString& name, Layer layer, const DesignCell& cell) {
        const ConductorFigures& figures = cell.figures;
        const QString temperature =
            figures.melted ? MeltedCellText() : Significant(figures.temperature);
        lines << row({name, LayerName(layer), temperature, optional(figures.resistance),
                      optional(figures.drop), optional(figures.loss),
                      Significant(figures.density)});
    };
    for (const TraceModel model : kTraceModels) {
        for (const Layer layer : kTraceLayers) {
            addFigures(ModelName(model), layer, result.cell(model, layer));
        }
    }
    if (const auto& correction = result.boardCorrection) {
        for (const Layer layer : kTraceLayers) {
            addFigures(BoardCorrectedName(), layer, correction->cell(layer));
        }
        lines << QString() << BoardFactorTable(*inputs.board, correction->factors);
    }
    if (!notes.isEmpty()) {
        lines << QString() << notes;
    }

    lines << QString()
          << row({QStringLiteral("推荐"), QStringLiteral("模型"), AnswerHeadings(unknown).first(),
                  QStringLiteral("理由")});
    for (const Layer layer : kTraceLayers) {
        const Recommendation chosen = RecommendationFor(result, layer);
        lines << row({LayerName(layer), RecommendedName(chosen),
                      AnswerColumns(unknown, RecommendedCell(result, layer)).first(),
                      kWhyIpc2152 + QStringLiteral("；") + ReasonText(result, layer)});
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace tracecurrent
