#pragma once

#include <string>

namespace engine {
class Scene;
}

// Writes a screenshot each time a new screen is shown and again one second later, as
// "NNN-screenS.png" and "NNN-screenS-1s.png" (NNN counts screens, S is the screen number).
class ScreenWatcher {
  public:
    explicit ScreenWatcher(std::string folder) : folder(std::move(folder)) {}

    // After each frame: `now` is the runner's clock in seconds.
    void afterFrame(double now);

  private:
    void save(const std::string& name);

    std::string folder;
    const engine::Scene* shown = nullptr;
    int count = 0;
    int screenNumber = 0;
    double laterShotAt = -1;
};
