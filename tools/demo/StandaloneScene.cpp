/*
 * Takes a scene from command line to exit status through the shared Director. Arguments and
 * environment choose a window or headless backend, the Director receives it and then the scene,
 * and one of two loops steps it: by measured time in a window, by a fixed count of frames when
 * headless. A frame may be saved before the Director is reset.
 */
#include "tools/demo/StandaloneScene.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "engine/base/Director.h"
#include "engine/base/Scene.h"
#include "engine/render/RenderBackend.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Log.h"

namespace {

// A negative exitAfter means no time limit, and 0 stops after the first step. The sleep is aimed
// at the frame's start plus the interval, so time spent in step() counts towards it: with a 1/60 s
// interval, a 6 ms step leaves about 10.7 ms.
void runInWindow(engine::Director* director, double exitAfter) {
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now(), last = start;
    while (director->pumpEvents() && !director->isEnding()) {
        auto now = Clock::now();
        director->step(std::chrono::duration<float>(now - last).count());
        last = now;
        if (exitAfter >= 0 && std::chrono::duration<double>(now - start).count() >= exitAfter)
            break;
        std::this_thread::sleep_until(
            now + std::chrono::duration<double>(director->getAnimationInterval()));
    }
}

}  // namespace

int runStandaloneScene(int argc, char** argv, const StandaloneScene& what,
                       const std::function<engine::Scene*()>& makeScene) {
    bool headless = !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
    double exitAfter = -1;
    std::string shots;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--headless") {
            headless = true;
        } else if (arg == "--exit-after" && i + 1 < argc) {
            // As the last argument, a flag that needs a value fails the i + 1 test and is logged
            // as ignored.
            exitAfter = std::atof(argv[++i]);
        } else if (arg == "--screenshots" && i + 1 < argc) {
            shots = argv[++i];
        } else {
            engine::log("%s: ignoring argument \"%s\"", what.program, arg.c_str());
        }
    }

    engine::Director* director = engine::Director::getInstance();
    std::unique_ptr<engine::RenderBackend> backend;
    if (!headless) backend = engine::createWindowBackend(what.windowTitle, 1280, 720, true);
    if (!backend) {
        // A window backend that could not be made also lands here, and both the loop and the
        // screenshot below depend on this flag.
        headless = true;
        backend = engine::createHeadlessBackend(1280, 720);
    }
    if (!backend) return 1;
    director->setRenderBackend(std::move(backend));
    director->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::FIXED_HEIGHT);
    director->runWithScene(makeScene());

    if (headless) {
        // Five seconds give 300 steps, however fast the machine is.
        const double seconds = exitAfter >= 0 ? exitAfter : what.headlessSeconds;
        for (long frame = 0; frame < std::lround(seconds * 60); ++frame)
            director->step(1.0f / 60);
    } else {
        runInWindow(director, exitAfter);
    }

    int status = 0;
    if (headless || !shots.empty()) {
        const std::string dir = shots.empty() ? "." : shots;
        engine::FileUtils::getInstance().createDirectories(dir);
        const std::string path = dir + "/" + what.shotName;
        if (director->saveFrame(path)) {
            engine::log("%s: screenshot written to %s", what.program, path.c_str());
        } else {
            status = 1;
        }
    }
    director->reset();
    return status;
}
