#include "screens/common/LoadingLayer.h"

#include <gtest/gtest.h>

#include "engine/base/Layer.h"
#include "engine/base/Scene.h"
#include "engine/base/Sprite.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/services/BackgroundWork.h"
#include "table/Card.h"
#include "tests/harness/Harness.h"

namespace {

class LoadingLayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* frames = engine::SpriteFrameCache::getInstance();
        ASSERT_TRUE(frames->addSpriteFramesWithFile("card.plist"));
        ASSERT_TRUE(frames->addSpriteFramesWithFile("spriteSheet.plist"));
        scene = engine::Scene::create();
        screen = engine::Layer::create();
        scene->addChild(screen);
        harness.run(scene);
    }
    // The capture takes a few frames and the blur a worker's while; the backdrop is there
    // once it is done.
    void capture(LoadingLayer* loading) {
        loading->captureBackdrop(screen);
        if (loading->getParent() == nullptr) screen->addChild(loading, 50);
        ASSERT_TRUE(harness.stepUntil([&] { return !loading->isCapturing(); }));
    }
    int redAt(LoadingLayer* loading, int x, int row) const {
        const engine::Texture2D* texture = loading->backdrop()->getTexture();
        return texture->pixels()[(static_cast<size_t>(row) * texture->getPixelsWide() + x) * 4];
    }

    harness::Harness harness;
    engine::Scene* scene = nullptr;
    engine::Layer* screen = nullptr;
};

TEST_F(LoadingLayerTest, BackdropIsABlurredSnapshotOfTheScreen) {
    // Left half white, right half black: the blur leaves a soft edge around the middle.
    auto* half = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), 640, 720);
    screen->addChild(half);
    LoadingLayer* loading = LoadingLayer::create();
    capture(loading);
    ASSERT_NE(loading->backdrop(), nullptr);
    EXPECT_FALSE(loading->backdrop()->isVisible());
    ASSERT_EQ(loading->backdrop()->getTexture()->getPixelsWide(), 1280);
    auto red = [&](int x, int y) { return redAt(loading, x, y); };
    EXPECT_GT(red(100, 360), 240);  // deep inside the white half
    EXPECT_LT(red(1200, 360), 15);  // and the transparent right half stays dark
    EXPECT_GT(red(600, 360), red(680, 360));
    EXPECT_GT(red(680, 360), 0) << "the white bleeds past the edge";
    EXPECT_LT(red(600, 360), 255) << "and the edge is soft on its own side too";
}

// The picture is drawn a band of rows at a time; the bands must land where they belong.
TEST_F(LoadingLayerTest, BandsOfTheCaptureKeepTheirPlaces) {
    auto* top = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), 1280, 180);
    top->setPosition(0, 540);
    screen->addChild(top);
    LoadingLayer* loading = LoadingLayer::create();
    capture(loading);
    ASSERT_NE(loading->backdrop(), nullptr);
    EXPECT_GT(redAt(loading, 640, 10), 200) << "the top rows are the white band";
    EXPECT_LT(redAt(loading, 640, 700), 15) << "the bottom rows stay dark";
}

// A screen that shows its loading overlay at once (a sign-in without a tap) still gets a
// backdrop of itself, not of the overlay, and shown as soon as it is ready.
TEST_F(LoadingLayerTest, OverlayShownDuringTheCaptureIsLeftOutAndGetsTheBackdropWhenReady) {
    LoadingLayer* loading = LoadingLayer::create();
    screen->addChild(loading, 50);
    loading->captureBackdrop(screen);
    loading->showLoading();
    ASSERT_TRUE(harness.stepUntil([&] { return !loading->isCapturing(); }));
    ASSERT_NE(loading->backdrop(), nullptr);
    EXPECT_TRUE(harness::Harness::isShown(loading->backdrop()));
    EXPECT_LT(redAt(loading, 640, 460), 15) << "the coins panel is not in the picture";
}

TEST_F(LoadingLayerTest, ShowAndHideRunAndStopTheAnimationsOnce) {
    LoadingLayer* loading = LoadingLayer::create();
    capture(loading);
    EXPECT_FALSE(harness::Harness::isShown(loading));

    loading->showLoading();
    loading->showLoading();  // a second show changes nothing
    EXPECT_TRUE(loading->isShown());
    EXPECT_TRUE(harness::Harness::isShown(loading->backdrop()));
    EXPECT_EQ(loading->coins()->getNumberOfRunningActions(), 1u);
    harness.advance(1.5);
    EXPECT_NEAR(loading->card(1)->face->getRotation(), 13, 0.5);
    EXPECT_NEAR(loading->card(2)->face->getRotation(), 26, 0.5);
    EXPECT_FLOAT_EQ(loading->card(0)->face->getRotation(), 0);
    EXPECT_FLOAT_EQ(loading->card(1)->getRotation(), 0) << "the cards turn on their faces";
    harness.capture("common/loading-layer.png");

    loading->hideLoading();
    EXPECT_FALSE(harness::Harness::isShown(loading));
    EXPECT_FALSE(loading->backdrop()->isVisible());
    EXPECT_EQ(loading->coins()->getNumberOfRunningActions(), 0u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(loading->card(i)->face->getRotation(), 0);
        EXPECT_EQ(loading->card(i)->face->getNumberOfRunningActions(), 0u);
    }
    loading->hideLoading();  // and a second hide too
    EXPECT_FALSE(loading->isShown());
}

// The blur runs on a worker; an overlay gone in the meantime must not get its result.
TEST_F(LoadingLayerTest, AnOverlayGoneBeforeItsBlurEndsIsLeftAlone) {
    LoadingLayer* loading = LoadingLayer::create();
    screen->addChild(loading, 50);
    loading->captureBackdrop(screen);
    // The four bands, from the frame after the capture was asked for; then the blur is under way.
    harness.advance(5 * harness::Harness::kStep);
    ASSERT_TRUE(loading->isCapturing());
    loading->removeFromParent();
    bool workerPassed = false;  // the worker keeps order: this comes after the blur
    engine::background::run([] {}, [&] { workerPassed = true; });
    ASSERT_TRUE(harness.stepUntil([&] { return workerPassed; }));
}

TEST_F(LoadingLayerTest, MissingScreenLeavesNoBackdrop) {
    LoadingLayer* loading = LoadingLayer::create();
    loading->captureBackdrop(nullptr);
    EXPECT_EQ(loading->backdrop(), nullptr);
    screen->addChild(loading);
    loading->showLoading();
    EXPECT_TRUE(loading->isShown());
}

}  // namespace
