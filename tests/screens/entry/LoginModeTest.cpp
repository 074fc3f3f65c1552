/*
 * Runs the login screen along its guest and Facebook paths, and through refusals, country lookup
 * failures and lost connections. A Facebook tap first asks the country service, then goes to the
 * controller, which opens a socket or asks the plug-in to log in; server replies come back through
 * SEngineIO to the popups of the screen on show. A disconnection replaces the whole screen, so a
 * pointer from open() goes stale there and has to be fetched again with screen<MenuLoginMode>().
 * Settings and plug-ins are put in place before the step that reads them.
 */
#include "screens/entry/MenuLoginMode.h"

#include "engine/base/Director.h"
#include "engine/base/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "net/SEngineIO.h"
#include "screens/common/LoadingLayer.h"
#include "screens/common/MessagePopup.h"
#include "screens/entry/MenuProfile.h"
#include "tests/screens/entry/EntryFixture.h"

namespace {

class LoginModeTest : public EntryScreenTest {
  protected:
    // The plug-in and stored keys a test needs at build time go in before this call, as the screen
    // may connect while it is being built.
    MenuLoginMode* open() {
        gc()->createScene(GameController::kLoginMode, 0);
        harness.step();
        return screen<MenuLoginMode>();
    }
    // Popups grow in 0.2 s; a popup is open once it has reached full size.
    static bool isOpen(const MessagePopup* popup) { return popup->getScale() == 1; }
};

TEST_F(LoginModeTest, GuestButtonOpensTheConfirmationOnceAndOkLeadsToTheProfile) {
    MenuLoginMode* login = open();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(MenuLoginMode::MenuLoginModeObject, login);
    EXPECT_EQ(invisibleTexts(login), std::vector<std::string>{});
    ASSERT_TRUE(harness.tap("playAsGuest"));
    // Calls the handler directly, so the check covers the screen's own guard and not just the
    // button's enabled state.
    login->loginOptionSelectCallBack(login->guestButton);  // a second press is ignored
    harness.advance(0.3);
    EXPECT_TRUE(login->isInstructionShown);
    EXPECT_TRUE(isOpen(login->instructionPopup));
    EXPECT_TRUE(shown(login->dimLayer));
    harness.capture("entry/login-guest-popup.png");

    harness.pressBack();  // closes the popup, does not quit
    harness.advance(0.3);
    EXPECT_FALSE(login->isInstructionShown);
    EXPECT_FALSE(engine::Director::getInstance()->isEnding());
    EXPECT_FALSE(login->guestButton->isEnabled()) << "closed by the back key, not by cancel";

    // Enabled by hand because the back key left it disabled, and the next tap needs it to respond.
    login->guestButton->setEnabled(true);
    ASSERT_TRUE(harness.tap("playAsGuest"));
    harness.advance(0.3);
    ASSERT_TRUE(harness.tap("ok"));
    EXPECT_EQ(gc()->currentScene, GameController::kGuestProfile);
    EXPECT_EQ(stored("connectMode"), "GuestBtn");
    EXPECT_EQ(stored("isError"), "isErrorfalse");
}

TEST_F(LoginModeTest, BackKeyIsIgnoredWhileLoadingAndQuitsOtherwise) {
    MenuLoginMode* login = open();
    // The same key is pressed twice with only the loading state changed in between, so that state
    // alone decides whether the game ends.
    login->showLoadingLayer();
    harness.pressBack();
    EXPECT_FALSE(engine::Director::getInstance()->isEnding());
    login->hideLoadingLayer();
    harness.pressBack();
    EXPECT_TRUE(engine::Director::getInstance()->isEnding());
}

TEST_F(LoginModeTest, FacebookPathStoresTheCountryAndSignsInThroughTheController) {
    auto* facebook = new TestFacebook(true);
    FacebookPlugin::install(std::unique_ptr<FacebookImpl>(facebook));
    gc()->setStringForKey("facebookName", "Ann");
    MenuLoginMode* login = open();
    // Lets the loading layer finish capturing before the tap that puts it on show.
    ASSERT_TRUE(advanceUntil([&] { return !login->loadingLayer->isCapturing(); }));
    ASSERT_TRUE(harness.tap("playAsFb"));
    EXPECT_TRUE(login->isLoadingShown);
    EXPECT_TRUE(shown(login->loadingLayer->backdrop()));
    harness.capture("entry/login-loading.png");
    // No socket exists until the HTTP worker has delivered the country, so this wait also
    // guarantees that the country checks below see the new values.
    ASSERT_TRUE(advanceUntil([&] { return socket() != nullptr; }));
    EXPECT_EQ(stored("myCountry"), "IN");
    EXPECT_EQ(gc()->countryCode, "IN");
    EXPECT_EQ(stored("connectAs"), "Fb");

    // The server refuses: the controller opens this screen's update popup.
    socket()->injectConnect();
    // A SIGNUP reply with "err" true counts as a refusal, and its "msg" becomes the popup's text.
    // With no ban in "data", the later button shows and the ban button stays hidden.
    answerSignup(R"({"en":"SIGNUP","err":true,"msg":"please update","data":{}})");
    harness.advance(0.3);
    EXPECT_TRUE(login->isUpdatePopupShown);
    EXPECT_FALSE(login->isLoadingShown);
    EXPECT_EQ(login->updatePopup->message()->getString(), "please update");
    EXPECT_TRUE(shown(login->updateLaterButton));
    EXPECT_FALSE(shown(login->banButton));
    harness.capture("entry/login-update-popup.png");

    // "cancle" disconnects; the disconnection rebuilds the screen.
    ASSERT_TRUE(harness.tap(login->updateLaterButton));
    harness.step();
    MenuLoginMode* rebuilt = screen<MenuLoginMode>();
    ASSERT_NE(rebuilt, nullptr);
    // The old pointer is only compared as an address; its screen has been replaced and must not be
    // used.
    EXPECT_NE(rebuilt, login);
    EXPECT_FALSE(rebuilt->isUpdatePopupShown);
}

TEST_F(LoginModeTest, BanShowsOnlyTheAcknowledgeButton) {
    MenuLoginMode* login = open();
    // Each pair sets just one of the two flags, first isBan = 1 with deny false, then isBan = 0
    // with deny true. Either alone gives the layout with the single button.
    for (const auto& [isBan, deny] : {std::pair{1, false}, std::pair{0, true}}) {
        login->openUpdateLayer("not for you", isBan, deny);
        EXPECT_FALSE(shown(login->updateNowButton));
        EXPECT_FALSE(shown(login->updateLaterButton));
        EXPECT_TRUE(shown(login->banButton));
        EXPECT_TRUE(login->banButton->isEnabled());
    }
    // With both flags off, the same screen goes back to the update layout, so each call has to set
    // the visibility of the buttons afresh.
    login->openUpdateLayer("update", 0, false);
    EXPECT_TRUE(shown(login->updateNowButton));
    EXPECT_FALSE(shown(login->banButton));
}

TEST_F(LoginModeTest, CountryServiceFailureToastsAndEnablesBothButtons) {
    // The body is a complete, valid answer; only the 503 status makes the lookup fail.
    country.answerEverything(503, "success;IN;IND;India");
    MenuLoginMode* login = open();
    ASSERT_TRUE(harness.tap("playAsFb"));
    ASSERT_TRUE(advanceUntil([&] { return !login->isLoadingShown; }));
    EXPECT_TRUE(hostCalled("displayToastMessage(check internet connection...!)"));
    EXPECT_TRUE(login->facebookButton->isEnabled());
    EXPECT_TRUE(login->guestButton->isEnabled());
    // The failed lookup clears the remembered choice and stops before any socket is opened, so the
    // player can choose again.
    EXPECT_EQ(login->pendingLoginOption, "");
    EXPECT_EQ(socket(), nullptr);
}

TEST_F(LoginModeTest, ShortCountryReplyKeepsTheStoredCountry) {
    // The status is 200 but the body has one field instead of four, so there is no country code to
    // take. Sign-in still goes ahead, with "DE" left as it was.
    country.answerEverything(200, "success");
    gc()->setStringForKey("myCountry", "DE");
    FacebookPlugin::install(std::make_unique<TestFacebook>(true));
    MenuLoginMode* login = open();
    ASSERT_TRUE(harness.tap("playAsFb"));
    ASSERT_TRUE(advanceUntil([&] { return socket() != nullptr; }));
    EXPECT_EQ(stored("myCountry"), "DE");
    (void)login;
}

TEST_F(LoginModeTest, StoredFacebookLoginReconnectsOnlyRightAfterStartUp) {
    FacebookPlugin::install(std::make_unique<TestFacebook>(true));
    gc()->setStringForKey("connectAs", "Fb");
    gc()->setStringForKey("myCountry", "FR");
    // SetUp has put currentScene back to 0 and "connectAs" holds "Fb", so the screen connects
    // without a tap. The country code is the stored "FR", not the "IN" the service would answer.
    MenuLoginMode* login = open();  // from the splash
    EXPECT_TRUE(login->isLoadingShown);
    EXPECT_NE(socket(), nullptr);
    EXPECT_EQ(gc()->countryCode, "FR");
    // Drops the first connection, so the second half starts without it.
    SEngineIO::destroyInstance();

    // From the lobby after a lost connection: the error popup instead, and its retry connects.
    gc()->currentScene = GameController::kLobby;
    gc()->showConnectionError = true;
    // The fake keeps count of the clients made so far. Comparing counts shows that reopening the
    // screen adds none and that the retry adds exactly one.
    const size_t before = sockets.clients().size();
    login = open();
    harness.advance(0.3);
    EXPECT_FALSE(login->isLoadingShown);
    EXPECT_TRUE(login->isErrorPopupShown);
    EXPECT_TRUE(isOpen(login->errorPopup));
    EXPECT_EQ(sockets.clients().size(), before);
    harness.capture("entry/login-error-popup.png");
    engine::Node* retry = nullptr;
    // The login screen has more than one button named "ok". Walking up the parents picks the one
    // that sits inside the error popup.
    for (engine::Node* ok : harness.findAll("ok")) {
        for (engine::Node* n = ok; n; n = n->getParent()) {
            if (n == login->errorPopup) retry = ok;
        }
    }
    ASSERT_TRUE(harness.tap(retry));
    EXPECT_TRUE(login->isLoadingShown);
    EXPECT_EQ(sockets.clients().size(), before + 1);
}

// Over a connection left signed up (a guest sign-up that completed after its screen left),
// the Facebook path's own disconnection rebuilds the screen before the old screen hands the
// sign-up to the controller. The old screen's leaving must not silence the new one.
TEST_F(LoginModeTest, FacebookOverALeftoverConnectionLeavesTheRebuiltScreenListening) {
    // The guest connection is made and signed up before the login screen opens, which is what
    // makes it a leftover.
    SEngineIO* io = SEngineIO::getInstance();
    io->connectAsGuest("Ann", "-");
    socket()->injectConnect();
    answerSignup(R"({"en":"SIGNUP","data":{"_id":"u-1"}})");
    // State 2 is reached once the sign-up reply has been taken in; the rest of the test depends on
    // starting from it.
    ASSERT_EQ(io->connectionState, 2);
    // This plug-in is not logged in, so the controller has to call login(). The raw pointer is
    // kept to read that count, while the plug-in holder owns the object.
    auto* facebook = new TestFacebook(false);
    FacebookPlugin::install(std::unique_ptr<FacebookImpl>(facebook));
    MenuLoginMode* login = open();

    ASSERT_TRUE(harness.tap("playAsFb"));
    ASSERT_TRUE(advanceUntil([&] { return facebook->logins == 1; }));
    harness.step();
    MenuLoginMode* rebuilt = screen<MenuLoginMode>();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_NE(rebuilt, login) << "rebuilt by its own disconnection";
    // Runs further frames so that a second rebuild still pending would show up as a changed
    // pointer.
    harness.advance(0.5);
    EXPECT_EQ(screen<MenuLoginMode>(), rebuilt) << "one disconnection, one rebuild";

    ASSERT_TRUE(io->internetOffListener) << "the rebuilt screen's slots were emptied";
    ASSERT_TRUE(io->signupListener);
    // Calls the slot by hand, as a lost connection would, to prove it belongs to the screen now
    // showing.
    io->internetOffListener(0);
    harness.step();
    EXPECT_NE(screen<MenuLoginMode>(), rebuilt) << "a lost connection still reloads the screen";
}

TEST_F(LoginModeTest, LostConnectionReloadsTheScreen) {
    MenuLoginMode* login = open();
    // The screen fills this slot while opening, so open() has to come first.
    SEngineIO::getInstance()->internetOffListener(0);
    harness.step();
    EXPECT_NE(screen<MenuLoginMode>(), login);
    EXPECT_EQ(gc()->currentScene, GameController::kLoginMode);
}

}  // namespace
