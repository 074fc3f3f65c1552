#pragma once

// The game's screens on the headless renderer, as the benchmarks run them: one frame a step
// of 1/60 s at 1280 x 720, the writable folder and the settings store fresh for each run.

#include <chrono>
#include <string>

namespace engine {
class Director;
}

namespace bench {

using Clock = std::chrono::steady_clock;
constexpr float kStep = 1.0f / 60;

inline double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// An empty folder `name` under the system's temporary folder, made the writable path and the
// settings store's home; the path ends with a slash.
std::string freshDataFolder(const std::string& name);

// The director reset onto the headless renderer with the game's design resolution.
engine::Director* headlessDirector();

// The card and sprite sheets, which the splash has loaded before any later screen.
void loadSpriteSheets();

// Resets the director and closes the settings store.
void finish();

}  // namespace bench
