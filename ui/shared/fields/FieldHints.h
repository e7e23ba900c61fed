#pragma once

#include "SizeText.h"

#include <QString>

class QLineEdit;

namespace tracecurrent {

// Tooltips that restate a typed size in the units designers also think in: "1.44 mil ≈
// 0.0366 mm ≈ 1.05 oz" and "1oz = 1.378 mil ≈ 0.035 mm" for the copper, "10 mil ≈ 0.254 mm"
// for the width; for a text that is no size, why and what the field takes.
QString ThicknessHint(const QString& text);
QString WidthHint(const QString& text);

// What a typed size is read as, after the text as typed: "100 → 100 mil ≈ 2.54 mm"; for a
// text that is no size, why, naming the `field`, and what it takes.
QString ReadAsHint(const QString& field, const QString& text, Dimension dimension);

// Keeps the field's tooltip restating what is typed, by `hint`, as the main window's do.
void KeepSizeHint(QLineEdit& field, QString (*hint)(const QString&));

} // namespace tracecurrent
