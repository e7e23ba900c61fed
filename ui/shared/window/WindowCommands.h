#pragma once

#include <QString>

#include <functional>

class QBoxLayout;
class QPushButton;
class QWidget;

namespace tracecurrent {

// What every laid-out window does at the keyboard and on the screen: Esc closes it (its
// inputs stay for the next time it is opened), Ctrl+C copies its results, Enter clicks the
// focused button, it opens centred and it stays whole on the screen as it grows.
void SetUpWindowKeys(QWidget& window, std::function<void()> copy);

struct CommandButtons {
    QPushButton* compute;
    QPushButton* copy;
};

// The buttons that compute and copy, added to `layout` with `alignment`; `copied` says what
// the copy holds: "输入和结果".
CommandButtons AddCommandButtons(QBoxLayout& layout, const QString& copied,
                                 const std::function<void()>& compute,
                                 const std::function<void()>& copy, Qt::Alignment alignment = {});

} // namespace tracecurrent
