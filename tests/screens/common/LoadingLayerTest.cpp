#include "screens/common/LoadingLayer.h"

#include <gtest/gtest.h>

#include "engine/base/Layer.h"
#include "engine/base/Scene.h"
#include "engine/base/Sprite.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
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
    harness::Harness harness;
    engine::Scene* scene = nullptr;
    engine::Layer* screen = nullptr;
};

TEST_F(LoadingLayerTest, BackdropIsABlurredSnapshotOfTheScreen) {
    // Left half white, right half black: the blur leaves a soft edge around the middle.
    auto* half = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), 640, 720);
    screen->addChild(half);
    LoadingLayer* loading = LoadingLayer::create();
    loading->captureBackdrop(screen);
    screen->addChild(loading, 50);
    ASSERT_NE(loading->backdrop(), nullptr);
    EXPECT_FALSE(loading->backdrop()->isVisible());

    const std::vector<uint8_t>& pixels = loading->backdrop()->getTexture()->pixels();
    const int width = loading->backdrop()->getTexture()->getPixelsWide();
    ASSERT_EQ(width, 1280);
    auto red = [&](int x, int y) { return pixels[(static_cast<size_t>(y) * width + x) * 4]; };
    EXPECT_GT(red(100, 360), 240);  // deep inside the white half
    EXPECT_LT(red(1200, 360), 15);  // and the transparent right half stays dark
    EXPECT_GT(red(600, 360), red(680, 360));
    EXPECT_GT(red(680, 360), 0) << "the white bleeds past the edge";
    EXPECT_LT(red(600, 360), 255) << "and the edge is soft on its own side too";
}

TEST_F(LoadingLayerTest, ShowAndHideRunAndStopTheAnimationsOnce) {
    LoadingLayer* loading = LoadingLayer::create();
    loading->captureBackdrop(screen);
    screen->addChild(loading, 50);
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

TEST_F(LoadingLayerTest, MissingScreenLeavesNoBackdrop) {
    LoadingLayer* loading = LoadingLayer::create();
    loading->captureBackdrop(nullptr);
    EXPECT_EQ(loading->backdrop(), nullptr);
    screen->addChild(loading);
    loading->showLoading();
    EXPECT_TRUE(loading->isShown());
}

}  // namespace
