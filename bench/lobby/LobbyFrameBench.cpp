// How long the lobby holds a frame on the headless renderer: the frame that builds it (its
// layout, the off-screen render of background and header, the blur), and the settled lobby
// with its glows turning and the tournament aces swinging; between them the second above, with
// the opening animations and the off-screen pictures that follow the build. Pictures are loaded
// once before timing, as the splash does in the game. Counters are in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "app/GameController.h"
#include "bench/support/HeadlessBench.h"
#include "engine/base/Director.h"
#include "game/Game.h"
#include "lobby/MenuMain.h"

namespace {

using bench::kStep;
constexpr int kSettledFrames = 300;

double millisecondsOf(const std::function<void()>& work) {
    const auto start = bench::Clock::now();
    work();
    return bench::millisecondsSince(start);
}

void BM_LobbyFrames(benchmark::State& state) {
    bench::freshDataFolder("zarnovi-bench-lobby");
    Game::installScreens();
    engine::Director* director = bench::headlessDirector();
    bench::loadSpriteSheets();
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
    bench::finish();
}

BENCHMARK(BM_LobbyFrames)->Unit(benchmark::kMillisecond)->Iterations(7);

}  // namespace

BENCHMARK_MAIN();
