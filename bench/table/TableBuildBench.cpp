// The frame that opens the table: building the scene (thirteen overlays, the node tree and the
// blurred backdrop of the loading layer) and drawing it once, on the headless renderer at
// 1280 x 720. The counter is the longest such frame in milliseconds; it must stay under 33.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/GameController.h"
#include "bench/support/HeadlessBench.h"
#include "engine/base/Director.h"
#include "engine/render/TextureCache.h"
#include "game/Game.h"
#include "screens/entry/MenuSplash.h"
#include "table/GamePlay.h"

namespace {

using bench::kStep;

void BM_TableBuildFrame(benchmark::State& state) {
    bench::freshDataFolder("zarnovi-bench-table");
    Game::installScreens();
    engine::Director* director = bench::headlessDirector();
    // The splash has loaded the sheets and its pictures by the time anyone sits at a table.
    for (const auto* list : {&MenuSplash::imageList, &MenuSplash::nextScreenPictures})
        for (const std::string& picture : *list)
            engine::TextureCache::getInstance()->addImage(picture);
    bench::loadSpriteSheets();
    GameController* gc = GameController::getInstance();
    gc->playMode = "normalPlay";
    gc->createScene(GameController::kLobby, 0);
    director->step(kStep);

    double worst = 0;
    double first = -1;  // with every label's font and text still to render
    for (auto _ : state) {
        const auto start = bench::Clock::now();
        gc->createScene(GameController::kTable, 0);
        director->step(kStep);
        const double ms = bench::millisecondsSince(start);
        worst = std::max(worst, ms);
        if (first < 0) first = ms;
        state.PauseTiming();
        if (GamePlay::gamePlayObject == nullptr) state.SkipWithError("the table was not built");
        gc->createScene(GameController::kLobby, 0);
        director->step(kStep);
        state.ResumeTiming();
    }
    state.counters["table_build_max_frame_ms"] = worst;
    state.counters["table_build_first_frame_ms"] = first;
    bench::finish();
}

BENCHMARK(BM_TableBuildFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
