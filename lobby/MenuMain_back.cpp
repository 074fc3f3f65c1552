// The back key in its order of rules, the overlays' close buttons, and the quit dialog.

#include "app/GameController.h"
#include "engine/base/ActionEase.h"
#include "engine/base/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Layer.h"
#include "engine/ui/MenuItem.h"
#include "lobby/MenuMain.h"
#include "lobby/overlays/GuestInstruction.h"
#include "lobby/overlays/LobbyOverlay.h"
#include "lobby/overlays/QuitDialog.h"
#include "screens/common/Buttons.h"

namespace {
constexpr const char* kClick = "sfx_btn_press.mp3";
// One duration for both halves of the swap from tournament info to tournament: the info panel
// shrinks for 0.2 s while the tournament panel waits the same 0.2 s before growing, so the two
// don't overlap.
constexpr float kInfoSwapTime = 0.2f;

void click() {
    GameController::getInstance()->playSFX(kClick);
}
}  // namespace

// The save button in btnDeleteProfCallback leaves isDeleteConfirmOpen set when it opens the
// download screen, so going back clears just the download flag and opens the confirmation again.
// No click is played here; backBtnCallBack plays one before the call, the back key doesn't.
void MenuMain::closeDownloadToDeleteConfirm() {
    state.isDownloadOpen = false;
    downloadLayer->close();
    deleteConfirmLayer->open();
}

// One overlay hands over to another, so both flags are switched by hand and the lobby's active
// state isn't touched in between. Each flag must change with its layer, because onKeyReleased and
// backBtnCallBack choose what to close from the flags.
void MenuMain::closeAboutToSettings() {
    state.isAboutOpen = false;
    aboutLayer->close();
    state.isSettingOpen = true;
    settingLayer->open();
}

void MenuMain::closeProfileEditToProfile() {
    state.isProfileEditOpen = false;
    profileEditLayer->close();
    state.isProfileOpen = true;
    profileLayer->open();
}

// isTournamentOpen stays set throughout, so the next back press finds the tournament and closes
// it. Either panel may be null and is then skipped, while the flag is cleared regardless.
void MenuMain::closeTournamentInfoToTournament() {
    state.isTournamentInfoOpen = false;
    if (tournamentInfoButton) showButton(tournamentInfoButton, true);
    // Scales the width to 0 and keeps the height at 1, so the panel folds up sideways.
    if (engine::Node* info = tournamentInfoLayer->panel())
        info->runAction(engine::ScaleTo::create(kInfoSwapTime, 0, 1));
    // Waits 0.2 s for the info panel to fold, then grows to full size with a slight overshoot,
    // done after 0.4 s. The closing nullptr ends the variable argument list of Sequence and must
    // stay.
    if (engine::Node* panel = tournamentLayer->panel()) {
        panel->runAction(engine::Sequence::create(
            engine::DelayTime::create(kInfoSwapTime),
            engine::EaseBackOut::create(engine::ScaleTo::create(kInfoSwapTime, 1)), nullptr));
    }
}

// Index 1 is the play option with tag 2, the tournament, as createItem stores option n at n - 1.
// The button is enabled again here because closing the overlay alone would leave that to nobody in
// this path.
void MenuMain::closeTournament() {
    closeOverlay(tournamentLayer, state.isTournamentOpen, false);
    playOptionButtons[1]->setEnabled(true);
}

void MenuMain::closePrivateTable() {
    closeOverlay(privateTableLayer, state.isPrivateTableOpen, false);
    playOptionButtons[2]->setEnabled(true);
}

// Undoes the same things as instructionOption, the instruction's own button: flag, dimming and the
// private-table option at index 2. A change to one belongs in the other too.
void MenuMain::closeInstruction() {
    closeOverlay(instructionLayer, state.isInstructionOpen, false);
    dimLayer->setVisible(false);
    playOptionButtons[2]->setEnabled(true);
}

// Without its tournament overlay nothing else holds the lobby, so the lobby is active again.
void MenuMain::closeTournamentInfoAlone() {
    closeOverlay(tournamentInfoLayer, state.isTournamentInfoOpen, false);
}

void MenuMain::openQuitDialog() {
    openOverlay(quitDialog, state.isQuitDialogOpen);
}

