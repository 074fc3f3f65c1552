// Every picture name loads through the engine the way the screens load it: files through the
// texture cache and plain sprites, frames through the sprite-frame cache, fonts through labels.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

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

// Share of pixels that differ clearly between two frames of the same size.
double difference(const engine::SpriteFrame* a, const engine::SpriteFrame* b) {
    const engine::Rect ra = a->getRect(), rb = b->getRect();
    const auto &pa = a->getTexture()->pixels(), &pb = b->getTexture()->pixels();
    const int wa = a->getTexture()->getPixelsWide(), wb = b->getTexture()->getPixelsWide();
    const int w = static_cast<int>(ra.size.width), h = static_cast<int>(ra.size.height);
    int differing = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t ia = ((static_cast<size_t>(ra.origin.y) + y) * wa + ra.origin.x + x) * 4;
            const size_t ib = ((static_cast<size_t>(rb.origin.y) + y) * wb + rb.origin.x + x) * 4;
            for (int c = 0; c < 4; ++c)
                if (std::abs(pa[ia + c] - pb[ib + c]) > 24) {
                    ++differing;
                    break;
                }
        }
    return static_cast<double>(differing) / (w * h);
}

// Avatars must tell players apart, and animation frames must move: every pair in a family
// differs in a good share of its pixels.
TEST_F(EngineLoadTest, AvatarsDifferAndAnimationFramesMove) {
    struct Family {
        const char* pattern;
        int first, last;
        double minimum;
    };
    const Family families[] = {{"profile_selected%d.png", 1, 6, 0.2},
                               {"winAnimate%d.png", 1, 4, 0.05},
                               {"tipAnim%d.png", 1, 8, 0.02},
                               {"day%db.png", 1, 6, 0.05}};
    auto* cache = engine::SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("spriteSheet.plist"));
    for (const Family& f : families) {
        std::vector<engine::SpriteFrame*> frames;
        for (int i = f.first; i <= f.last; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, f.pattern, i);
            frames.push_back(cache->getSpriteFrameByName(name));
            ASSERT_NE(frames.back(), nullptr) << name;
        }
        for (size_t i = 0; i < frames.size(); ++i)
            for (size_t j = i + 1; j < frames.size(); ++j)
                EXPECT_GT(difference(frames[i], frames[j]), f.minimum)
                    << f.pattern << " " << f.first + i << " and " << f.first + j;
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
