// The lobby against the local game server: what a new guest sees after signing up, and the
// way back to the login choice when the server closes the connection.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/E2eSupport.h"

namespace {

using Scenes = std::vector<int>;

// 12,344,678 to start and 1,000 of daily bonus on the first day: 1.23 crore in the header.
const char* const kServerConfig = R"({"guestChips": 12344678})";

TEST(LobbyFlow, NewGuestSeesTheServersNameChipsLevelAndPhotoUntilTheServerCloses) {
    e2e::DevServer server(kServerConfig);
    ASSERT_TRUE(server.running()) << "devserver did not start:\n" << server.output();
    e2e::TempDir data;
    const e2e::GameOptions o = e2e::gameOptions(
        server, data, "lobby",
        e2e::then(e2e::guestSignUp("Tester 12"), {"wait 3", "shot lobby-after-signup", "back",
                                                  "wait 1.2", "shot quit-dialog", "tap cancle"}),
        28);
    e2e::GameProcess game(o);
    ASSERT_TRUE(game.waitForLog("lobby: own photo shown", 28));
    ASSERT_TRUE(game.waitForLog("quit-dialog", 20)) << "the script did not reach the dialog";
    ASSERT_TRUE(server.control(R"({"action":"close","latest":true})"));
    ASSERT_TRUE(game.waitForLog("createScene 1", 20, 2)) << "no way back to the login choice";
    const e2e::GameRun run = game.stop();

    EXPECT_EQ(run.scenes, (Scenes{0, 1, 4, 2, 1})) << run.log;
    // The name as the server keeps it (cut to ten), its chips in the short form, the level of
    // the sign-up reply.
    EXPECT_TRUE(run.contains("lobby: showing Tester 12 with 1.23 Cr chips at level 1")) << run.log;
    EXPECT_EQ(e2e::storedSetting(data.path(), "myLevel"), "1");
}

// Play selection through the reachability probe to a public table, a round's boot paid, and
// back: the lobby shows the stay's loss.
TEST(LobbyFlow, AStayAtAPublicTableEndsInTheLobbyWithItsResult) {
    e2e::DevServer server("", 4);
    ASSERT_TRUE(server.running()) << "devserver did not start:\n" << server.output();
    e2e::TempDir data;
    const e2e::GameOptions o = e2e::gameOptions(
        server, data, "lobby-table-lobby",
        e2e::then(e2e::guestSignUp("Visitor"),
                  {"wait 3", "tap collect-bonus", "wait 4", "tap normalPlay", "await scene 3",
                   "await back", "tap back", "await see_button 40", "shot table", "tap back_button",
                   "wait 1", "tap BACK-TO-LOBY", "await scene 2", "wait 2", "shot lobby-result",
                   "dump lobby-result", "quit"}),
        60);
    const e2e::GameRun run = e2e::runGame(o);
    EXPECT_EQ(run.scenes, (Scenes{0, 1, 4, 2, 3, 2})) << run.log;
    std::ifstream dump(o.screenshotsDir + "/lobby-result.txt");
    std::stringstream text;
    text << dump.rdbuf();
    EXPECT_NE(text.str().find("IN YOUR LAST SESSION"), std::string::npos) << text.str();
}

TEST(LobbyFlow, LogoutFromTheSettingsReturnsToTheLoginChoice) {
    e2e::DevServer server;
    ASSERT_TRUE(server.running()) << "devserver did not start:\n" << server.output();
    e2e::TempDir data;
    const e2e::GameOptions o =
        e2e::gameOptions(server, data, "lobby-logout",
                         e2e::then(e2e::guestSignUp("Leaver"),
                                   {"wait 3", "tap collect-bonus", "wait 4", "tap settings",
                                    "wait 1", "shot settings", "tap logout", "await scene 1",
                                    "wait 1", "shot after-logout", "quit"}),
                         28);
    const e2e::GameRun run = e2e::runGame(o);
    EXPECT_EQ(run.scenes, (Scenes{0, 1, 4, 2, 1})) << run.log;
    EXPECT_EQ(e2e::storedSetting(data.path(), "connectAs"), "");
}

}  // namespace
