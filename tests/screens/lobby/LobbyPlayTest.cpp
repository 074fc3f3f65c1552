/*
 * Drives the lobby from a tapped play button, or from an event on the connection, to the place the
 * player ends up: the table, the login screen or an overlay above the lobby. The tests open a
 * settled lobby, cause one event, advance the harness clock and compare the state flags with what
 * is drawn. Where the lobby may already be gone, they read the outcome from gc(), SEngineIO or the
 * new screen instead of the old pointer. Delays are checked from both sides, just before and just
 * after they run out.
 */
#include "engine/base/Layer.h"
#include "engine/ui/MenuItem.h"
#include "lobby/overlays/GuestInstruction.h"
#include "lobby/overlays/LobbyOverlay.h"
#include "net/SEngineIO.h"
#include "screens/entry/MenuLoginMode.h"
#include "tests/screens/lobby/LobbyFixture.h"

namespace {

TEST_F(LobbyTest, ReachableServerTakesNormalPlayToTheTable) {
    MenuMain* lobby = openSettledLobby();
    ASSERT_TRUE(harness.tap("normalPlay"));
    EXPECT_TRUE(lobby->state.isLoadingShown);
    EXPECT_FALSE(lobby->playOptionButtons[0]->isEnabled());
    EXPECT_EQ(lobby->state.pendingPlayMode, "normalPlay");
    // From here on the lobby pointer is no longer used, because the change of scene can destroy
    // what it points to.
    ASSERT_TRUE(advanceUntil([&] { return gc()->currentScene == GameController::kTable; }));
    EXPECT_EQ(gc()->playMode, "normalPlay");
    // The connection outlives the lobby, so a slot still filled here would point into a screen
    // that has been left.
    EXPECT_FALSE(SEngineIO::getInstance()->getUserInfoListener) << "slots left behind";
    EXPECT_FALSE(SEngineIO::getInstance()->internetOffListener);
}

TEST_F(LobbyTest, UnreachableServerToastsAndReturnsToLoginHalfASecondLater) {
    // The probe answers the reachability check, and a 404 counts as unreachable just as silence
    // would leave the player without a server.
    probe.answer("/", 404, "missing");
    MenuMain* lobby = openSettledLobby();
    ASSERT_TRUE(harness.tap("normalPlay"));
    ASSERT_TRUE(advanceUntil([&] { return !lobby->state.isLoadingShown; }));
    EXPECT_TRUE(hostCalled("displayToastMessage(check internet connection...!)"));
    EXPECT_EQ(gc()->currentScene, GameController::kLobby);
    // The delay runs from the toast: after 0.4 seconds the lobby must still stand, and after 0.6
    // in total the login screen must have replaced it.
    harness.advance(0.4);
    EXPECT_EQ(gc()->currentScene, GameController::kLobby);
    harness.advance(0.2);
    EXPECT_EQ(gc()->currentScene, GameController::kLoginMode);
    EXPECT_EQ(gc()->playMode, "");
}

TEST_F(LobbyTest, GuestChoosingPrivateGetsTheInstructionNotThePrivateTable) {
    MenuMain* lobby = openSettledLobby("Guest");
    ASSERT_TRUE(harness.tap("private"));
    // Gives the instruction time to grow to full scale, which is compared with 1 below.
    harness.advance(0.3);
    EXPECT_TRUE(lobby->state.isInstructionOpen);
    EXPECT_FALSE(lobby->state.isPrivateTableOpen);
    EXPECT_FALSE(lobby->privateTableLayer->isVisible());
    EXPECT_TRUE(shown(lobby->dimLayer));
    EXPECT_FLOAT_EQ(lobby->instructionLayer->getScale(), 1);
    EXPECT_FALSE(lobby->state.isLobbyActive);
    harness.capture("lobby/guest-instruction.png");

    ASSERT_TRUE(harness.tap(lobby->instructionLayer->okButton));
    harness.advance(0.3);
    EXPECT_FALSE(lobby->state.isInstructionOpen);
    EXPECT_TRUE(lobby->state.isLobbyActive);
    EXPECT_FALSE(shown(lobby->dimLayer));
    EXPECT_FALSE(lobby->instructionLayer->isVisible());
    // The private button has to be usable again, or the guest could not make another choice after
    // reading the instruction.
    EXPECT_TRUE(lobby->playOptionButtons[2]->isEnabled());
}

TEST_F(LobbyTest, FacebookPlayerChoosingPrivateOpensThePrivateTable) {
    MenuMain* lobby = openSettledLobby("Fb");
    EXPECT_FALSE(shown(lobby->fbButton));
    ASSERT_TRUE(harness.tap("private"));
    EXPECT_TRUE(lobby->state.isPrivateTableOpen);
    EXPECT_FALSE(lobby->state.isInstructionOpen);
    EXPECT_TRUE(lobby->privateTableLayer->isVisible());
    // Back closes the overlay and keeps the player in the lobby.
    harness.pressBack();
    EXPECT_FALSE(lobby->state.isPrivateTableOpen);
    EXPECT_TRUE(lobby->playOptionButtons[2]->isEnabled());
}

TEST_F(LobbyTest, LostOrFailingConnectionGoesToLoginWithTheErrorMark) {
    for (const bool lost : {true, false}) {
        MenuMain* lobby = openSettledLobby();
        ASSERT_NE(lobby, nullptr);
        if (lost)
            socket()->injectClose();
        else
            socket()->injectError("boom");
        harness.step();
        EXPECT_EQ(gc()->currentScene, GameController::kLoginMode) << lost;
        auto* login = screen<MenuLoginMode>();
        ASSERT_NE(login, nullptr);
        EXPECT_TRUE(login->isErrorPopupShown) << "the login screen was told of the error";
        EXPECT_EQ(MenuMain::MenuMainObject, nullptr) << "the lobby is gone";
        // The next round needs a connection of its own, so the one that has just closed or failed
        // is destroyed first.
        SEngineIO::destroyInstance();
    }
}

TEST_F(LobbyTest, ClosingTheConnectionLeavesForLoginWithoutTheErrorMark) {
    MenuMain* lobby = openSettledLobby();
    ASSERT_NE(lobby, nullptr);
    // Closing from this side reaches the same login screen as a lost connection, but must not
    // raise the error popup there.
    SEngineIO::getInstance()->disConnectUser();
    harness.step();
    EXPECT_EQ(gc()->currentScene, GameController::kLoginMode);
    auto* login = screen<MenuLoginMode>();
    ASSERT_NE(login, nullptr);
    EXPECT_FALSE(login->isErrorPopupShown);
}

TEST_F(LobbyTest, DeletedAccountForgetsTheLoginAndClosesTheConnectionASecondLater) {
    MenuMain* lobby = openSettledLobby("Fb");
    ASSERT_NE(lobby, nullptr);
    reply(R"({"en":"DELETE_SELF","data":{}})");
    // The stored login has to survive until the second is over: it is still "Fb" at 0.9 and empty
    // at 1.1.
    harness.advance(0.9);
    EXPECT_EQ(gc()->currentScene, GameController::kLobby);
    EXPECT_EQ(stored("connectAs"), "Fb");
    harness.advance(0.2);
    EXPECT_EQ(stored("connectAs"), "");
    EXPECT_EQ(SEngineIO::getInstance()->connectionState, 0);
    // The connection closes first and the scene follows, so one more step is allowed for the
    // change.
    harness.step();
    EXPECT_EQ(gc()->currentScene, GameController::kLoginMode);
}

}  // namespace
