/*
 * Draws the path's report onto the pages it is handed, top down: heading, inputs and board, the
 * element table, the totals with the conclusion, the chart, then the models' text. Small helpers
 * turn a result into cells and rows, and the drawing function lays them out. The chart stands
 * above the models' text but is sized by what that text needs, so both closing texts are made
 * before the chart is drawn. The figures come from the result and the words from the texts it was
 * computed from, so the two must belong together.
 */
#include "PathReportPage.h"

#include "PathColumns.h"
#include "PathFigureTexts.h"
#include "PathLines.h"
#include "PathMessage.h"
#include "PathProfileChart.h"
#include "PathReport.h"
#include "report/ReportPages.h"
#include "results/BoardFactorTexts.h"
#include "results/FigureText.h"
#include "results/ModelNames.h"
#include "results/ResultField.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <algorithm>

namespace tracecurrent {
namespace {

// The chart's height in points, within what the page leaves for it above the models' text.
constexpr double kLeastChartHeight = 110;
constexpr double kMostChartHeight = 210;

ReportCell Figure(const QString& text, bool caution = false) {
    return {text, true, caution};
}

// The drop limit is held in volts and shown in millivolts, so 0.05 reads 50 mV; without a limit
// the cell says 不检查. Without a board each condition reads 未填 and the correction 无.
std::vector<std::pair<QString, ReportCell>> Inputs(const PathResult& result) {
    std::vector<std::pair<QString, ReportCell>> inputs{
        {PathInputName(PathInput::Current), {Precise(result.current) + QStringLiteral(" A")}},
        {PathInputName(PathInput::Ambient), {Precise(result.ambient) + QStringLiteral(" ℃")}},
        {PathInputName(PathInput::Rise), {Precise(result.allowedRise) + QStringLiteral(" ℃")}},
        {PathInputName(PathInput::DropLimit),
         {result.dropLimit ? Precise(*result.dropLimit * 1000) + QStringLiteral(" mV")
                           : QStringLiteral("不检查")}},
    };
    for (const BoardField field : kBoardFields) {
        const QString given = result.board ? BoardConditionText(field, *result.board) : QString();
        inputs.emplace_back(BoardFieldName(field),
                            ReportCell{given.isEmpty() ? QStringLiteral("未填") : given});
    }
    inputs.emplace_back(
        QStringLiteral("板况修正"),
        Figure(result.board ? BoardProductText(result.boardFactors) : QStringLiteral("无")));
    return inputs;
}

// One cell for the row number, counted from 1, then one for each path column, which keeps the row
// as long as the head DrawPathReport builds. The branches rest on the order of PathColumn: columns
// before Model show typed text, those after it figures that can be flagged.
ReportRow ElementRow(std::size_t row, const PathElementFigures& figures,
                     const PathElementTexts& element, const PathJudgement& judgement) {
    ReportRow cells{{QString::number(row + 1)}};
    for (int column = 0; column < kPathColumns; ++column) {
        const auto shown = PathColumn(column);
        if (shown < PathColumn::Model) {
            cells.push_back({PathCellText(element, shown)});
        } else if (shown == PathColumn::Model) {
            cells.push_back({PathModelName(element)});
        } else {
            cells.push_back(Figure(PathFigureText(figures, element, shown, judgement),
                                   PathFigureFlagged(figures, shown, judgement)));
        }
    }
    return cells;
}

} // namespace

void DrawPathReport(ReportPages& pages, const PathResult& result, const PathTexts& texts,
                    const PathReportOrigin& origin) {
    // The folder is left out: just the file's own name is printed.
    const QString file =
        origin.file.isEmpty() ? QStringLiteral("未保存") : QFileInfo(origin.file).fileName();
    pages.heading(QStringLiteral("电流路径报告"),
                  QStringLiteral("文件：%1　　生成：%2　　%3 %4")
                      .arg(file, origin.made.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                           QGuiApplication::applicationName(),
                           QGuiApplication::applicationVersion()));
    pages.setStale(origin.stale);
    if (origin.stale) {
        pages.notice(StaleHint(QStringLiteral("计算")));
    }

    pages.section(QStringLiteral("输入与板况"));
    pages.fields(Inputs(result), 4);

    pages.section(QStringLiteral("各元件（从电源到负载）"));
    QStringList head{QString::fromUtf8(PathTableColumnName(PathTableColumn::Row))};
    for (int column = 0; column < kPathColumns; ++column) {
        head << PathColumnName(PathColumn(column));
    }
    const PathJudgement judgement = JudgementOf(result);
    std::vector<ReportRow> rows;
    for (std::size_t i = 0; i < result.elements.size(); ++i) {
        // Elements and texts are matched by position; at() throws if the texts are fewer than the
        // results.
        rows.push_back(ElementRow(i, result.elements[i], texts.elements.at(i), judgement));
    }
    pages.table(head, rows);

    pages.section(QStringLiteral("整条路径"));
    std::vector<std::pair<QString, ReportCell>> totals;
    for (const PathTotalFigure& total : PathTotals(result, texts)) {
        // The asterisk marks a flagged total in the text itself, and the note added to the models'
        // text explains it.
        totals.emplace_back(
            total.name,
            Figure(total.text + (total.caution ? QStringLiteral(" *") : QString()), total.caution));
    }
    pages.fields(totals, 2);
    pages.paragraph(QStringLiteral("结论：") + PathConclusion(result, texts));

    const QString models =
        PathModelsText() + QStringLiteral("* 需注意：超出允许温升、模型的拟合范围"
                                          "或板况修正图，或导体温度超过板材的"
                                          "常见上限。");
    const QString sources = PathSourcesText();
    pages.section(QStringLiteral("温升沿路径"));
    PathProfileChart chart;
    chart.setProfile(result, ProfileLabels(result, texts));
    chart.setStaleNotice(origin.stale ? StaleHint(QStringLiteral("计算")) : QString());
    // What the page leaves above the models' text, within reason.
    const double below = pages.sectionHeight() + pages.paragraphHeight(models, true) +
                         pages.paragraphHeight(sources, true) + 8;
    // With 400 points left and 150 needed below, 250 is cut to 210; with 200 left, 50 is raised to
    // 110, and the texts no longer fit beneath the chart on that page.
    pages.chart(chart, std::clamp(pages.spaceLeft() - below, kLeastChartHeight, kMostChartHeight));

    pages.section(QStringLiteral("模型与来源"));
    pages.paragraph(models, true);
    pages.paragraph(sources, true);
}

} // namespace tracecurrent
