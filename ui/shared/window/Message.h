#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

namespace tracecurrent {

// What a modal message box says. Kept apart from the box so the window can be driven
// without blocking (tests swap the presenter).
struct Message {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

using MessagePresenter = std::function<void(QWidget* parent, const Message& message)>;

// An application-modal box with the message and a single OK button.
void ShowModalMessage(QWidget* parent, const Message& message);

} // namespace tracecurrent
