#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Layer.h"
#include "engine/base/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "tests/harness/Harness.h"

namespace widgets_test {

// A picture made in memory and registered as a sprite frame, so that widgets can name it:
// `fill` inside, `border` in a band of `borderWidth` pixels along the edges.
inline void addPicture(const std::string& name, int width, int height, engine::Color4B fill,
                       engine::Color4B border = {}, int borderWidth = 0) {
    engine::Image image;
    image.initWithColor(width, height, fill);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool edge = x < borderWidth || y < borderWidth || x >= width - borderWidth ||
                              y >= height - borderWidth;
            if (edge) image.setPixel(x, y, border);
        }
    }
    auto* texture = new engine::Texture2D();
    texture->initWithImage(&image);
    texture->autorelease();
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(texture,
                                               engine::Rect(0, 0, float(width), float(height))),
        name);
}

// A running scene with one layer to build on, 1280 x 720 headless.
class WidgetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene = engine::Scene::create();
        layer = engine::Layer::create();
        scene->addChild(layer);
        h.run(scene);
        addPicture("button.png", 100, 50, {200, 0, 0, 255});
        addPicture("pressed.png", 100, 50, {0, 200, 0, 255});
    }

    harness::Harness h;
    engine::Scene* scene = nullptr;
    engine::Layer* layer = nullptr;
};

}  // namespace widgets_test
