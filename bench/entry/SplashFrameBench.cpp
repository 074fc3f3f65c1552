// How long the entry screens hold a frame: the splash loads one file a frame, then builds the
// login-mode screen (with its blurred backdrop). Each benchmark iteration is one whole start on
// the headless renderer with fresh caches; the counters are the longest frames in milliseconds.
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

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kStep = 1.0f / 60;

double stepMilliseconds(engine::Director* director) {
    const auto start = Clock::now();
    director->step(kStep);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_SplashToLoginModeFrames(benchmark::State& state) {
    const std::string folder =
        (std::filesystem::temp_directory_path() / "zarnovi-bench-splash").string() + "/";
    engine::FileUtils::getInstance().setWritablePath(folder);
    Game::installScreens();
    double loadingMax = 0, leavingMax = 0, settledMax = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        engine::FileUtils::getInstance().createDirectories(folder);
        engine::UserDefault::getInstance().setStorePath(folder + "UserDefault.sqlite");
        auto* director = engine::Director::getInstance();
        director->reset();
        director->setRenderBackend(engine::createHeadlessBackend(1280, 720));
        director->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::FIXED_HEIGHT);
        GameController* gc = GameController::getInstance();
        gc->currentScene = gc->previousScene = 0;
        state.ResumeTiming();

        gc->createScene(GameController::kSplash, 0);
        // Until the splash leaves: the loader's frames, and the frame that builds login mode.
        while (gc->currentScene == GameController::kSplash) {
            const double ms = stepMilliseconds(director);
            loadingMax = std::max(loadingMax, ms);
        }
        leavingMax = std::max(leavingMax, stepMilliseconds(director));
        for (int i = 0; i < 60; ++i)
            settledMax = std::max(settledMax, stepMilliseconds(director));
    }
    state.counters["splash_max_frame_ms"] = loadingMax;
    state.counters["login_first_frame_ms"] = leavingMax;
    state.counters["login_max_frame_ms"] = settledMax;
    engine::Director::getInstance()->reset();
    engine::UserDefault::getInstance().close();
}

BENCHMARK(BM_SplashToLoginModeFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
