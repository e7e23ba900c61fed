#pragma once

class QWidget;

namespace tracecurrent {

// Keeps a window whole on its screen as it grows: a window that grows past the screen's
// bottom or right edge, as a fixed-size window does when it shows more, moves up or left as
// far as it must, its title bar kept on the screen. A window placed by the user stays where
// it is while it fits.
void KeepOnScreen(QWidget& window);

} // namespace tracecurrent
