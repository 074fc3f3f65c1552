// zarnovi-widget-gallery: the widget gallery in a window to try the widgets by hand (drag
// the lists, type into the boxes, move the slider), or headless with a screenshot.
//   zarnovi-widget-gallery [--headless] [--exit-after SECONDS] [--screenshot FILE]
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "engine/base/Director.h"
#include "engine/render/RenderBackend.h"
#include "engine/services/Log.h"
#include "tests/screens/widgets/WidgetGallery.h"

int main(int argc, char** argv) {
    bool headless = !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
    double exitAfter = -1;
    std::string screenshot;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--headless") {
            headless = true;
        } else if (arg == "--exit-after" && i + 1 < argc) {
            exitAfter = std::atof(argv[++i]);
        } else if (arg == "--screenshot" && i + 1 < argc) {
            screenshot = argv[++i];
        } else {
            engine::log("zarnovi-widget-gallery: ignoring argument \"%s\"", arg.c_str());
        }
    }
    engine::Director* director = engine::Director::getInstance();
    std::unique_ptr<engine::RenderBackend> backend;
    if (!headless) backend = engine::createWindowBackend("Widget gallery", 1280, 720, true);
    if (!backend) {
        headless = true;
        backend = engine::createHeadlessBackend(1280, 720);
    }
    if (!backend) return 1;
    director->setRenderBackend(std::move(backend));
    director->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::FIXED_HEIGHT);
    director->runWithScene(createWidgetGallery());

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto last = start;
    const double seconds = exitAfter >= 0 ? exitAfter : (headless ? 1 : -1);
    for (long frame = 0; director->pumpEvents() && !director->isEnding(); ++frame) {
        const auto now = Clock::now();
        const float dt = headless ? 1.0f / 60 : std::chrono::duration<float>(now - last).count();
        last = now;
        director->step(dt);
        const double elapsed =
            headless ? frame / 60.0 : std::chrono::duration<double>(now - start).count();
        if (seconds >= 0 && elapsed >= seconds) break;
        if (!headless) std::this_thread::sleep_until(now + std::chrono::milliseconds(16));
    }
    int status = 0;
    if (!screenshot.empty() || headless) {
        const std::string path = screenshot.empty() ? "widget-gallery.png" : screenshot;
        status = director->saveFrame(path) ? 0 : 1;
        if (status == 0)
            engine::log("zarnovi-widget-gallery: screenshot written to %s", path.c_str());
    }
    director->reset();
    return status;
}
