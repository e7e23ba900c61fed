#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace tracecurrent {

// Ctrl+C anywhere in a window copies its results, except in a field with text selected,
// where it copies that text as usual. Watches the window and the fields it holds when made.
class CopyKeys : public QObject {
    Q_OBJECT

public:
    CopyKeys(QWidget& window, std::function<void()> copy);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> copy_;
};

} // namespace tracecurrent
