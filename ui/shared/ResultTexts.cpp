#include "ResultTexts.h"

#include "NumberText.h"
#include "SignificantText.h"
#include "SizeText.h"

#include <QStringList>

namespace tracecurrent {
namespace {

QString Significant(double value) {
    return QString::fromStdString(FormatSignificant(value));
}

QString Precise(double value) {
    return QString::fromStdString(FormatNumber(value));
}

QString WithPrefix(const std::optional<double>& value, const char* unit) {
    return value ? QString::fromStdString(FormatWithPrefix(*value, unit)) : QStringLiteral("—");
}

double AnswerOf(Unknown unknown, const TracePoint& point) {
    switch (unknown) {
    case Unknown::Current:
        return point.current;
    case Unknown::Rise:
        return point.rise;
    case Unknown::Width:
        break;
    }
    return point.widthMils;
}

QString LimitText(RangeLimit limit, const FittedRange& range) {
    switch (limit) {
    case RangeLimit::CurrentAbove:
        return QStringLiteral("电流超过 %1 A").arg(range.maxCurrent);
    case RangeLimit::RiseBelow:
        return QStringLiteral("温升低于 %1 ℃").arg(range.minRise);
    case RangeLimit::RiseAbove:
        return QStringLiteral("温升超过 %1 ℃").arg(range.maxRise);
    case RangeLimit::WidthAbove:
        return QStringLiteral("线宽超过 %1 mil").arg(range.maxWidthMils);
    case RangeLimit::CopperBelow:
        return QStringLiteral("铜厚小于 1/2 oz");
    case RangeLimit::CopperAbove:
        break;
    }
    return QStringLiteral("铜厚大于 3 oz");
}

// The headings of one layer's columns.
QStringList AnswerHeadings(Unknown unknown, Layer layer) {
    const QString name = LayerName(layer) + QuantityName(unknown);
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

} // namespace

QString ModelName(TraceModel model) {
    switch (model) {
    case TraceModel::MainWindowFormula:
        return QStringLiteral("主窗口公式");
    case TraceModel::Ipc2221:
        return QStringLiteral("IPC-2221");
    case TraceModel::Ipc2152:
        break;
    }
    return QStringLiteral("IPC-2152");
}

QString LayerName(Layer layer) {
    return layer == Layer::Outer ? QStringLiteral("外层") : QStringLiteral("内层");
}

QString QuantityName(Unknown unknown) {
    switch (unknown) {
    case Unknown::Current:
        return QStringLiteral("电流");
    case Unknown::Rise:
        return QStringLiteral("温升");
    case Unknown::Width:
        break;
    }
    return QStringLiteral("线宽");
}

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
    return Significant(cell.figures.temperature) + QStringLiteral(" ℃");
}

QString ResistanceText(const DesignCell& cell) {
    return WithPrefix(cell.figures.resistance, "Ω");
}

QString DropText(const DesignCell& cell) {
    return WithPrefix(cell.figures.drop, "V");
}

QString LossText(const DesignCell& cell) {
    return WithPrefix(cell.figures.loss, "W");
}

QString DensityText(const DesignCell& cell) {
    return Significant(cell.figures.density) + QStringLiteral(" A/mm²");
}

QString ResultTable(const DesignResult& result) {
    const DesignInputs& inputs = result.inputs;
    const Unknown unknown = inputs.unknown;
    QStringList lines{QStringLiteral("走线计算\t求") + QuantityName(unknown)};
    const auto addInput = [&lines](const QString& heading, double value) {
        lines << heading + QLatin1Char('\t') + Precise(value);
    };
    if (unknown != Unknown::Current) {
        addInput(QStringLiteral("电流 (A)"), inputs.given.current);
    }
    addInput(QStringLiteral("铜厚 (mil)"), inputs.given.thicknessMils);
    if (unknown != Unknown::Width) {
        addInput(QStringLiteral("线宽 (mil)"), inputs.given.widthMils);
    }
    if (unknown != Unknown::Rise) {
        addInput(QStringLiteral("温升 (℃)"), inputs.given.rise);
    }
    if (inputs.lengthMils) {
        addInput(QStringLiteral("长度 (mil)"), *inputs.lengthMils);
    }
    addInput(QStringLiteral("环境温度 (℃)"), inputs.ambient);

    lines << QString();
    QStringList headings{QStringLiteral("模型")};
    for (const Layer layer : kTraceLayers) {
        headings << AnswerHeadings(unknown, layer);
    }
    lines << headings.join(QLatin1Char('\t'));
    QStringList notes;
    for (const TraceModel model : kTraceModels) {
        QStringList row{ModelName(model)};
        for (const Layer layer : kTraceLayers) {
            const DesignCell& cell = result.cell(model, layer);
            row << AnswerColumns(unknown, cell);
            if (!cell.exceeded.empty()) {
                notes << QStringLiteral("超出拟合范围\t%1 %2：%3")
                             .arg(ModelName(model), LayerName(layer),
                                  ExceededText(model, layer, cell));
            }
        }
        lines << row.join(QLatin1Char('\t'));
    }
    if (!notes.isEmpty()) {
        lines << QString() << notes;
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace tracecurrent
