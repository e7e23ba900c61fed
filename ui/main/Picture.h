#pragma once

#include <QString>

class QLabel;

namespace tracecurrent {

// Shows a compiled-in JPEG at its natural size, using its @2x rendering on
// high-density screens so it stays sharp at the same logical size.
void ShowPicture(QLabel& label, const QString& resourceName);

} // namespace tracecurrent
