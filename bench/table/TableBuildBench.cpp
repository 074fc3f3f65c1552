// The frame that opens the table: building the scene (thirteen overlays, the node tree and the
// blurred backdrop of the loading layer) and drawing it once, on the headless renderer at
// 1280 x 720. The counter is the longest such frame in milliseconds; it must stay under 33.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "app/GameController.h"
#include "engine/base/Director.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"
#include "game/Game.h"
#include "screens/entry/MenuSplash.h"
#include "table/GamePlay.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kStep = 1.0f / 60;

void BM_TableBuildFrame(benchmark::State& state) {
    const std::string folder =
        (std::filesystem::temp_directory_path() / "zarnovi-bench-table").string() + "/";
    std::filesystem::remove_all(folder);
    engine::FileUtils::getInstance().createDirectories(folder);
    engine::FileUtils::getInstance().setWritablePath(folder);
    engine::UserDefault::getInstance().setStorePath(folder + "UserDefault.sqlite");
    Game::installScreens();
    auto* director = engine::Director::getInstance();
    director->reset();
    director->setRenderBackend(engine::createHeadlessBackend(1280, 720));
    director->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::FIXED_HEIGHT);
    // The splash has loaded the sheets and its pictures by the time anyone sits at a table.
    for (const auto* list : {&MenuSplash::imageList, &MenuSplash::nextScreenPictures})
        for (const std::string& picture : *list)
            engine::TextureCache::getInstance()->addImage(picture);
    auto* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("card.plist");
    frames->addSpriteFramesWithFile("spriteSheet.plist");
    GameController* gc = GameController::getInstance();
    gc->playMode = "normalPlay";
    gc->createScene(GameController::kLobby, 0);
    director->step(kStep);

    double worst = 0;
    double first = -1;  // with every label's font and text still to render
    for (auto _ : state) {
        const auto start = Clock::now();
        gc->createScene(GameController::kTable, 0);
        director->step(kStep);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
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
    director->reset();
    engine::UserDefault::getInstance().close();
}

BENCHMARK(BM_TableBuildFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
