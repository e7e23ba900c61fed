#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QMenu;

namespace tracecurrent {

// The files opened or saved last, the latest first, at most `limit` of them, remembered under
// a settings key ("path/recentFiles") as they change.
class RecentFiles {
public:
    explicit RecentFiles(QString key, int limit = 8) : key_(std::move(key)), limit_(limit) {}

    QStringList files() const;
    // To the front, once only.
    void add(const QString& file);
    void remove(const QString& file);

    // The files as the entries of `menu`, numbered for the keyboard, each opened by `open`;
    // one disabled entry when there are none.
    void fill(QMenu& menu, const std::function<void(const QString& file)>& open) const;

private:
    QString key_;
    int limit_;
};

} // namespace tracecurrent
