/*
 * Checks how the director maps the frame to the design size and when its requests take effect.
 * Replacing and ending a scene are only noted at the call and carried out by the next step, so the
 * tests look both before and after one. Pausing holds back the scene's scheduled callbacks but not
 * work posted to the main thread.
 */
#include <gtest/gtest.h>

#include "engine/base/Engine.h"
#include "engine/services/MainThreadQueue.h"
#include "tests/harness/Harness.h"

using namespace engine;

TEST(Director, ResolutionPoliciesGiveTheVisibleSize) {
    struct Case {
        Size frame;
        ResolutionPolicy policy;
        Size visible;
        Vec2 origin;
    };
    // For a 1280 x 720 design, 2400 x 1080 at fixed height scales by 1.5, so 1600 units are
    // visible. SHOW_ALL takes the smaller of the scales 2 and 1.5 and leaves bars of 320 pixels.
    // NO_BORDER on 1280 x 960 takes the larger, 4/3, so 960 units of width remain and (1280 - 960)
    // / 2 = 160 is cut off at each side.
    const Case cases[] = {
        {{2400, 1080}, ResolutionPolicy::FIXED_HEIGHT, {1600, 720}, {0, 0}},
        {{1280, 800}, ResolutionPolicy::FIXED_WIDTH, {1280, 800}, {0, 0}},
        {{1280, 720}, ResolutionPolicy::FIXED_HEIGHT, {1280, 720}, {0, 0}},
        {{2560, 1080}, ResolutionPolicy::SHOW_ALL, {1280, 720}, {0, 0}},
        {{1280, 960}, ResolutionPolicy::NO_BORDER, {960, 720}, {160, 0}},
    };
    for (const Case& c : cases) {
        harness::Harness h({c.frame, {1280, 720}, c.policy});
        Director* d = Director::getInstance();
        EXPECT_NEAR(d->getVisibleSize().width, c.visible.width, 1e-3);
        EXPECT_NEAR(d->getVisibleSize().height, c.visible.height, 1e-3);
        EXPECT_NEAR(d->getVisibleOrigin().x, c.origin.x, 1e-3);
        EXPECT_NEAR(d->getVisibleOrigin().y, c.origin.y, 1e-3);
        if (c.policy == ResolutionPolicy::SHOW_ALL) continue;  // bars at the sides
        // The lower-left visible corner is the frame's bottom-left pixel.
        Vec2 ui = d->convertToUI(d->getVisibleOrigin());
        EXPECT_NEAR(ui.x, 0, 1e-2);
        // UI coordinates run downwards in frame pixels, so the bottom edge is the full frame
        // height.
        EXPECT_NEAR(ui.y, c.frame.height, 1e-2);
    }
}

TEST(Director, ReplacedSceneLeavesAndIsDestroyed) {
    harness::Harness h;
    Scene* first = Scene::create();
    bool destroyed = false;
    // Reports the destruction of the scene through its child. The flag pointer has no initial
    // value and must be set before the node can die.
    struct Watch : Node {
        bool* flag;
        ~Watch() override { *flag = true; }
    };
    auto* watch = autoreleased(new Watch());
    watch->flag = &destroyed;
    first->addChild(watch);
    h.run(first);
    Scene* second = Scene::create();
    Director::getInstance()->replaceScene(second);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), first);  // switches on the next frame
    h.step();
    EXPECT_EQ(Director::getInstance()->getRunningScene(), second);
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(second->isRunning());
}

// The paused half second must not be made up later: after resume one step gives exactly one tick.
TEST(Director, PauseStopsTimeButNotTheMainThreadQueue) {
    harness::Harness h;
    Scene* scene = Scene::create();
    h.run(scene);
    int ticks = 0, posted = 0;
    scene->schedule([&](float) { ++ticks; }, "t");
    Director::getInstance()->pause();
    MainThreadQueue::instance().post([&] { ++posted; });
    h.advance(0.5);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(posted, 1);
    Director::getInstance()->resume();
    h.step();
    EXPECT_EQ(ticks, 1);
}

// end() only sets the ending state. The scene is taken down by the step that follows.
TEST(Director, EndTearsTheSceneDownOnTheNextStep) {
    harness::Harness h;
    Scene* scene = Scene::create();
    h.run(scene);
    Director::getInstance()->end();
    EXPECT_TRUE(Director::getInstance()->isEnding());
    h.step();
    EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
}
