/*
 * Ties a window's title and two remembered settings to an undo stack: the stack's clean state
 * decides whether the document counts as modified, and each change of it is written to the
 * settings at once.
 */
#include "document/DocumentState.h"

#include <QFileInfo>
#include <QSettings>
#include <QWidget>

namespace tracecurrent {

DocumentState::DocumentState(QWidget& window, QString title, Keys keys)
    : QObject(&window), window_(window), title_(std::move(title)), keys_(std::move(keys)) {
    connect(&steps_, &QUndoStack::cleanChanged, this, [this](bool clean) {
        QSettings().setValue(keys_.modified, !clean);
        window_.setWindowModified(!clean);
    });
    // The stack signals changes only, so the first title has to be set here.
    showTitle();
}

void DocumentState::restore() {
    QSettings settings;
    file_ = settings.value(keys_.file).toString();
    steps_.clear();
    // No step leads back to the file's content: it was left behind in an earlier run.
    if (settings.value(keys_.modified).toBool()) {
        steps_.resetClean();
    }
    showTitle();
}

void DocumentState::saved(const QString& file) {
    file_ = file;
    QSettings().setValue(keys_.file, file);
    steps_.setClean();
    showTitle();
}

void DocumentState::opened(const QString& file) {
    // Cleared before saved() marks the stack clean, so no undo leads back into the previous
    // document.
    steps_.clear();
    saved(file);
}

void DocumentState::showTitle() {
    // Qt shows "[*]" as an asterisk while the window is modified, and as nothing otherwise.
    window_.setWindowTitle(
        file_.isEmpty() ? title_ + QStringLiteral("[*]")
                        : QStringLiteral("%1 - %2[*]").arg(title_, QFileInfo(file_).fileName()));
    window_.setWindowModified(modified());
}

} // namespace tracecurrent
