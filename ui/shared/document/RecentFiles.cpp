/*
 * Keeps a list of file names in the settings and turns it into menu entries. Nothing is cached:
 * each call reads the stored list anew, so several objects with the same key agree.
 */
#include "document/RecentFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace tracecurrent {

QStringList RecentFiles::files() const {
    return QSettings().value(key_).toStringList();
}

void RecentFiles::add(const QString& file) {
    QStringList kept = files();
    // Removed first, so a file already listed moves to the front instead of appearing twice.
    kept.removeAll(file);
    kept.prepend(file);
    QSettings().setValue(key_, kept.mid(0, limit_));
}

void RecentFiles::remove(const QString& file) {
    QStringList kept = files();
    kept.removeAll(file);
    QSettings().setValue(key_, kept);
}

void RecentFiles::fill(QMenu& menu, const std::function<void(const QString&)>& open) const {
    menu.clear();
    const QStringList listed = files();
    if (listed.isEmpty()) {
        menu.addAction(QStringLiteral("（无）"))->setEnabled(false);
        return;
    }
    // An ampersand in a name is doubled because a menu takes a single one as the mark of the
    // access key.
    for (qsizetype i = 0; i < listed.size(); ++i) {
        const QString& file = listed.at(i);
        const QFileInfo info(file);
        // "&1 buck.tcpath  D:\nets": the name first, the folder after it to tell two apart.
        QAction* entry =
            menu.addAction(QStringLiteral("&%1 %2  %3")
                               .arg(i + 1)
                               .arg(info.fileName().replace(QLatin1Char('&'), QStringLiteral("&&")),
                                    QDir::toNativeSeparators(info.path())
                                        .replace(QLatin1Char('&'), QStringLiteral("&&"))));
        entry->setToolTip(QDir::toNativeSeparators(file));
        // Captured by value, since the list and the reference into it are gone when the entry is
        // chosen.
        QObject::connect(entry, &QAction::triggered, &menu, [open, file] { open(file); });
    }
}

} // namespace tracecurrent
