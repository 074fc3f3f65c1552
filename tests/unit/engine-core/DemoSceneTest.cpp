#include <gtest/gtest.h>

#include "engine/base/Engine.h"
#include "tests/harness/Harness.h"
#include "tools/demo/DemoScene.h"

using namespace engine;
using demo::DemoScene;

namespace {
bool near(const Color4B& a, const Color4B& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}
}  // namespace

TEST(DemoScene, RendersHeadlessWithEveryPart) {
    harness::Harness h;
    h.run(DemoScene::create());
    h.advance(2);
    EXPECT_FALSE(h.logContains("no frame named"));
    const Color4B background(20, 80, 40, 255);

    // The half-opaque black panel halves the background (its lower corner has no text).
    EXPECT_TRUE(near(h.pixelAt(Vec2(DemoScene::kPanelX + 5, DemoScene::kPanelY + 5)),
                     Color4B(10, 40, 20, 255), 2));
    // The ticker column reaches above its window, but nothing shows outside the clip.
    Node* ticker = h.find("clip/ticker");
    ASSERT_NE(ticker, nullptr);
    const Vec2 aboveClip(DemoScene::kClipX + 200, DemoScene::kClipY + DemoScene::kClipH + 20);
    bool rowThere = false;
    for (Node* row : ticker->getChildren()) {
        Vec2 bottom = row->convertToWorldSpace(Vec2(0, 0)),
             top = row->convertToWorldSpace(Vec2(0, 52));
        rowThere = rowThere || (bottom.y <= aboveClip.y && top.y >= aboveClip.y);
    }
    EXPECT_TRUE(rowThere);
    EXPECT_EQ(h.pixelAt(aboveClip), background);
    EXPECT_FALSE(
        near(h.pixelAt(Vec2(DemoScene::kClipX + 5, DemoScene::kClipY + 5)), background, 10));
    // The cards and labels draw: the centre card's back and the pot text have ink.
    EXPECT_FALSE(near(h.pixelAt(Vec2(380, 380)), background, 10));
    auto* pot = dynamic_cast<Label*>(h.find("panel/pot"));
    ASSERT_NE(pot, nullptr);
    EXPECT_NE(pot->getString().find("₹"), std::string::npos);
    EXPECT_NE(pot->getTexture(), nullptr);
    EXPECT_FALSE(h.capture("demo/demo-scene.png").empty());
}
