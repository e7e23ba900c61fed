#pragma once

#include <QStandardPaths>
#include <QString>

namespace tracecurrent {

// Where a file dialog starts: the folder remembered under `key` while it still exists, else the
// user's `usual` folder (pictures, documents) where there is one, else the home folder.
QString DialogFolder(const QString& key, QStandardPaths::StandardLocation usual);

// Remembers the folder of `file` under `key`, for the next dialog.
void RememberDialogFolder(const QString& key, const QString& file);

} // namespace tracecurrent
