#pragma once

#include <QColor>
#include <QString>

class QLineEdit;

namespace tracecurrent {

// How a field showing a computed figure tells what the figure is worth.
struct ResultLook {
    bool outOfRange = false; // beyond the range its model was fitted over, or another caution
    bool stale = false;      // an input has changed since it was computed
};

// The amber behind a figure to take with caution, and on a chart's point beyond its range.
QColor CautionColour();

// Amber behind a figure to take with caution; the colour of disabled text while it is stale.
void PaintResult(QLineEdit& field, ResultLook look);

// What a stale figure's tooltip begins with, naming the button that computes again.
QString StaleHint(const QString& computeButton);

// The tooltip of a figure: its own hint, after the stale notice while it is stale. Also given
// to screen readers as the field's description.
void SetResultHint(QLineEdit& field, const QString& hint, bool stale, const QString& computeButton);

} // namespace tracecurrent
