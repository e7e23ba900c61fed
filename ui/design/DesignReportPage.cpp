/*
 * Lays a finished calculation out through `pages` from top to bottom: heading, inputs, answer
 * grid, recommendation, conductor figures, curves and model notes. The helpers turn values into
 * cells, and DrawDesignReport() calls them in reading order. The figures come from the
 * DesignResult and are only formatted; the typed texts annotate the inputs, and the view says
 * which row is detailed and whether the figures are stale. The chart is sized late, because its
 * height depends on what is left after the notes that follow it.
 */
#include "DesignReportPage.h"

#include "DesignChart.h"
#include "ResultTexts.h"
#include "chart/LogChart.h"
#include "report/ReportPages.h"
#include "results/BoardFactorTexts.h"
#include "results/FigureText.h"
#include "results/ModelNames.h"
#include "results/ResultField.h"

#include <QGuiApplication>

#include <algorithm>
#include <string>

namespace tracecurrent {
namespace {

// The chart's height is held between these two bounds, in the units `pages` measures in, however
// much or little space the other sections leave.
constexpr double kLeastChartHeight = 150;
constexpr double kMostChartHeight = 260;

// `caution` both adds the star to the text and goes into the cell, so the visible mark and the
// cell's own flag cannot differ.
ReportCell Figure(const QString& text, bool caution = false) {
    return {caution ? text + QStringLiteral(" *") : text, true, caution};
}

// An input as read, with what was typed where it says more: "1.378 mil（1oz）".
ReportCell Input(double read, const QString& unit, const std::string& typed) {
    // Rounded to four significant digits through text and back, so that Precise() prints 1.378 for
    // 1.37795 instead of all its digits.
    const QString value =
        Precise(QString::number(read, 'g', 4).toDouble()) + QLatin1Char(' ') + unit;
    QString text = QString::fromStdString(typed).simplified();
    bool bare = false;
    // The flag turns true only when the whole text is a number. A bare "10" is already in the
    // field's own unit, so repeating it in brackets would add nothing.
    text.toDouble(&bare);
    // Spaces are ignored in the comparison: "10mil" equals "10 mil" and is not repeated, while
    // "1oz" differs from "1.378 mil" and is shown after it.
    const bool same =
        bare || text.isEmpty() ||
        QString(text).remove(QLatin1Char(' ')) == QString(value).remove(QLatin1Char(' '));
    return {same ? value : value + QStringLiteral("（%1）").arg(text)};
}

// The quantity solved for is named in the first entry but gets no value here, since its answer
// stands in the grid. Optional inputs left blank are still listed, as "未填".
std::vector<std::pair<QString, ReportCell>> Inputs(const DesignResult& result,
                                                   const DesignTexts& typed) {
    const DesignInputs& inputs = result.inputs;
    std::vector<std::pair<QString, ReportCell>> shown;
    shown.emplace_back(QStringLiteral("求解"), ReportCell{QuantityName(inputs.unknown)});
    if (inputs.unknown != Unknown::Current) {
        shown.emplace_back(QStringLiteral("电流"), Input(inputs.given.current, "A", typed.current));
    }
    shown.emplace_back(QStringLiteral("铜厚"),
                       Input(inputs.given.thicknessMils, "mil", typed.thickness));
    if (inputs.unknown != Unknown::Width) {
        shown.emplace_back(QStringLiteral("线宽"),
                           Input(inputs.given.widthMils, "mil", typed.width));
    }
    if (inputs.unknown != Unknown::Rise) {
        shown.emplace_back(QStringLiteral("温升"), Input(inputs.given.rise, "℃", typed.rise));
    }
    shown.emplace_back(QStringLiteral("长度"), inputs.lengthMils
                                                   ? Input(*inputs.lengthMils, "mil", typed.length)
                                                   : ReportCell{QStringLiteral("未填")});
    shown.emplace_back(QStringLiteral("环境温度"), Input(inputs.ambient, "℃", typed.ambient));
    for (const BoardField field : kBoardFields) {
        // Without any board conditions each field yields an empty text, and so reads the same as a
        // single condition left blank.
        const QString given = inputs.board ? BoardConditionText(field, *inputs.board) : QString();
        shown.emplace_back(BoardFieldName(field),
                           ReportCell{given.isEmpty() ? QStringLiteral("未填") : given});
    }
    return shown;
}

// A row of the grid, each cell flagged as the window flags it: beyond its model's fitted range,
// or resting on a board factor read beyond its chart (`extrapolated`).
ReportRow GridRow(const QString& name, TraceModel model, Unknown unknown,
                  const std::array<const DesignCell*, kTraceLayers.size()>& cells,
                  bool extrapolated = false) {
    ReportRow row{{name}};
    // `cells` is matched to kTraceLayers by position. Callers pass the outer cell first, then the
    // inner one, so that array has to keep this order.
    for (std::size_t layer = 0; layer < kTraceLayers.size(); ++layer) {
        const DesignCell& cell = *cells.at(layer);
        // `extrapolated` stars both layers at once; otherwise each layer is starred on its own,
        // when ExceededText() names at least one limit.
        row.push_back(
            Figure(AnswerText(unknown, cell),
                   extrapolated || !ExceededText(model, kTraceLayers.at(layer), cell).isEmpty()));
    }
    return row;
}

} // namespace

// Works from the stored result and its texts, not from the window's fields, so edits made since
// the computation show up only as `view.stale`.
void DrawDesignReport(ReportPages& pages, const DesignResult& result, const DesignTexts& typed,
                      const DesignReportView& view) {
    const Unknown unknown = result.inputs.unknown;
    pages.heading(QStringLiteral("走线计算报告"),
                  QStringLiteral("生成：%1　　%2 %3")
                      .arg(view.made.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                           QGuiApplication::applicationName(),
                           QGuiApplication::applicationVersion()));
    // Staleness is told in three places: to `pages` here, as a notice in words, and on the chart
    // further down.
    pages.setStale(view.stale);
    if (view.stale) {
        pages.notice(StaleHint(QStringLiteral("计算")));
    }
    pages.section(QStringLiteral("输入与板况"));
    pages.fields(Inputs(result, typed), 3);

    pages.section(QStringLiteral("结果：%1").arg(QuantityName(unknown)));
    QStringList head{QStringLiteral("模型")};
    for (const Layer layer : kTraceLayers) {
        head << LayerName(layer);
    }
    std::vector<ReportRow> grid;
    grid.reserve(kTraceModels.size() + 1);
    for (const TraceModel model : kTraceModels) {
        grid.push_back(
            GridRow(ModelName(model), model, unknown,
                    {&result.cell(model, Layer::Outer), &result.cell(model, Layer::Inner)}));
    }
    // A correction is taken to imply that `inputs.board` is set: the factor texts below
    // dereference it without a check.
    if (const auto& correction = result.boardCorrection) {
        const BoardFactors& factors = correction->factors;
        // The factors belong to the board, not to a layer, so one factor read beyond its chart
        // stars the outer and the inner answer alike.
        grid.push_back(GridRow(BoardCorrectedName(), TraceModel::Ipc2152, unknown,
                               {&correction->cell(Layer::Outer), &correction->cell(Layer::Inner)},
                               !factors.beyondChart().empty()));
        pages.table(head, grid);
        std::vector<std::pair<QString, ReportCell>> shownFactors;
        for (const BoardField field : kBoardFields) {
            const BoardFactor& factor = factors.of(field);
            // The entry's name stays empty because the factor's text carries its own label.
            shownFactors.emplace_back(
                QString(),
                Figure(BoardFactorText(field, *result.inputs.board, factor), factor.beyondChart));
        }
        shownFactors.emplace_back(QString(), Figure(BoardProductText(factors)));
        pages.fields(shownFactors, 4);
        pages.paragraph(BoardBaseText(), true);
    } else {
        pages.table(head, grid);
    }

    pages.section(QStringLiteral("推荐"));
    pages.paragraph(RecommendationText(result));

    const QString row = view.selected ? ModelName(*view.selected) : BoardCorrectedName();
    pages.section(QStringLiteral("%1 的导体参数").arg(row));
    std::vector<ReportRow> details;
    for (const Layer layer : kTraceLayers) {
        // No selection stands for the corrected row. If the result has no correction, `value_or`
        // falls back to IPC-2152's own cells instead of reading an empty optional.
        const DesignCell& cell =
            view.selected || !result.boardCorrection
                ? result.cell(view.selected.value_or(TraceModel::Ipc2152), layer)
                : result.boardCorrection->cell(layer);
        // Of these figures only the temperature can be starred, when it is above the board's
        // limit.
        details.push_back({{LayerName(layer)},
                           Figure(TemperatureText(cell), cell.figures.aboveBoardLimit),
                           Figure(ResistanceText(cell)),
                           Figure(DropText(cell)),
                           Figure(LossText(cell)),
                           Figure(DensityText(cell))});
    }
    pages.table({QStringLiteral("层"), QStringLiteral("导体温度"), QStringLiteral("电阻"),
                 QStringLiteral("压降"), QStringLiteral("功耗"), QStringLiteral("电流密度")},
                details);

    const QString notes =
        QStringLiteral("电阻按各自的导体温度（环境温度 + 温升）计算：ρ(20 ℃) = 0.017241 Ω·mm²/m，"
                       "α = 0.00393 /K。* 超出该模型的拟合范围，或导体温度超过板材的常见上限。");
    // Kept in a variable because the same text is first measured for the chart's height and then
    // drawn.
    const QString models = ModelsExplained();
    pages.section(QStringLiteral("电流-线宽曲线"));
    // A chart made for the report alone, so that drawing it leaves the one on screen as it is. It
    // is set up before the result is shown in it, in the same order as the window's.
    LogChart chart;
    SetUpDesignChart(chart);
    ShowDesignChart(chart, result, view.selected);
    chart.setStaleNotice(view.stale ? StaleHint(QStringLiteral("计算")) : QString());
    // Everything drawn after the chart has to be counted here: one section heading, the two
    // paragraphs and a margin of 8. A paragraph added below needs its height added to this sum.
    const double below = pages.sectionHeight() + pages.paragraphHeight(models, true) +
                         pages.paragraphHeight(notes, true) + 8;
    // With 500 left and 200 needed below, the chart would get 300 and is cut to 260; with 320 left
    // it would get 120 and is raised to 150.
    pages.chart(chart, std::clamp(pages.spaceLeft() - below, kLeastChartHeight, kMostChartHeight));

    pages.section(QStringLiteral("模型"));
    pages.paragraph(models, true);
    pages.paragraph(notes, true);
}

} // namespace tracecurrent
