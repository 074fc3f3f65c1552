// The game's screen table: every screen number builds its screen, and the controller reaches
// the screen that is showing through it.

#include <rapidjson/document.h>

#include "app/HostCallbacks.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/ui/MenuItem.h"
#include "lobby/MenuMain.h"
#include "table/GamePlay.h"
#include "screens/entry/EURules.h"
#include "screens/entry/MenuLoginMode.h"
#include "screens/entry/MenuProfile.h"
#include "screens/entry/MenuSplash.h"
#include "tests/screens/entry/EntryFixture.h"

namespace {

class GameScreensTest : public EntryScreenTest {
  protected:
    // Builds the screen with the given number and runs one frame, after which screen<T>() can find
    // its layer.
    void show(int number) {
        gc()->createScene(number, 0);
        harness.step();
    }
    // Hands the controller a connection result directly, with no socket involved. In the calls
    // below, code 1 opens the update popup and code 0 ends the loading state.
    void reply(int code, const char* json) {
        rapidjson::Document document;
        document.Parse(json);
        gc()->onConnect(code, document);
    }
};

TEST_F(GameScreensTest, EveryScreenNumberBuildsItsScreen) {
    using GC = GameController;
    show(GC::kSplash);
    EXPECT_NE(screen<MenuSplash>(), nullptr);
    show(GC::kLoginMode);
    EXPECT_NE(screen<MenuLoginMode>(), nullptr);
    show(GC::kGuestProfile);
    EXPECT_NE(screen<MenuProfile>(), nullptr);
    show(GC::kConsent);
    EXPECT_NE(screen<EURules>(), nullptr);
    show(GC::kLobby);
    EXPECT_NE(screen<MenuMain>(), nullptr);
    show(GC::kTable);
    EXPECT_NE(screen<GamePlay>(), nullptr);
}

TEST_F(GameScreensTest, TheControllerReachesTheLoginModeAndTheProfileScreenThatShow) {
    show(GameController::kLoginMode);
    MenuLoginMode* login = screen<MenuLoginMode>();
    reply(1, R"({"msg":"please update","data":{"isBan":0}})");
    EXPECT_TRUE(login->isUpdatePopupShown);
    EXPECT_TRUE(shown(login->updateNowButton));

    show(GameController::kLoginMode);
    // Fetched again because show() has just replaced the screen; the earlier pointer belongs to
    // the old one.
    login = screen<MenuLoginMode>();
    login->showLoadingLayer();
    reply(0, R"({"data":{"_id":"u-1"}})");
    EXPECT_FALSE(login->isLoadingShown);

    // The host's new photo reaches the guest profile screen only while it is showing.
    show(GameController::kGuestProfile);
    // 2 serves as a marker: the photo handler overwrites it with -1 when it takes effect, so an
    // unchanged 2 means the photo was ignored.
    gc()->setIntegerForKey("ProfileSelected", 2);
    HostCallbacks::restoreDefaultHandlers();
    // Only the controller's number changes here, while the profile layer stays in the scene. The
    // handler's choice therefore rests on currentScene.
    gc()->currentScene = GameController::kLobby;
    HostCallbacks::setUserAvatar();
    // The handler's work waits in the main-thread queue. Without draining it, the check for "2"
    // would pass before anything had run.
    engine::MainThreadQueue::instance().drain();
    EXPECT_EQ(stored("ProfileSelected"), "2");
    gc()->currentScene = GameController::kGuestProfile;
    HostCallbacks::setUserAvatar();
    engine::MainThreadQueue::instance().drain();
    EXPECT_EQ(stored("ProfileSelected"), "-1");
}

}  // namespace
