/*
 * Stores and finds the starting folders of file dialogs in the application's settings.
 */
#include "window/DialogFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace tracecurrent {

QString DialogFolder(const QString& key, QStandardPaths::StandardLocation usual) {
    QString last = QSettings().value(key).toString();
    // The empty text is ruled out first, because QDir takes an empty path as the current
    // directory, which would pass as existing.
    if (!last.isEmpty() && QDir(last).exists()) {
        return last;
    }
    const QString folder = QStandardPaths::writableLocation(usual);
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

void RememberDialogFolder(const QString& key, const QString& file) {
    QSettings().setValue(key, QFileInfo(file).absolutePath());
}

} // namespace tracecurrent
