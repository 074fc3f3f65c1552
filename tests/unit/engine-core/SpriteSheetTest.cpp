/*
 * Feeds hand-written property lists to the sheet parser, then takes the same text through files on
 * disk into the sprite frame cache. The parser tests work on strings alone, while the cache tests
 * create a harness first and go through the shared file and frame cache singletons. A damaged
 * sheet must be refused with a reported reason, whereas a damaged frame costs only itself.
 */
#include <gtest/gtest.h>

#include "engine/base/Engine.h"
#include "engine/render/detail/SpriteSheet.h"
#include "engine/services/FileUtils.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

// Frames and metadata are pasted in as raw XML, so callers pass complete key and value pairs. With
// no metadata the dictionary is still present but empty.
std::string plist(const std::string& frames, const std::string& metadata = "") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
           "<key>frames</key><dict>" +
           frames + "</dict><key>metadata</key><dict>" + metadata + "</dict></dict></plist>";
}

// The trimmed size 10 by 20 differs from the source size 12 by 26, so a mix-up of the two shows.
// b.png leaves out offset and source size to exercise the defaults.
const char* const kFormat2 =
    "<key>a.png</key><dict><key>frame</key><string>{{2,4},{10,20}}</string>"
    "<key>offset</key><string>{1,-2}</string><key>rotated</key><true/>"
    "<key>sourceColorRect</key><string>{{0,0},{10,20}}</string>"
    "<key>sourceSize</key><string>{12, 26}</string></dict>"
    "<key>b.png</key><dict><key>frame</key><string>{{0,0},{5,5}}</string>"
    "<key>rotated</key><false/></dict>";

const char* const kFormat3 =
    "<key>c.png</key><dict><key>textureRect</key><string>{{1,1},{8,9}}</string>"
    "<key>spriteOffset</key><string>{0,0}</string><key>textureRotated</key><false/>"
    "<key>spriteSourceSize</key><string>{8,9}</string><key>spriteSize</key>"
    "<string>{8,9}</string></dict>";

}  // namespace

// Neither sheet states its format number in the metadata here, so the frame keys alone tell the
// two layouts apart.
TEST(SpriteSheet, ReadsFormatTwoAndThreeFrames) {
    sheet::Sheet s;
    std::string error;
    ASSERT_TRUE(sheet::parse(plist(kFormat2, "<key>textureFileName</key><string>x.png</string>"), s,
                             error));
    ASSERT_EQ(s.frames.size(), 2u);
    const sheet::Frame& a = s.frames[0];
    EXPECT_EQ(a.name, "a.png");
    EXPECT_EQ(a.rect, Rect(2, 4, 10, 20));
    EXPECT_TRUE(a.rotated);
    EXPECT_EQ(a.offset, Vec2(1, -2));
    EXPECT_EQ(a.sourceSize, Size(12, 26));
    EXPECT_FALSE(s.frames[1].rotated);
    EXPECT_EQ(s.frames[1].sourceSize, Size(5, 5));  // defaults to the frame
    EXPECT_EQ(s.textureFileName, "x.png");

    // The same sheet object is parsed into again: a count of one, not three, shows that the
    // earlier frames are replaced.
    ASSERT_TRUE(sheet::parse(plist(kFormat3), s, error));
    ASSERT_EQ(s.frames.size(), 1u);
    EXPECT_EQ(s.frames[0].rect, Rect(1, 1, 8, 9));
}

TEST(SpriteSheet, RejectsBrokenSheetsAndSkipsBrokenFrames) {
    // In order: empty text, malformed XML, an array as the root, and a string where the frames
    // dictionary belongs.
    const std::string broken[] = {
        "", "not xml at all <", "<plist><array/></plist>",
        "<plist><dict><key>frames</key><string>x</string></dict></plist>"};
    for (const std::string& text : broken) {
        sheet::Sheet s;
        std::string error;
        EXPECT_FALSE(sheet::parse(text, s, error)) << text;
        EXPECT_FALSE(error.empty());
    }
    // The good frame comes last, so it is found only if parsing carries on past a missing number,
    // a NaN, a negative width and a non-dictionary entry.
    const char* badFrames =
        "<key>bad1</key><dict><key>frame</key><string>{{1,2},{3}}</string></dict>"
        "<key>bad2</key><dict><key>frame</key><string>{{nan,0},{3,3}}</string></dict>"
        "<key>bad3</key><dict><key>frame</key><string>{{0,0},{-3,3}}</string></dict>"
        "<key>bad4</key><string>oops</string>"
        "<key>good</key><dict><key>frame</key><string>{{0,0},{3,3}}</string></dict>";
    sheet::Sheet s;
    std::string error;
    ASSERT_TRUE(sheet::parse(plist(badFrames), s, error));
    ASSERT_EQ(s.frames.size(), 1u);
    EXPECT_EQ(s.frames[0].name, "good");
}

TEST(SpriteSheet, CacheLoadsASheetBesideItsTextureAndSpritesUseIt) {
    harness::Harness h;
    FileUtils& files = FileUtils::getInstance();
    std::string dir = files.getWritablePath() + "sheet/";
    files.createDirectories(dir);
    Image picture;
    // Large enough for a.png either way round: from (2,4), 10 by 20 ends at (12,24) and 20 by 10
    // at (22,14).
    picture.initWithColor(32, 32, Color4B::RED);
    ASSERT_TRUE(picture.saveToFile(dir + "x.png"));
    files.writeStringAtomically(dir + "x.plist",
                                plist(kFormat2,
                                      "<key>format</key><integer>2</integer>"
                                      "<key>textureFileName</key><string>x.png</string>"));
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile(dir + "x.plist"));
    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded(dir + "x.plist"));
    Sprite* sprite = Sprite::createWithSpriteFrameName("a.png");
    EXPECT_EQ(sprite->getContentSize(), Size(12, 26));  // the untrimmed size
    EXPECT_TRUE(sprite->getSpriteFrame()->isRotated());

    files.writeStringAtomically(dir + "corrupt.plist", "<plist><dict><key>frames");
    // Empties the log so that the match below can come only from this load.
    h.clearLog();
    EXPECT_FALSE(cache->addSpriteFramesWithFile(dir + "corrupt.plist"));
    EXPECT_TRUE(h.logContains("corrupt.plist"));
    // Without a texture name in the metadata, the picture is looked for under the sheet's own
    // name, hence orphan.png in the log.
    files.writeStringAtomically(dir + "orphan.plist", plist(kFormat3));
    EXPECT_FALSE(cache->addSpriteFramesWithFile(dir + "orphan.plist"));  // no orphan.png
    EXPECT_TRUE(h.logContains("orphan.png"));
    // The frame itself is valid, so its absence shows that a sheet without a texture registers
    // nothing.
    EXPECT_FALSE(cache->hasSpriteFrame("c.png"));
}

TEST(SpriteSheet, BundledSheetsLoad) {
    harness::Harness h;
    for (const char* name : {"card.plist", "spriteSheet.plist"}) {
        // The skip leaves the whole test, so a missing first sheet also means the second is not
        // tried and the total is not checked.
        if (!FileUtils::getInstance().isFileExist(name)) GTEST_SKIP() << name << " not bundled yet";
        EXPECT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(name)) << name;
    }
    EXPECT_GT(SpriteFrameCache::getInstance()->size(), 10u);
}
