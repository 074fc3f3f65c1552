// How long the lobby holds a frame on the headless renderer: the frame that builds it (its
// layout, the off-screen render of background and header, the blur), and the settled lobby
// with its glows turning and the tournament aces swinging; between them the second above, with
// the opening animations and the off-screen pictures that follow the build. Pictures are loaded
// once before timing, as the splash does in the game. Counters are in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

#include "app/GameController.h"
#include "engine/base/Director.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"
#include "game/Game.h"
#include "lobby/MenuMain.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kStep = 1.0f / 60;
constexpr int kSettledFrames = 300;

double millisecondsOf(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_LobbyFrames(benchmark::State& state) {
    const std::string folder =
        (std::filesystem::temp_directory_path() / "zarnovi-bench-lobby").string() + "/";
    std::filesystem::remove_all(folder);
    engine::FileUtils::getInstance().setWritablePath(folder);
    engine::FileUtils::getInstance().createDirectories(folder);
    engine::UserDefault::getInstance().setStorePath(folder + "UserDefault.sqlite");
    Game::installScreens();
    auto* director = engine::Director::getInstance();
    director->reset();
    director->setRenderBackend(engine::createHeadlessBackend(1280, 720));
    director->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::FIXED_HEIGHT);
    auto* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("card.plist");
    frames->addSpriteFramesWithFile("spriteSheet.plist");
    GameController* gc = GameController::getInstance();
    gc->setStringForKey("connectAs", "Guest");
    gc->setStringForKey("GuestName", "Bench Player");
    gc->currentScene = gc->previousScene = GameController::kLoginMode;
    // The first lobby loads the pictures, as the splash would have.
    gc->createScene(GameController::kLobby, 0);
    director->step(kStep);

    std::vector<double> builds, settled;
    double openingMax = 0;
    for (auto _ : state) {
        const double build = millisecondsOf([&] {
            gc->createScene(GameController::kLobby, 0);
            director->step(kStep);
        });
        builds.push_back(build);
        // Past the opening animations, without the loading layer.
        for (int i = 0; i < 60; ++i)
            openingMax = std::max(openingMax, millisecondsOf([&] { director->step(kStep); }));
        MenuMain::MenuMainObject->hideLoadingLayer();
        for (int i = 0; i < kSettledFrames; ++i)
            settled.push_back(millisecondsOf([&] { director->step(kStep); }));
    }
    std::sort(builds.begin(), builds.end());
    std::sort(settled.begin(), settled.end());
    // The median too: on a shared machine one build in five is often held up by others.
    state.counters["build_frame_median_ms"] = builds[builds.size() / 2];
    state.counters["build_frame_max_ms"] = builds.back();
    state.counters["opening_frame_max_ms"] = openingMax;
    state.counters["settled_median_ms"] = settled[settled.size() / 2];
    state.counters["settled_max_ms"] = settled.back();
    director->reset();
    engine::UserDefault::getInstance().close();
}

BENCHMARK(BM_LobbyFrames)->Unit(benchmark::kMillisecond)->Iterations(7);

}  // namespace

BENCHMARK_MAIN();
