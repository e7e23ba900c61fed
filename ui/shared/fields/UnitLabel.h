#pragma once

#include <QLabel>

class QLineEdit;

namespace tracecurrent {

// The unit shown after an input field: what a bare number typed there means, and the unit of
// the answer while the field is the one solved for (disabled). While the field's text ends in
// a unit of its own the label steps aside, keeping its place, so that "0.3mm" never stands
// beside "mil".
class UnitLabel : public QLabel {
public:
    UnitLabel(const QString& unit, QLineEdit& field);

protected:
    // A window may set a field's text with its signals blocked, together with enabling it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();

    QLineEdit& field_;
};

} // namespace tracecurrent
