// Every picture name loads through the engine the way the screens load it: files through the
// texture cache and plain sprites, frames through the sprite-frame cache, fonts through labels.
#include <gtest/gtest.h>

#include "ResourceFiles.h"
#include "engine/base/Ref.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/services/FileUtils.h"

using artgen::Asset;
using artgen::Place;

namespace {

class EngineLoadTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        engine::FileUtils::getInstance().setSearchPaths({resourcesDir()});
    }
    // What the end of a frame does: the sprites and labels made here are released.
    void TearDown() override { engine::AutoreleasePool::getInstance().clear(); }
};

// True when some pixel inside the rectangle is not fully transparent: a painter that drew
// nothing, or a frame rectangle pointing at empty texture, fails this.
bool hasInk(const engine::Texture2D* texture, const engine::Rect& r) {
    const auto& px = texture->pixels();
    const int w = texture->getPixelsWide();
    for (int y = static_cast<int>(r.origin.y); y < static_cast<int>(r.origin.y + r.size.height);
         ++y)
        for (int x = static_cast<int>(r.origin.x); x < static_cast<int>(r.origin.x + r.size.width);
             ++x)
            if (px[(static_cast<size_t>(y) * w + x) * 4 + 3] != 0) return true;
    return false;
}

TEST_F(EngineLoadTest, FilePicturesLoadAsTexturesAndSprites) {
    for (const Asset* a : projectManifest().resourceFiles()) {
        if (!artgen::isPicture(a->place)) continue;
        engine::Texture2D* t = engine::TextureCache::getInstance()->addImage(a->name);
        ASSERT_NE(t, nullptr) << a->name;
        EXPECT_EQ(t->getPixelsWide(), a->width) << a->name;
        EXPECT_EQ(t->getPixelsHigh(), a->height) << a->name;
        EXPECT_TRUE(hasInk(t, engine::Rect(0, 0, a->width, a->height))) << a->name;
        engine::Sprite* s = engine::Sprite::create(a->name);
        ASSERT_NE(s, nullptr) << a->name;
        EXPECT_EQ(s->getContentSize().width, a->width) << a->name;
    }
    engine::TextureCache::getInstance()->removeAllTextures();
}

TEST_F(EngineLoadTest, SheetFramesLoadByName) {
    auto* cache = engine::SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("card.plist"));
    ASSERT_TRUE(cache->addSpriteFramesWithFile("spriteSheet.plist"));
    for (const char* sheet : {"card", "spriteSheet"})
        for (const Asset* a : projectManifest().inSheet(sheet)) {
            engine::SpriteFrame* f = cache->getSpriteFrameByName(a->name);
            ASSERT_NE(f, nullptr) << a->name;
            EXPECT_EQ(f->getOriginalSize().width, a->width) << a->name;
            EXPECT_EQ(f->getOriginalSize().height, a->height) << a->name;
            EXPECT_TRUE(hasInk(f->getTexture(), f->getRect())) << a->name;
            engine::Sprite* s = engine::Sprite::createWithSpriteFrameName(a->name);
            ASSERT_NE(s, nullptr) << a->name;
            EXPECT_EQ(s->getContentSize().height, a->height) << a->name;
        }
    cache->removeSpriteFrames();
}

// The title face by file and "arial" by system name both lay out amounts with the rupee sign.
TEST_F(EngineLoadTest, FontsRenderAmountsThroughLabels) {
    for (bool system : {false, true}) {
        engine::Label* label =
            system ? engine::Label::createWithSystemFont("\u20b9 2,500", "arial", 30)
                   : engine::Label::createWithTTF("\u20b9 2,500", "ARJULIAN.ttf", 30);
        ASSERT_NE(label, nullptr);
        engine::Texture2D* t = label->getTexture();
        ASSERT_NE(t, nullptr);
        EXPECT_GT(t->getPixelsWide(), 40);
        EXPECT_TRUE(hasInk(t, engine::Rect(0, 0, t->getPixelsWide(), t->getPixelsHigh())));
    }
}

}  // namespace
