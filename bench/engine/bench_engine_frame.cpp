// The frame of a busy scene at 1280 x 720: 200 rotated, half-transparent sprites from the
// card sheet, each running an action, and 40 labels.
//   BM_EngineFrame: the engine's own work (schedules, actions, transforms, the draw list);
//                   everything but the rasteriser.
//   BM_WholeFrame:  Director::step on the headless software renderer.
// Both count operator new calls per frame once warm; the engine part must make none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/base/Engine.h"

namespace {
// Relaxed order is enough here, because only the total matters and no other data is published
// through it.
std::atomic<long> g_allocations{0};
}

// Replaces the global operator new for the whole program, so allocations by the standard library
// and the benchmark library count too. The default array form forwards here as well. A size of 0
// becomes 1, since malloc(0) may return null, which would be mistaken for exhausted memory.
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Memory from the operator new above came from malloc, so both forms of delete must hand it to
// free.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace engine;

namespace {

void buildBusyScene() {
    Director* director = Director::getInstance();
    director->reset();
    director->setRenderBackend(createHeadlessBackend(1280, 720));
    director->setDesignResolutionSize(1280, 720, ResolutionPolicy::FIXED_HEIGHT);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("card.plist");
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(20, 80, 40, 255)));
    const char* frames[] = {"card_bg.png", "card_back.png", "king.png", "queen.png", "jack.png"};
    // A grid of 20 columns and 10 rows. The last sprite, i = 199, lands at x = 40 + 19 * 62 = 1218
    // and y = 60 + 9 * 66 = 654, so the centres all stay on screen.
    for (int i = 0; i < 200; ++i) {
        Sprite* sprite = Sprite::createWithSpriteFrameName(frames[i % 5]);
        sprite->setPosition(40 + (i % 20) * 62.f, 60 + (i / 20) * 66.f);
        sprite->setRotation(i * 7.f);
        sprite->setOpacity(128);
        sprite->setScale(0.5f);
        scene->addChild(sprite);
        sprite->runAction(RepeatForever::create(RotateBy::create(1 + i % 4, 360)));
    }
    for (int i = 0; i < 40; ++i) {
        Label* label =
            Label::createWithSystemFont("Player " + std::to_string(i) + " ₹ 1,25,000", "arial", 18);
        label->setPosition(80 + (i % 8) * 150.f, 30 + (i / 8) * 140.f);
        scene->addChild(label);
    }
    director->runWithScene(scene);
    for (int i = 0; i < 5; ++i)
        director->step(1.0f / 60);  // labels rendered, textures uploaded
}

// Runs the parts of a frame by hand, without the rasteriser. DoNotOptimize keeps the compiler from
// dropping the draw list as unused, and the pool is cleared every time so that autoreleased
// objects do not pile up across iterations.
void engineFrame() {
    Director* director = Director::getInstance();
    director->getScheduler()->update(1.0f / 60);
    director->getActionManager()->update(1.0f / 60);
    benchmark::DoNotOptimize(director->buildDrawList().vertices().data());
    AutoreleasePool::getInstance().clear();
}

void BM_EngineFrame(benchmark::State& state) {
    buildBusyScene();
    for (int i = 0; i < 10; ++i)
        engineFrame();
    // Read after the warm-up frames, so neither the scene's construction nor buffers growing to
    // their working size count against the loop.
    long before = g_allocations.load();
    long frames = 0;
    for (auto _ : state) {
        engineFrame();
        ++frames;
    }
    // Computed before the counters are filled and the draw list is built once more, because
    // allocations there belong to no measured frame.
    double perFrame = double(g_allocations.load() - before) / frames;
    state.counters["allocs_per_frame"] = perFrame;
    state.counters["vertices"] = double(Director::getInstance()->buildDrawList().vertices().size());
    if (perFrame != 0) state.SkipWithError("the engine allocated in a steady-state frame");
    Director::getInstance()->reset();
}

void BM_WholeFrame(benchmark::State& state) {
    buildBusyScene();
    long before = g_allocations.load();
    long frames = 0;
    for (auto _ : state) {
        Director::getInstance()->step(1.0f / 60);
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(g_allocations.load() - before) / frames;
    Director::getInstance()->reset();
}

}  // namespace

BENCHMARK(BM_EngineFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_WholeFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
