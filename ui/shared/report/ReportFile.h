#pragma once

#include "report/ReportPages.h"

#include <QPageLayout>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace tracecurrent {

// Writes the pages `draw` lays out to `file` as a PDF of A4 pages, titled `title`. The file is
// written whole or not at all: one already there is replaced only once the new one is
// complete. Why it could not be written, in the system's words; nothing when it was.
std::optional<QString> WritePdfReport(const QString& file, const QString& title,
                                      QPageLayout::Orientation orientation,
                                      const std::function<void(ReportPages&)>& draw);

// Asks where to save a report, offering `suggested`; an empty answer is a cancel. Tests
// answer without a dialog.
using ReportFileAsker = std::function<QString(QWidget* parent, const QString& suggested)>;

// The file dialog for a PDF.
QString AskPdfFileName(QWidget* parent, const QString& suggested);

// A report named `name` ("buck") in the folder a report was last saved to ("report/folder"
// in the settings), else the documents folder: "…/buck.pdf".
QString SuggestedReportFile(const QString& name);

// Asks for a file with `asker`, adds ".pdf" when it has no such end, writes the report there
// and remembers its folder; a failure is told in a sentence that names the file. Nothing when
// the user cancels or the report was written.
std::optional<QString> SaveReport(QWidget* parent, const ReportFileAsker& asker,
                                  const QString& name, const QString& title,
                                  QPageLayout::Orientation orientation,
                                  const std::function<void(ReportPages&)>& draw);

} // namespace tracecurrent
