#pragma once

#include <functional>

namespace engine {
class Scene;
}

// Runs one scene on its own, as the engine's show-case programs do: in a window until it is
// closed (or for --exit-after seconds), or headless in fixed 1/60 s steps; then, headless or
// when asked, writes a screenshot.
//   PROGRAM [--headless] [--exit-after SECONDS] [--screenshots DIR]
// With no display it runs headless. Returns the process status.
struct StandaloneScene {
    const char* program;  // for log lines
    const char* windowTitle;
    const char* shotName;    // written as DIR/shotName (DIR defaults to the current folder)
    double headlessSeconds;  // how long a headless run lasts without --exit-after
};

int runStandaloneScene(int argc, char** argv, const StandaloneScene& what,
                       const std::function<engine::Scene*()>& makeScene);
