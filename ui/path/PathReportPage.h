#pragma once

#include "CurrentPath.h"
#include "PathElement.h"

#include <QDateTime>
#include <QString>

namespace tracecurrent {

class ReportPages;

// What a report says of itself besides the result: the file the path is kept in (empty for
// one not saved), when the report was made, and whether the figures are stale.
struct PathReportOrigin {
    QString file;
    QDateTime made;
    bool stale = false;
};

// The path's report, from the result and the texts it was computed from, as the window shows
// them: the inputs and the board, each element as typed with its figures, flagged as the
// table flags them, the totals and the conclusion, the rise along the path and the models
// with their sources. One A4 page in landscape for a path of up to some fifteen elements;
// a longer one goes on over further pages.
void DrawPathReport(ReportPages& pages, const PathResult& result, const PathTexts& texts,
                    const PathReportOrigin& origin);

} // namespace tracecurrent
