#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QWidget;

namespace tracecurrent {

// The figures a window shows, each in a read-only field, drawn fresh or stale together: an
// edit of any input greys every figure until the next computation shows new ones.
class ResultFigures {
public:
    // `computeButton` is named in the stale notice.
    explicit ResultFigures(QString computeButton) : computeButton_(std::move(computeButton)) {}

    // A field for a figure, selectable and copyable, found and read by screen readers under
    // `name`, with its text as the value; wide enough for `widest`, the longest text it shows.
    QLineEdit* add(QWidget* parent, const QString& name, const QString& widest);

    // A new figure: its text, the full figure and cautions in its tooltip, amber behind it
    // when `outOfRange`. Showing a figure makes every figure fresh.
    void show(QLineEdit* field, const QString& text, const QString& hint, bool outOfRange = false);

    // A text that comes with the figures, such as a recommendation: greyed and explained
    // with them, and read whole by screen readers under `name`, with the stale notice first
    // while it is stale.
    void addText(QLabel* label, const QString& name);
    void showText(QLabel* label, const QString& text);

    void markStale();
    bool stale() const { return stale_; }

    // Told the stale notice as the figures turn stale, and an empty one as new figures are
    // shown, so that a chart of them greys and clears with them.
    void followStale(std::function<void(const QString& staleNotice)> follower);

    // The figures copied as `table`, headed by a line that says they are stale when they are,
    // so that a paste elsewhere does not pass them for the inputs' figures.
    QString copyOf(const QString& table) const;

private:
    struct Shown {
        QString hint;
        bool outOfRange = false;
    };

    void paint(QLineEdit* field);
    void paint(QLabel* label) const;
    void paintAll();
    void tellFollowers() const;

    QString computeButton_;

    QHash<QLineEdit*, Shown> shown_;
    std::vector<QLabel*> texts_;
    std::vector<std::function<void(const QString&)>> followers_;
    bool stale_ = false;
};

} // namespace tracecurrent
