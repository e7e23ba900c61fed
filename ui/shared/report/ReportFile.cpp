/*
 * Asks for a file name, draws a report into an A4 PDF there and remembers the folder for the next
 * suggestion. SaveReport drives the sequence: the asker gets the suggested path, WritePdfReport
 * does the writing, and a failure comes back as a sentence for the user. An empty optional means
 * there is nothing to report, which covers both a saved file and a cancelled dialog.
 */
#include "report/ReportFile.h"

#include "window/DialogFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStandardPaths>

namespace tracecurrent {
namespace {

const QString kFolderKey = QStringLiteral("report/folder");

constexpr double kMarginMillimetres = 15;

// The system's words as the end of a sentence: Windows ends its own with a full stop.
QString AsSentenceEnd(QString reason) {
    reason = reason.trimmed();
    // Strips repeated stops of either kind, so "Access is denied." ends as "Access is denied。"
    // rather than with two stops.
    while (reason.endsWith(QLatin1Char('.')) || reason.endsWith(QStringLiteral("。"))) {
        reason.chop(1);
    }
    return reason + QStringLiteral("。");
}

} // namespace

std::optional<QString> WritePdfReport(const QString& file, const QString& title,
                                      QPageLayout::Orientation orientation,
                                      const std::function<void(ReportPages&)>& draw) {
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // export leaves an existing report as it was.
    QSaveFile saved(file);
    if (!saved.open(QIODevice::WriteOnly)) {
        return saved.errorString();
    }
    {
        // The inner scope destroys `pages` and then `writer` before commit(), so whatever they
        // still write at their end gets into the file.
        QPdfWriter writer(&saved);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation,
                                         QMarginsF(kMarginMillimetres, kMarginMillimetres,
                                                   kMarginMillimetres, kMarginMillimetres),
                                         QPageLayout::Millimeter));
        writer.setTitle(title);
        writer.setCreator(QCoreApplication::applicationName() + QLatin1Char(' ') +
                          QCoreApplication::applicationVersion());
        ReportPages pages(writer);
        draw(pages);
    }
    // An error during earlier writes also surfaces here, since commit() then fails and discards
    // the temporary file.
    if (!saved.commit()) {
        return saved.errorString();
    }
    return std::nullopt;
}

QString AskPdfFileName(QWidget* parent, const QString& suggested) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("导出报告"), suggested,
                                        QStringLiteral("PDF 文件 (*.pdf)"));
}

QString SuggestedReportFile(const QString& name) {
    return QDir(DialogFolder(kFolderKey, QStandardPaths::DocumentsLocation))
        .filePath(name + QStringLiteral(".pdf"));
}

std::optional<QString> SaveReport(QWidget* parent, const ReportFileAsker& asker,
                                  const QString& name, const QString& title,
                                  QPageLayout::Orientation orientation,
                                  const std::function<void(ReportPages&)>& draw) {
    QString file = asker(parent, SuggestedReportFile(name));
    if (file.isEmpty()) {
        return std::nullopt;
    }
    // "a.PDF" is kept as it is, while "a.v2" becomes "a.v2.pdf".
    if (!file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        file += QStringLiteral(".pdf");
    }
    if (const auto reason = WritePdfReport(file, title, orientation, draw)) {
        // Both values go into one arg() call: chained calls would take a "%2" inside the file name
        // for the second placeholder.
        return QStringLiteral("无法把报告保存到“%1”：%2")
            .arg(QDir::toNativeSeparators(file), AsSentenceEnd(*reason));
    }
    // Reached only after a successful save, so a folder that could not be written to is not
    // remembered.
    RememberDialogFolder(kFolderKey, file);
    return std::nullopt;
}

} // namespace tracecurrent
