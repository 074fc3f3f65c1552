// From launch to the lobby, as a player goes through it: the headless game with a script of
// taps against the local game server.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "tests/e2e/E2eSupport.h"
#include "tests/e2e/ScriptedFlow.h"

namespace {

using e2e::GameOptions;
using e2e::GameRun;
using e2e::guestSignUp;
using e2e::then;

using Scenes = std::vector<int>;

// Every tap first awaits its button: the splash, a popup's entrance and the server's answers
// take what they take on a slow machine, and a tap that comes too early would be lost.
std::vector<std::string> tapWhenReady(const std::string& name) {
    return {"await " + name, "tap " + name};
}

using EntryFlow = ScriptedFlow;

// The login-mode screen shown again after the first one. (A disconnection is reported twice,
// by the request and by the closed socket, and each report rebuilds the screen.)
bool rebuiltLoginMode(const Scenes& scenes) {
    if (scenes.size() < 3 || scenes[0] != 0) return false;
    for (size_t i = 1; i < scenes.size(); ++i) {
        if (scenes[i] != 1) return false;
    }
    return true;
}

TEST_F(EntryFlow, GuestSignsUpAndIsSignedInAgainOnTheNextStart) {
    const GameRun first =
        e2e::runGame(options("guest-first", then(guestSignUp("Tester"), {"wait 1", "shot lobby"})));
    ASSERT_EQ(first.scenes, (Scenes{0, 1, 4, 2})) << first.log;
    EXPECT_TRUE(first.contains("IP-to-country")) << "the country check was not made:\n"
                                                 << first.log;
    EXPECT_EQ(stored("connectAs"), "Guest");
    EXPECT_EQ(stored("GuestName"), "Tester");
    const std::string userId = stored("userID");
    ASSERT_FALSE(userId.empty());
    ASSERT_NE(userId, "<missing>");
    // The server's configuration lists of the sign-up reply.
    EXPECT_NE(stored("HighCard1"), "<missing>");
    EXPECT_NE(stored("myLevel"), "<missing>");

    // The guest picture went up after the sign-up and the server hands it out again.
    const e2e::HttpReply photo = server.get("/" + userId + ".png");
    EXPECT_EQ(photo.status, 200);
    EXPECT_EQ(photo.body.substr(0, 4), "\x89PNG");

    const GameRun again =
        e2e::runGame(options("guest-again", {"await scene 2", "wait 1", "shot lobby"}));
    EXPECT_EQ(again.scenes, (Scenes{0, 4, 2})) << again.log;
    EXPECT_EQ(stored("userID"), userId) << "the same guest signs in again";
}

TEST_F(EntryFlow, EuDeviceGivesConsentBeforeSigningUp) {
    GameOptions o = options(
        "eu-consent", then({"await checkbox2", "shot consent", "tap checkbox2:1", "tap checkbox2:2",
                            "shot consent-ticked", "await acceptBtn", "tap acceptBtn"},
                           then(guestSignUp("Europa"), {"wait 1", "shot lobby"})));
    o.configJson = R"({"isEU": "true"})";
    const GameRun run = e2e::runGame(o);
    ASSERT_EQ(run.scenes, (Scenes{0, 5, 1, 4, 2})) << run.log;
    EXPECT_EQ(stored("isConsent"), "1");
    EXPECT_EQ(stored("isAcceptTC"), "isAcceptTCtrue");
}

TEST_F(EntryFlow, FacebookLoginSignsInThroughTheControllerAndAgainOnTheNextStart) {
    const GameRun run = e2e::runGame(options(
        "facebook", then(tapWhenReady("playAsFb"), {"await scene 2", "wait 1", "shot lobby"})));
    ASSERT_EQ(run.scenes, (Scenes{0, 1, 2})) << run.log;
    EXPECT_EQ(stored("connectAs"), "Fb");
    const std::string userId = stored("userID");
    EXPECT_FALSE(userId.empty());
    EXPECT_EQ(stored("facebookID"), "100000000000001");

    // Closed and started again: the login-mode screen signs in by itself with the kept token,
    // which the server verifies.
    const GameRun again =
        e2e::runGame(options("facebook-again", {"await scene 2", "wait 1", "shot lobby"}));
    EXPECT_EQ(again.scenes, (Scenes{0, 1, 2})) << again.log;
    EXPECT_FALSE(again.contains("could not be verified")) << again.log;
    EXPECT_EQ(stored("userID"), userId) << "the same Facebook account signs in again";
    struct stat session {};
    ASSERT_EQ(stat((data.path() + "/facebook_session").c_str(), &session), 0);
    EXPECT_EQ(session.st_mode & 0777, 0600u);
    EXPECT_FALSE(again.contains("desktop-token")) << "a token in the log";
}

TEST_F(EntryFlow, CancelledFacebookLoginComesBackToTheLoginChoice) {
    GameOptions o = options("facebook-cancel", then(tapWhenReady("playAsFb"), {"wait 3"}));
    o.configJson = R"({"facebookCancelLogin": "true"})";
    const GameRun run = e2e::runGame(o);
    EXPECT_EQ(run.scenes, (Scenes{0, 1, 1})) << run.log;
    EXPECT_TRUE(run.contains("login cancelled")) << run.log;
}

TEST_F(EntryFlow, RefusedSignUpShowsThePopupAndItsButtonsRebuildTheScreen) {
    struct Case {
        const char* name;
        const char* refusal;
        const char* button;
        const char* ban;
    } cases[] = {
        {"update", R"({"action":"refuseNextSignup","msg":"please update the game"})", "cancle",
         "0"},
        {"ban", R"({"action":"refuseNextSignup","msg":"you are banned","data":{"isBan":1}})", "ban",
         "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(server.control(c.refusal));
        e2e::TempDir folder;
        GameOptions o = options(std::string("refused-") + c.name,
                                then(tapWhenReady("playAsFb"),
                                     {std::string("await ") + c.button, "shot popup",
                                      std::string("tap ") + c.button, "wait 2", "shot after"}));
        o.dataDir = folder.path();
        const GameRun run = e2e::runGame(o);
        EXPECT_TRUE(rebuiltLoginMode(run.scenes)) << run.log;
        EXPECT_TRUE(run.contains("update popup (ban " + std::string(c.ban)));
    }
}

TEST_F(EntryFlow, CountryServiceDownToastsAndLetsThePlayerTryAgain) {
    // The button is off while the country is asked, so the second await is for the failure.
    GameOptions o = options(
        "country-down",
        then(tapWhenReady("playAsFb"), {"await playAsFb", "shot toast", "tap playAsFb", "wait 2"}));
    o.configJson = R"({"ipCountryAddress": "http://127.0.0.1:1"})";
    const GameRun run = e2e::runGame(o);
    EXPECT_EQ(run.scenes, (Scenes{0, 1})) << run.log;
    size_t toasts = 0;
    for (size_t at = run.log.find("toast: check internet connection...!"); at != std::string::npos;
         at = run.log.find("toast: check internet", at + 1)) {
        ++toasts;
    }
    EXPECT_EQ(toasts, 2u) << "the button must work again after the first failure:\n" << run.log;
}

TEST_F(EntryFlow, ServerClosingTheSocketReloadsTheLoginModeScreen) {
    // A refused Facebook sign-up leaves the socket open under the update popup.
    ASSERT_TRUE(server.control(R"({"action":"refuseNextSignup","msg":"later"})"));
    e2e::GameProcess game(
        options("socket-closed", then(tapWhenReady("playAsFb"), {"wait 6", "shot reloaded"})));
    ASSERT_TRUE(game.waitForLog("createScene 1", 15));
    // Give the refusal time to arrive, then close the socket from the server's side.
    ASSERT_TRUE(game.waitForLog("update popup", 15)) << "no update popup was shown";
    ASSERT_TRUE(server.control(R"({"action":"close","latest":true})"));
    const GameRun run = game.finish();
    EXPECT_TRUE(rebuiltLoginMode(run.scenes)) << run.log;
}

}  // namespace
