#pragma once

class QWidget;

namespace tracecurrent {

// Centres a window on its screen the first time it is shown, so that a wide window opens
// whole on the screen wherever the window system would have put it; after that it stays
// where the user puts it.
void CentreOnFirstShow(QWidget& window);

} // namespace tracecurrent
