/*
 * Follows a `RemoteSprite` from its placeholder through download, background decode and optional
 * saving, using a local HTTP server. A sprite shows the placeholder frame until its picture is
 * decoded on a later pump, or starts from a saved file without any request. Failed attempts are
 * repeated up to a shared retry limit. Because the sprite may die at either waiting stage, some
 * tests release it early and use a second sprite, handled after it, as proof that the first one's
 * work is over.
 */
#include <gtest/gtest.h>

#include "PumpUntil.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/services/FileUtils.h"
#include "net/RemoteSprite.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

class RemoteSpriteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Files here can outlast a test run, so tests that expect a download first remove any
        // saved copy of the name they use.
        files.setWritablePath(::testing::TempDir() + "net_remote_sprite/");
        files.createDirectories(files.getWritablePath());
        engine::Image pixel;
        pixel.initWithColor(2, 2, engine::Color4B(255, 255, 255, 255));
        auto* texture = new engine::Texture2D();
        texture->initWithImage(&pixel);
        // The placeholder is 2 by 2, so a content width of 2 means that no picture has been
        // swapped in yet.
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 2, 2)),
            "player_male.png");
        // Gives up the reference from `new`; the cached frame keeps the texture alive.
        texture->release();
        // The limit is static and some tests lower it, so it is put back before each one.
        RemoteSprite::setRetryLimit(3);
    }

    void TearDown() override {
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        // Tasks still queued for the main thread must not run inside the next test.
        engine::MainThreadQueue::instance().clear();
        engine::AutoreleasePool::getInstance().clear();
    }

    std::string url(const std::string& name) const {
        return "http://127.0.0.1:" + std::to_string(server.port()) + "/" + name;
    }

    static std::string png(int width, int height, engine::Color4B colour) {
        engine::Image image;
        image.initWithColor(width, height, colour);
        const auto bytes = image.encodePng();
        return std::string(bytes.begin(), bytes.end());
    }

    // Holds the sprite as the node tree would.
    RemoteSprite* create(const std::string& name, bool save, const std::string& saveName,
                         engine::Vec2 size = engine::Vec2(6, 6)) {
        RemoteSprite* sprite =
            RemoteSprite::createWithURL(url(name), "player_male.png", size, save, saveName);
        // A new sprite belongs only to the autorelease pool, which is emptied on the next line.
        // Without this reference it would be destroyed there. The caller has to release the sprite
        // it receives.
        if (sprite) sprite->retain();
        engine::AutoreleasePool::getInstance().clear();  // the end of the frame
        return sprite;
    }

    engine::FileUtils& files = engine::FileUtils::getInstance();
    LoopbackHttpServer server;
};

TEST_F(RemoteSpriteTest, DownloadsSwapsInAndSavesAtTheSaveSize) {
    server.answer("/gift1.png", 200, png(4, 2, engine::Color4B(200, 0, 0, 255)));
    files.removeFile("gift1.png");
    RemoteSprite* sprite = create("gift1.png", true, "gift1.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize().width, 2) << "placeholder first";
    ASSERT_TRUE(pumpUntil([&] { return sprite->isDownloaded(); }));
    EXPECT_EQ(sprite->getContentSize().width, 4);
    EXPECT_EQ(sprite->getContentSize().height, 2);

    engine::Image saved;
    // The sprite takes the picture's own 4 by 2, but the file has the 6 by 6 passed to `create`.
    // Centring leaves a margin of 1 at the sides and 2 above and below, so the picture covers x 1
    // to 4 and y 2 to 3: (3,3) lies inside, (0,0) outside.
    ASSERT_TRUE(saved.initWithImageFile(files.getWritablePath() + "gift1.png"));
    EXPECT_EQ(saved.getWidth(), 6);
    EXPECT_EQ(saved.getHeight(), 6);
    EXPECT_EQ(saved.getPixel(3, 3).r, 200) << "centred";
    EXPECT_EQ(saved.getPixel(0, 0).a, 0) << "padded with transparency";
    sprite->release();
}

TEST_F(RemoteSpriteTest, SavedCopyIsShownWithoutARequest) {
    engine::Image stored;
    stored.initWithColor(5, 7, engine::Color4B(0, 0, 255, 255));
    ASSERT_TRUE(stored.saveToFile(files.getWritablePath() + "top3.png"));
    // Saving is off and the save name is empty, so the stored file is found by the last part of
    // the URL.
    RemoteSprite* sprite = create("top3.png", false, "");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize().width, 5);
    // A request of 0 means that none is in flight.
    EXPECT_EQ(sprite->request, 0u);
    EXPECT_EQ(server.requestCount(), 0u);
    sprite->release();
}

TEST_F(RemoteSpriteTest, FourAttemptsAgainstAFailingServerThenReDownloadStartsOver) {
    RemoteSprite* sprite = create("down.png", false, "");
    ASSERT_NE(sprite, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !sprite->isLoading(); }));
    // A limit of 3 counts the retries after the first attempt: 1 + 3 = 4. `reDownload` starts the
    // count afresh, which brings the total to 8.
    EXPECT_EQ(server.requestCount(), 4u);
    EXPECT_FALSE(sprite->isDownloaded());
    EXPECT_EQ(sprite->getContentSize().width, 2) << "the placeholder stays";

    sprite->reDownload();
    ASSERT_TRUE(pumpUntil([&] { return !sprite->isLoading(); }));
    EXPECT_EQ(server.requestCount(), 8u);

    server.answer("/down.png", 200, "<html>not a picture</html>");
    // With no retries allowed, the call makes a single attempt, the ninth request overall.
    RemoteSprite::setRetryLimit(0);
    sprite->reDownload();
    ASSERT_TRUE(pumpUntil([&] { return !sprite->isLoading(); }));
    EXPECT_EQ(server.requestCount(), 9u) << "a body that is no picture is a failure too";
    sprite->release();
}

