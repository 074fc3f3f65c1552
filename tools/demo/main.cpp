// zarnovi-demo: the engine demo scene in a window, or headless with a screenshot.
//   zarnovi-demo [--headless] [--exit-after SECONDS] [--screenshots DIR]
// Headless runs advance in fixed 1/60 s steps (default 5 s) and write DIR/demo.png
// (default: the current folder) at the end; a window runs until closed or for SECONDS.
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "engine/base/Director.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Log.h"
#include "tools/demo/DemoScene.h"

int main(int argc, char** argv) {
    bool headless = !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
    double exitAfter = -1;
    std::string shots;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--headless") {
            headless = true;
        } else if (arg == "--exit-after" && i + 1 < argc) {
            exitAfter = std::atof(argv[++i]);
        } else if (arg == "--screenshots" && i + 1 < argc) {
            shots = argv[++i];
        } else {
            engine::log("zarnovi-demo: ignoring argument \"%s\"", arg.c_str());
        }
    }

    engine::Director* director = engine::Director::getInstance();
    std::unique_ptr<engine::RenderBackend> backend;
    if (!headless) backend = engine::createWindowBackend("Zarnovi engine demo", 1280, 720, true);
    if (!backend) {
        headless = true;
        backend = engine::createHeadlessBackend(1280, 720);
    }
    if (!backend) return 1;
    director->setRenderBackend(std::move(backend));
    director->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::FIXED_HEIGHT);
    director->runWithScene(demo::DemoScene::create());

    if (headless) {
        const double seconds = exitAfter >= 0 ? exitAfter : 5;
        for (long frame = 0; frame < std::lround(seconds * 60); ++frame)
            director->step(1.0f / 60);
    } else {
        using Clock = std::chrono::steady_clock;
        auto start = Clock::now(), last = start;
        while (director->pumpEvents() && !director->isEnding()) {
            auto now = Clock::now();
            director->step(std::chrono::duration<float>(now - last).count());
            last = now;
            if (exitAfter >= 0 && std::chrono::duration<double>(now - start).count() >= exitAfter)
                break;
            auto next = now + std::chrono::duration<double>(director->getAnimationInterval());
            std::this_thread::sleep_until(next);
        }
    }

    int status = 0;
    if (headless || !shots.empty()) {
        std::string dir = shots.empty() ? "." : shots;
        engine::FileUtils::getInstance().createDirectories(dir);
        std::string path = dir + "/demo.png";
        if (director->saveFrame(path)) {
            engine::log("zarnovi-demo: screenshot written to %s", path.c_str());
        } else {
            status = 1;
        }
    }
    director->reset();
    return status;
}
