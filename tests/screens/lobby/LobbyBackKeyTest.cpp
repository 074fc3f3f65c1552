/*
 * Checks how the back key and the close buttons choose what to close. An open overlay has its flag
 * in lobby->state and takes the lobby out of play; closing the last one makes isLobbyActive true
 * again. With nothing open the back key brings up the quit dialog, and while the loading layer
 * shows it does nothing. Tests that need a usable lobby start from openSettledLobby, since the
 * loading layer would swallow the key.
 */
#include "engine/base/Director.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "lobby/overlays/GuestInstruction.h"
#include "lobby/overlays/LobbyOverlay.h"
#include "lobby/overlays/QuitDialog.h"
#include "tests/screens/lobby/LobbyFixture.h"

namespace {

TEST_F(LobbyTest, BackKeyDoesNothingWhileTheLoadingLayerShows) {
    // openLobby returns while the loading layer still shows, which is the state under test here.
    MenuMain* lobby = openLobby();
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(lobby->state.isLoadingShown);
    harness.pressBack();
    harness.pressKey(engine::EventKeyboard::KeyCode::KEY_BACKSPACE);
    EXPECT_FALSE(lobby->state.isQuitDialogOpen);
    EXPECT_FALSE(lobby->quitDialog->isVisible());
    EXPECT_TRUE(lobby->state.isLobbyActive);
}

TEST_F(LobbyTest, BackTwiceOnAnEmptyLobbyOpensTheQuitDialogOnce) {
    MenuMain* lobby = openSettledLobby();
    ASSERT_FALSE(lobby->state.isLoadingShown);
    harness.pressBack();
    // Gives the dialog time to reach its full size before the scale is compared with 1.
    harness.advance(1.0);
    EXPECT_TRUE(lobby->state.isQuitDialogOpen);
    EXPECT_FALSE(lobby->state.isLobbyActive);
    EXPECT_FALSE(lobby->playOptionScroll->isEnabled());
    EXPECT_TRUE(shown(lobby->quitDialog->okButton));
    EXPECT_FLOAT_EQ(lobby->quitDialog->panel()->getScale(), 1);
    harness.capture("lobby/quit-dialog.png");

    harness.pressBack();  // the open dialog holds the key
    harness.advance(1.0);
    EXPECT_TRUE(lobby->state.isQuitDialogOpen);
    EXPECT_FLOAT_EQ(lobby->quitDialog->panel()->getScale(), 1) << "opened a second time";
    EXPECT_FALSE(engine::Director::getInstance()->isEnding());

    ASSERT_TRUE(harness.tap(lobby->quitDialog->cancelButton));
    EXPECT_FALSE(lobby->state.isQuitDialogOpen);
    EXPECT_TRUE(lobby->state.isLobbyActive);
    EXPECT_TRUE(lobby->playOptionScroll->isEnabled());
    EXPECT_FALSE(lobby->quitDialog->isVisible());
    // Closing takes the panel back to scale 0, the state from which the next opening starts.
    EXPECT_FLOAT_EQ(lobby->quitDialog->panel()->getScale(), 0);

    // The dialog has to be opened again, as Cancel closed it and OK can be tapped just while it
    // shows.
    harness.pressBack();
    harness.advance(1.0);
    ASSERT_TRUE(harness.tap(lobby->quitDialog->okButton));
    EXPECT_TRUE(engine::Director::getInstance()->isEnding());
    EXPECT_TRUE(hostCalled("kochavaTracting(Quit_Yes)"));
}

TEST_F(LobbyTest, BackKeyClosesTheTopOverlayFirstAndAboutReturnsToSettings) {
    MenuMain* lobby = openSettledLobby();
    ASSERT_TRUE(harness.tap("settings"));
    EXPECT_TRUE(lobby->state.isSettingOpen);
    EXPECT_FLOAT_EQ(lobby->settingLayer->getPositionX(), 0) << "an open overlay is unparked";
    // About is opened from settings, over it.
    lobby->state.isAboutOpen = true;
    // The flag above is set by hand because this call opens the layer directly and not through a
    // button of the settings.
    lobby->aboutLayer->open();

    harness.pressBack();
    EXPECT_FALSE(lobby->state.isAboutOpen);
    EXPECT_TRUE(lobby->state.isSettingOpen);
    // Closing About does not wake the lobby, because the settings beneath are still open.
    EXPECT_FALSE(lobby->state.isLobbyActive);
    EXPECT_FALSE(lobby->aboutLayer->isVisible());

    harness.pressBack();
    EXPECT_FALSE(lobby->state.isSettingOpen);
    EXPECT_TRUE(lobby->state.isLobbyActive);
    EXPECT_FLOAT_EQ(lobby->settingLayer->getPositionX(), LobbyOverlay::kParkedX);
    EXPECT_FALSE(lobby->state.isQuitDialogOpen);
}

TEST_F(LobbyTest, TournamentInformationAloneClosesAndTheLobbyIsActiveAgain) {
    MenuMain* lobby = openSettledLobby();
    // Passes the layer together with its flag, so that the back key below finds this overlay open
    // with no other one under it.
    lobby->openOverlay(lobby->tournamentInfoLayer, lobby->state.isTournamentInfoOpen);
    harness.pressBack();
    EXPECT_FALSE(lobby->state.isTournamentInfoOpen);
    EXPECT_TRUE(lobby->state.isLobbyActive);
    EXPECT_TRUE(lobby->playOptionScroll->isEnabled());
}

TEST_F(LobbyTest, LobbyButtonsWaitWhileAnOverlayIsOpenAndCloseButtonsGoInOrder) {
    MenuMain* lobby = openSettledLobby();
    ASSERT_TRUE(harness.tap("help_icon"));
    EXPECT_TRUE(lobby->state.isHelpOpen);
    harness.tap("profile_selected3");  // help holds the lobby: the press does nothing
    EXPECT_FALSE(lobby->state.isProfileOpen);
    // Profile opened under help: the close button takes help first, then the profile.
    lobby->state.isProfileOpen = true;
    // With no sender the callback cannot tell which button was pressed, so what it closes follows
    // from the state: help first, the profile on the second call.
    lobby->backBtnCallBack(nullptr);
    EXPECT_FALSE(lobby->state.isHelpOpen);
    EXPECT_TRUE(lobby->state.isProfileOpen);
    lobby->backBtnCallBack(nullptr);
    EXPECT_FALSE(lobby->state.isProfileOpen);
    EXPECT_TRUE(lobby->state.isLobbyActive);
}

}  // namespace
