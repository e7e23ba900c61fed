#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>

class QWidget;

namespace tracecurrent {

// What a window knows of the document it shows: the file it is kept in, if any, and the steps
// taken since it was opened or saved, on an undo stack whose clean state is the file's. The
// window's title names the file, with "*" while the document differs from it. Both are
// remembered under settings keys as they change, so that a document left unsaved when the
// program closed comes back unsaved, though its steps are gone.
class DocumentState : public QObject {
    Q_OBJECT

public:
    struct Keys {
        QString file;     // "path/file"
        QString modified; // "path/modified"
    };

    // `title` is the window's own: "电流路径", then "电流路径 - buck.tcpath".
    DocumentState(QWidget& window, QString title, Keys keys);

    QUndoStack& steps() { return steps_; }
    QString file() const { return file_; }
    bool modified() const { return !steps_.isClean(); }

    // As the window was left: the file remembered, and unsaved when it was left so.
    void restore();
    // Now the same as `file`, just opened or saved; an empty name for a new document. A
    // save keeps the steps, so that what was saved can be undone; an open forgets them.
    void saved(const QString& file);
    void opened(const QString& file);

private:
    void showTitle();

    QWidget& window_;
    QString title_;
    Keys keys_;
    QString file_;
    QUndoStack steps_;
};

} // namespace tracecurrent