// Takes one step per press: the first rule that matches closes its overlay and the rest wait for
// the next press. The order therefore decides what counts as topmost when several flags are set at
// once, so a new overlay has to be placed with care.
void MenuMain::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    using Key = engine::EventKeyboard::KeyCode;
    // Stopped before any rule is tried, so the event goes no further even when the press ends up
    // doing nothing, as during loading. Backspace follows the same rules but keeps propagating.
    if (key == Key::KEY_BACK) event->stopPropagation();
    if (key != Key::KEY_BACK && key != Key::KEY_BACKSPACE) return;
    MenuMainState& s = state;

    // The flag alone isn't enough here: if the layer isn't visible, the press falls through to the
    // rules below.
    if (s.isDownloadOpen && downloadLayer->isVisible()) {
        closeDownloadToDeleteConfirm();
    } else if (s.isVideoRewardPending || s.isLoadingShown) {
        // While a video reward is pending or the loading layer is shown, the key is swallowed, so
        // nothing beneath can be closed and the quit dialog can't open.
        return;
    } else if (s.isVideoConfirmOpen) {
        dimLayer->setVisible(false);
        closeOverlay(videoConfirmLayer, s.isVideoConfirmOpen, false);
    } else if (s.isAboutOpen) {
        closeAboutToSettings();
    } else if (s.isLeaderBoardOpen) {
        closeOverlay(leaderBoardLayer, s.isLeaderBoardOpen, false);
    } else if (s.isResultOpen) {
        closeOverlay(resultLayer, s.isResultOpen, false);
    } else if (s.isInstructionOpen) {
        closeInstruction();
    } else if (s.isPrivateTableOpen) {
        closePrivateTable();
    } else if (s.isDailyBonusOpen) {
        closeOverlay(dailyBonusLayer, s.isDailyBonusOpen, false);
    } else if (s.isSettingOpen) {
        // The settings flag stays set beneath the delete confirmation, so the inner flag tells
        // which of the two is showing. The first press returns to the settings, a second one
        // closes them.
        if (s.isDeleteConfirmOpen) {
            click();
            s.isDeleteConfirmOpen = false;
            deleteConfirmLayer->close();
            settingLayer->open();
        } else {
            closeOverlay(settingLayer, s.isSettingOpen, false);
        }
    } else if (s.isHelpOpen) {
        closeOverlay(helpLayer, s.isHelpOpen, false);
    } else if (s.isTournamentOpen) {
        if (s.isTournamentInfoOpen)
            closeTournamentInfoToTournament();
        else
            closeTournament();
    } else if (s.isNotificationOpen) {
        closeOverlay(notificationLayer, s.isNotificationOpen, false);
    } else if (s.isProfileEditOpen) {
        click();
        closeProfileEditToProfile();
    } else if (s.isProfileOpen) {
        closeOverlay(profileLayer, s.isProfileOpen, false);
    } else if (s.isTournamentInfoOpen) {
        // Reached when the info is open without the tournament, since the tournament rule above
        // handles the case of both.
        closeTournamentInfoAlone();
    } else if (s.isQuitDialogOpen) {
        // A second press doesn't dismiss the quit dialog; confirmLayerCallBack answers it.
        return;
    } else {
        openQuitDialog();
    }
}

// Shared by several overlays, such as help and the personal-data screen, so the sender is ignored
// and the flags decide what closes. Unlike the back key it has no final branch: with no listed
// flag set it does nothing and never opens the quit dialog.
void MenuMain::backBtnCallBack(engine::Ref*) {
    MenuMainState& s = state;
    if (s.isDownloadOpen) {
        click();
        closeDownloadToDeleteConfirm();
    } else if (s.isLeaderBoardOpen) {
        closeOverlay(leaderBoardLayer, s.isLeaderBoardOpen, true);
    } else if (s.isResultOpen) {
        closeOverlay(resultLayer, s.isResultOpen, true);
    } else if (s.isAboutOpen) {
        click();
        closeAboutToSettings();
    } else if (s.isProfileEditOpen) {
        click();
        closeProfileEditToProfile();
    } else if (s.isSettingOpen) {
        closeOverlay(settingLayer, s.isSettingOpen, true);
    } else if (s.isHelpOpen) {
        closeOverlay(helpLayer, s.isHelpOpen, true);
    } else if (s.isTournamentOpen) {
        click();
        if (s.isTournamentInfoOpen)
            closeTournamentInfoToTournament();
        else
            closeTournament();
    } else if (s.isPrivateTableOpen) {
        click();
        closePrivateTable();
    } else if (s.isNotificationOpen) {
        closeOverlay(notificationLayer, s.isNotificationOpen, true);
    } else if (s.isProfileOpen) {
        closeOverlay(profileLayer, s.isProfileOpen, true);
    } else if (s.isTournamentInfoOpen) {
        click();
        closeTournamentInfoAlone();
    } else if (s.isDailyBonusOpen) {
        closeOverlay(dailyBonusLayer, s.isDailyBonusOpen, true);
    }
}

// The choice is read from the sender's name. The spelling "cancle" is part of that match and can't
// be changed here alone; an unknown name does nothing.
void MenuMain::confirmLayerCallBack(engine::Ref* sender) {
    GameController* gc = GameController::getInstance();
    const std::string option = senderName(sender);
    if (option == "ok") {
        gc->setAnalyticsOperation("Quit_Yes");
        click();
        // Stops the lobby's timers, such as the friend polling, before the director is told to
        // end.
        unscheduleAllCallbacks();
        engine::Director::getInstance()->end();
    } else if (option == "cancle") {
        closeOverlay(quitDialog, state.isQuitDialogOpen, true);
    }
}
