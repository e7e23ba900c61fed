#pragma once

#include <memory>

namespace tracecurrent {

// Creates the window on first use and keeps it; every call shows the one window there
// is, modeless and without an owner, and brings it to the front.
template <typename Window> Window& ShowSingleWindow(std::unique_ptr<Window>& window) {
    if (!window) {
        window = std::make_unique<Window>();
    }
    window->show();
    window->raise();
    window->activateWindow();
    return *window;
}

} // namespace tracecurrent
