#pragma once

#include "TraceDesign.h"

#include <QDateTime>

#include <optional>

namespace tracecurrent {

class ReportPages;

// What the window shows besides the result: the row whose conductor figures and chart marks
// are shown (nothing for IPC-2152 corrected for the board), when the report was made, and
// whether the figures are stale.
struct DesignReportView {
    std::optional<TraceModel> selected;
    QDateTime made;
    bool stale = false;
};

// The trace design window's report on one A4 page, from the result and the texts it was
// computed from: the inputs and the board, the grid of every model on both layers flagged as
// the window flags it, the board's factors, the recommendation, the conductor figures of the
// row shown, the chart and what the models assume.
void DrawDesignReport(ReportPages& pages, const DesignResult& result, const DesignTexts& typed,
                      const DesignReportView& view);

} // namespace tracecurrent
