#include <gtest/gtest.h>

#include "engine/base/Engine.h"
#include "engine/services/MainThreadQueue.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {
struct SchedulerTest : ::testing::Test {
    harness::Harness h;
    Scene* scene = nullptr;
    void SetUp() override {
        scene = Scene::create();
        h.run(scene);
    }
};
}  // namespace

TEST_F(SchedulerTest, IntervalsRepeatsAndDelaysRunExactlyOnTime) {
    struct Case {
        float interval;
        unsigned repeat;
        float delay;
        double runFor;
        int expectedRuns;
    };
    const Case cases[] = {
        {0, Scheduler::REPEAT_FOREVER, 0, 1.0, 60},     // every frame
        {0.5f, Scheduler::REPEAT_FOREVER, 0, 2.0, 4},   // at 0.5, 1, 1.5, 2
        {0.5f, 2, 0, 5.0, 3},                           // repeat 2 = three runs
        {1, Scheduler::REPEAT_FOREVER, 0.25f, 2.0, 2},  // at 0.25 and 1.25
        {0, 0, 4, 3.99, 0},                             // once at 4 s: not yet
        {0, 0, 4, 4.0, 1},                              // once at 4 s: exactly then
    };
    for (const Case& c : cases) {
        int runs = 0;
        scene->schedule([&](float) { ++runs; }, c.interval, c.repeat, c.delay, "k");
        h.advance(c.runFor);
        EXPECT_EQ(runs, c.expectedRuns)
            << "interval " << c.interval << " delay " << c.delay << " for " << c.runFor;
        scene->unschedule("k");
    }
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleThemselvesAndOthers) {
    int a = 0, b = 0, c = 0;
    scene->schedule(
        [&](float) {
            if (++a == 2) scene->unschedule("a");
        },
        "a");
    scene->schedule(
        [&](float) {
            ++b;
            scene->unschedule("c");
            if (!scene->isScheduled("late"))
                scene->schedule([&](float) { ++c; }, "late");  // starts next frame
        },
        "b");
    scene->schedule([&](float) { ++c; }, "c");
    h.advance(5.0 / 60);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 5);
    EXPECT_EQ(c, 4);  // "c" never ran; "late" ran from frame 2
    EXPECT_FALSE(scene->isScheduled("a"));
}

TEST_F(SchedulerTest, ScheduleOnceWithTheSameKeyReplacesTheTimer) {
    int runs = 0;
    scene->scheduleOnce([&](float) { ++runs; }, 1, "once");
    h.advance(0.5);
    scene->scheduleOnce([&](float) { runs += 10; }, 1, "once");
    h.advance(0.75);
    EXPECT_EQ(runs, 0);
    h.advance(0.25);
    EXPECT_EQ(runs, 10);
}

TEST_F(SchedulerTest, UpdateCallsTheVirtualEveryFrame) {
    struct Counter : Node {
        int frames = 0;
        float total = 0;
        void update(float dt) override {
            ++frames;
            total += dt;
        }
    };
    auto* counter = autoreleased(new Counter());
    scene->addChild(counter);
    counter->scheduleUpdate();
    h.advance(0.5);
    EXPECT_EQ(counter->frames, 30);
    EXPECT_NEAR(counter->total, 0.5, 1e-4);
    counter->unscheduleUpdate();
    h.advance(0.5);
    EXPECT_EQ(counter->frames, 30);
}

// Work scheduled while a frame is under way, from input or from what the main-thread queue
// hands over during the scheduler's update, starts a frame later; a plain schedule from the
// queue still runs in that frame.
TEST_F(SchedulerTest, ScheduleFromNextFrameLeavesTheCurrentFrameAlone) {
    int plain = 0, later = 0, fromInput = 0;
    scene->scheduleFromNextFrame([&](float) { ++fromInput; }, "input");
    MainThreadQueue::instance().post([&] {
        scene->schedule([&](float) { ++plain; }, "plain");
        scene->scheduleFromNextFrame([&](float) { ++later; }, "later");
    });
    h.step();  // drains the queue before the scheduler's update runs its timers
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(fromInput, 0);
    h.step();
    EXPECT_EQ(plain, 2);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(fromInput, 1);
}
