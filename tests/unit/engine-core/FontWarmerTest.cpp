#include <gtest/gtest.h>

#include "engine/base/Engine.h"
#include "engine/render/FontWarmer.h"
#include "engine/render/detail/FontCache.h"
#include "tests/harness/Harness.h"

using namespace engine;

TEST(FontWarmer, WarmsOneChunkAFrameOnlyWhileInTheScene) {
    harness::Harness h;
    Scene* scene = Scene::create();
    h.run(scene);
    // Two faces of ten characters, four a frame: three frames each.
    const std::vector<FontFace> faces = {{"ARJULIAN.ttf", 21}, {"arial", 19, true, true}};
    FontWarmer* warmer = FontWarmer::create(faces, "0123456789", 4);
    FontWarmer* left = FontWarmer::create(faces, "0123456789", 4);
    scene->addChild(warmer);
    scene->addChild(left);
    h.step();
    left->retain();
    left->removeFromParent();
    for (int frame = 1; frame < 6; ++frame) {
        EXPECT_FALSE(warmer->isDone()) << frame;
        h.step();
    }
    EXPECT_TRUE(warmer->isDone());
    EXPECT_FALSE(left->isDone());
    left->release();
    EXPECT_FALSE(h.logContains("cannot open font"));
}

TEST(FontWarmer, SystemFontNamesShareTheFontTheyFallBackTo) {
    harness::Harness h;
    // A name that is no font file falls back to the sans face whether or not it is asked for as
    // a system font: one font, so glyphs warmed under one name serve the other.
    EXPECT_EQ(fonts::get("arial", true, 23, false, 0), fonts::get("arial", false, 23, false, 0));
    EXPECT_EQ(fonts::get("arial", true, 23, true, 0), fonts::get("Helvetica", true, 23, true, 0));
    EXPECT_NE(fonts::get("arial", true, 23, false, 0), fonts::get("arial", true, 23, true, 0));
    EXPECT_NE(fonts::get("arial", true, 23, false, 0), fonts::get("arial", true, 24, false, 0));
}
