#pragma once

#include <QLabel>

namespace tracecurrent {

// One line under a window's commands that says, without a message box, what the window did
// on its own: remembered inputs it could not use, inputs it took from the main window. Hidden
// while there is nothing to say; a screen reader reads it under the name "提示".
class NoteLine : public QLabel {
    Q_OBJECT

public:
    NoteLine();

    void say(const QString& note);
    void hush() { say(QString()); }
};

// That a remembered field held a text that could not be used, and what the field shows
// instead: "上次的环境温度“-300”无法使用，已恢复为默认值“25”。"
QString ResetNote(const QString& field, const QString& stored, const QString& shown);

} // namespace tracecurrent
