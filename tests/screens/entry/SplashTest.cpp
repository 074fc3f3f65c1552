/*
 * Runs the splash screen from its start to the scene it chooses, and checks what it leaves behind:
 * default settings, the language name, loaded textures and the start counter. Two clocks matter.
 * The harness advances simulated time for the four-second minimum, while pictures decode on a real
 * thread, so a test must wait with `advanceUntil` before reading the next scene. `currentScene` is
 * 0 while the splash is up, and the waits depend on that.
 */
#include "screens/entry/MenuSplash.h"

#include "engine/base/Director.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/services/DeviceLanguage.h"
#include "screens/entry/EURules.h"
#include "screens/entry/MenuLoginMode.h"
#include "screens/entry/MenuProfile.h"
#include "tests/screens/entry/EntryFixture.h"

namespace {

using SplashTest = EntryScreenTest;

// Runs the whole four seconds for every case, so it draws on a small frame.
class SplashChoiceTest : public EntryScreenTest {
  protected:
    SplashChoiceTest() : EntryScreenTest(engine::Size(256, 144)) {}
};

TEST_F(SplashTest, FirstStartLoadsEverythingAndLeavesForLoginModeAfterFourSeconds) {
    // Frames left by an earlier test would satisfy the sprite sheet check at the end without the
    // splash having loaded anything.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::RenderBackend* backend = engine::RenderBackend::current();
    // Taken before the splash runs, since the test compares against this count twice: one more
    // while the sheet loads, and equal again once its upload has used the reserved texture.
    const size_t reserved = backend->reservedTextures();
    harness.run(MenuSplash::scene());
    // Holds a reference, because `count` is read after the splash has given way to the next scene.
    const engine::RefPtr<MenuSplash> splash = screen<MenuSplash>();
    ASSERT_NE(splash.get(), nullptr);
    EXPECT_EQ(backend->reservedTextures(), reserved + 1) << "the sheet's storage, made at once";
    harness.capture("entry/splash-start.png");
    harness.advance(1.5);
    harness.capture("entry/splash.png");
    harness.advance(2.3);  // 3.8 s: the minimum time has not passed, whatever is loaded
    EXPECT_EQ(gc()->currentScene, 0);

    // The pictures decode on a worker, so real time may be needed before the last one is in.
    ASSERT_TRUE(advanceUntil([&] { return gc()->currentScene != 0; }, 10));
    EXPECT_EQ(gc()->currentScene, GameController::kLoginMode);
    EXPECT_GE(engine::Director::getInstance()->getTotalTime(), 4.0);
    EXPECT_GE(splash->count, 23) << "22 files, then the frame that leaves";
    EXPECT_EQ(backend->reservedTextures(), reserved) << "the sheet's upload took it";
    harness.step();
    EXPECT_NE(screen<MenuLoginMode>(), nullptr);

    EXPECT_EQ(stored("gameCounter"), "1");
    EXPECT_EQ(stored("ProfileSelected"), "-1");
    EXPECT_EQ(stored("lastUnlockLevel"), "1");
    // Booleans are stored as the key followed by the value, hence "isVideoLoaded" + "false".
    EXPECT_EQ(stored("isVideoLoaded"), "isVideoLoadedfalse");
    EXPECT_EQ(stored("BackgroundSound"), "BackgroundSoundtrue");
    EXPECT_EQ(stored("connectAs"), "");
    EXPECT_TRUE(hostCalled("loadAds(3)"));
    EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->hasSpriteFrame("card_bg.png"));
    // The next screens' pictures too, however long their decoding outlasted the four seconds.
    for (const auto* list : {&MenuSplash::imageList, &MenuSplash::nextScreenPictures})
        for (const std::string& picture : *list)
            EXPECT_NE(engine::TextureCache::getInstance()->getTextureForKey(picture), nullptr)
                << picture;
}

TEST_F(SplashChoiceTest, StoredLoginModeAndConsentChooseTheNextScreen) {
    const struct {
        bool eu, accepted;
        const char* connectAs;
        int next;
    } cases[] = {
        {true, false, "", GameController::kConsent},
        {true, true, "", GameController::kLoginMode},
        {true, false, "Fb", GameController::kLoginMode},
        {false, false, "garbage", GameController::kLoginMode},  // never stuck on the splash
        // Last: the guest profile signs the returning guest in, which rewrites "connectAs".
        {true, false, "Guest", GameController::kGuestProfile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.connectAs) + (c.eu ? " eu" : "") + (c.accepted ? " tc" : ""));
        // The previous case left a scene number here. Without the reset the wait below would end
        // at once, on the old value.
        gc()->currentScene = 0;
        // The host's yes or no tells the splash whether the player falls under the EU rules.
        // Consent comes up only in the first case: in the EU, not accepted and no stored login. A
        // stored "Fb" skips it even though nothing was accepted.
        host->answer = c.eu;
        gc()->setBoolForKey("isAcceptTC", c.accepted);
        gc()->setStringForKey("connectAs", c.connectAs);
        gc()->setStringForKey("connectMode", "GuestBtn");
        harness.run(MenuSplash::scene());
        harness.advance(4);
        // The splash also waits for its picture thread, which a loaded machine slows down.
        EXPECT_TRUE(advanceUntil([&] { return gc()->currentScene != 0; }, 60));
        EXPECT_EQ(gc()->currentScene, c.next);
        harness.step();
    }
}

TEST_F(SplashTest, DeviceLanguageIsStoredByName) {
    // The locales come with an underscore, a hyphen or an encoding suffix, and the name must be
    // found in each form. Hungarian and the plain "C" locale have no entry of their own here and
    // end as ENGLISH.
    const struct {
        const char* locale;
        const char* name;
    } cases[] = {{"hu_HU.UTF-8", "ENGLISH"}, {"de_DE", "GERMAN"}, {"pt-BR", "PORTUGUESE"},
                 {"zh_CN", "CHINESE"},       {"ar_EG", "ARABIC"}, {"C", "ENGLISH"}};
    harness.run(MenuSplash::scene());
    MenuSplash* splash = screen<MenuSplash>();
    ASSERT_NE(splash, nullptr);
    for (const auto& c : cases) {
        engine::setDeviceLanguageOverride(c.locale);
        splash->setCurrentLanguage(0);
        EXPECT_EQ(stored("languageId"), c.name) << c.locale;
    }
}

TEST_F(SplashTest, StoredValuesSurviveAndTheCounterCountsStarts) {
    // The counter goes from 41 to 42 and the level stays 7, so defaults fill only what is missing.
    // `isVideoLoaded` is the exception: it goes back to false on each start.
    gc()->setIntegerForKey("gameCounter", 41);
    gc()->setIntegerForKey("myLevel", 7);
    gc()->setBoolForKey("isVideoLoaded", true);
    harness.run(MenuSplash::scene());
    EXPECT_EQ(stored("gameCounter"), "42");
    EXPECT_EQ(stored("myLevel"), "7");
    EXPECT_EQ(stored("isVideoLoaded"), "isVideoLoadedfalse");
}

}  // namespace