TEST_F(RemoteSpriteTest, APictureLargerThan2048ASideIsAFailedAttempt) {
    server.answer("/wide.png", 200, png(2049, 1, engine::Color4B(1, 2, 3, 255)));
    server.answer("/tall.png", 200, png(1, 2049, engine::Color4B(1, 2, 3, 255)));
    RemoteSprite::setRetryLimit(1);
    for (const char* name : {"wide.png", "tall.png"}) {
        SCOPED_TRACE(name);
        files.removeFile(name);
        const size_t before = server.requestCount();
        RemoteSprite* sprite = create(name, true, name);
        ASSERT_NE(sprite, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return !sprite->isLoading(); }));
        // A limit of 1 gives two attempts. The answer itself is a valid picture with status 200,
        // so the second request can only come from the size check.
        EXPECT_EQ(server.requestCount() - before, 2u) << "refused, so tried again";
        EXPECT_FALSE(sprite->isDownloaded());
        EXPECT_EQ(sprite->getContentSize().width, 2) << "the placeholder stays";
        // The refusal must come before the saving step, or an oversized picture would be stored
        // and found again later.
        EXPECT_FALSE(files.isFileExist(files.getWritablePath() + name));
        sprite->release();
    }
}

TEST_F(RemoteSpriteTest, ASpriteGoneWhileItsPictureDecodesGetsNothing) {
    server.answer("/slow.png", 200, png(1024, 1024, engine::Color4B(9, 9, 9, 255)));
    server.answer("/after.png", 200, png(2, 2, engine::Color4B(9, 9, 9, 255)));
    files.removeFile("slow.png");
    RemoteSprite* sprite = create("slow.png", true, "slow.png");
    ASSERT_NE(sprite, nullptr);
    // The reply is in and handed to the decoder, whose answer comes at a later drain.
    ASSERT_TRUE(pumpUntil([&] { return sprite->request == 0; }));
    // `request` drops to 0 when the reply arrives, but loading lasts until the decoded picture is
    // delivered. This confirms that the release below falls between the two.
    ASSERT_TRUE(sprite->isLoading());
    sprite->release();
    // Pictures are decoded in order: once this one is shown, the first one was done.
    RemoteSprite* after = create("after.png", false, "");
    ASSERT_TRUE(pumpUntil([&] { return after->isDownloaded(); }));
    // The saved file and the cached texture are what a decode result could leave behind without a
    // sprite. Textures are cached under the full URL.
    EXPECT_FALSE(files.isFileExist(files.getWritablePath() + "slow.png"));
    EXPECT_FALSE(engine::TextureCache::getInstance()->getTextureForKey(url("slow.png")));
    after->release();
}

TEST_F(RemoteSpriteTest, UnsafeNamesStayOutOfTheWritableDirectory) {
    server.answer("/ok.png", 200, png(2, 2, engine::Color4B(1, 2, 3, 255)));
    // Names that are empty, climb to a parent or contain a directory are not used for saving. The
    // download and the display succeed all the same.
    for (const std::string name : {"../escaped.png", "", "..", "sub/inner.png"}) {
        RemoteSprite* sprite = create("ok.png", true, name);
        ASSERT_NE(sprite, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return !sprite->isLoading(); }));
        EXPECT_TRUE(sprite->isDownloaded());
        sprite->release();
        // The same URL is used in each round, so a texture left in the cache could take the place
        // of the next download.
        engine::TextureCache::getInstance()->removeAllTextures();
    }
    EXPECT_FALSE(files.isFileExist(files.getWritablePath() + "../escaped.png"));
    EXPECT_FALSE(files.isFileExist(files.getWritablePath() + "sub/inner.png"));

    // A URL ending in ".." is not looked up as a saved copy; it downloads instead.
    RemoteSprite* odd = create("..", false, "");
    ASSERT_NE(odd, nullptr);
    EXPECT_NE(odd->request, 0u);
    odd->release();
}

TEST_F(RemoteSpriteTest, MissingPlaceholderGivesNoSprite) {
    // Without a placeholder frame there is nothing to show in the meantime, so the factory returns
    // null.
    EXPECT_EQ(RemoteSprite::createWithURL(url("x.png"), "no_such_frame.png", engine::Vec2(1, 1),
                                          false, ""),
              nullptr);
}

TEST_F(RemoteSpriteTest, ADestroyedSpriteGetsNoLateReply) {
    server.answer("/late.png", 200, png(2, 2, engine::Color4B(9, 9, 9, 255)));
    server.answer("/after.png", 200, png(2, 2, engine::Color4B(9, 9, 9, 255)));
    files.removeFile("late.png");
    RemoteSprite* sprite = create("late.png", true, "late.png");
    ASSERT_NE(sprite, nullptr);
    // This drops the last reference while the request is still open, one stage earlier than in the
    // decoding test above.
    sprite->release();  // gone with its request in flight
    // Requests complete in the order sent: once this one is in, the first one ended too
    // (answered or dropped).
    RemoteSprite* after = create("after.png", false, "");
    ASSERT_TRUE(pumpUntil([&] { return after->isDownloaded(); }));
    EXPECT_FALSE(files.isFileExist(files.getWritablePath() + "late.png"));
    EXPECT_FALSE(engine::TextureCache::getInstance()->getTextureForKey(url("late.png")));
    after->release();
}

}  // namespace
