/*
 * Shows a message box and returns only once the user has closed it.
 */
#include "window/Message.h"

namespace tracecurrent {

void ShowModalMessage(QWidget* parent, const Message& message) {
    QMessageBox box(message.icon, message.title, message.text, QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace tracecurrent
