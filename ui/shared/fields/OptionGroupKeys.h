#pragma once

#include <QList>
#include <QObject>

class QRadioButton;

namespace tracecurrent {

// Makes a group of options behave at the keyboard as option groups do on Windows: Tab enters
// the group on its checked option (on the first while none is checked), and the arrow keys
// choose as they move, also from an option that is not checked. Qt alone enters a group on
// whichever option the focus chain reaches first, and its arrows only move the focus ring
// there. The focus order of the options is left as it is.
class OptionGroupKeys : public QObject {
    Q_OBJECT

public:
    // The options must share a parent (they are exclusive through it); the object lives as
    // long as that parent.
    explicit OptionGroupKeys(const QList<QRadioButton*>& options);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keepTabStopOnChoice();

    QList<QRadioButton*> options_;
    bool moving_ = false;
};

} // namespace tracecurrent
