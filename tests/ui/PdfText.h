#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>

namespace tracecurrent {

// The text pdftotext (poppler-utils) reads from a PDF, laid out as on its pages, each page
// ended by a form feed. A PDF it cannot read stops the run.
inline QString PdfText(const QString& pdf) {
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!reader.waitForFinished(20000) || reader.exitCode() != 0) {
        qFatal("pdftotext (poppler-utils) could not read %s: %s", qPrintable(pdf),
               reader.readAllStandardError().constData());
    }
    return QString::fromUtf8(reader.readAllStandardOutput());
}

// Wrapped and laid out on a page, a text keeps its characters, not its blanks.
inline QString WithoutBlanks(QString text) {
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

} // namespace tracecurrent
