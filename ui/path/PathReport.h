#pragma once

#include "CurrentPath.h"

#include <QString>

#include <vector>

namespace tracecurrent {

// Each of these is given the result and the texts it was computed from, whose names name the
// elements.

// Whether the path holds its current within the allowed rise and drop, and if not, the first
// limit it breaks; an element that melts leads.
QString PathConclusion(const PathResult& result, const PathTexts& texts);

// The hottest element as the totals show it: "第 2 行 J1 缩颈（走线）27.39 ℃，距该行起点 1 mm".
QString HottestText(const PathResult& result, const PathTexts& texts);

// A figure of the whole path as the totals show it.
struct PathTotalFigure {
    QString name;         // "总电阻"
    QString text;         // as shown, without the caution mark
    QString hint;         // the figure in full, and why it is flagged
    bool caution = false; // beyond a limit
};

// 总电阻, 总压降, 总功耗, 路径允许电流 and 最热元件, in that order.
std::vector<PathTotalFigure> PathTotals(const PathResult& result, const PathTexts& texts);

// The rise along the path in words, for a screen reader of its chart.
QString ProfileSummary(const PathResult& result, const PathTexts& texts);

// What the chart of the rise along the path labels each element with: its name, or its kind.
std::vector<QString> ProfileLabels(const PathResult& result, const PathTexts& texts);

// How the path is computed, in a few sentences, as the window says under its figures.
QString PathModelsText();
// Where the models and constants come from, for a report.
QString PathSourcesText();

// The inputs, each element as typed with its figures, and the totals, as tab-separated text
// with plain numbers, for a spreadsheet.
QString PathReport(const PathResult& result, const PathTexts& texts);

} // namespace tracecurrent
