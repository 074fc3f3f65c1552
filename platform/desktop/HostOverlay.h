#pragma once

#include <string>

// What the desktop host draws over the game: system-style toasts and the rewarded video's
// countdown. The runner supplies one drawn with the engine; without one they are only logged.
class HostOverlay {
  public:
    virtual ~HostOverlay() = default;
    virtual void showToast(const std::string& text) = 0;
    // `text` replaces the countdown shown; an empty text removes it.
    virtual void showCountdown(const std::string& text) = 0;
};
