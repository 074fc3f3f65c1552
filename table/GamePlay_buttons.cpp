// The table's buttons and the handlers of the overlays they open. Every handler first checks
// the overlay state it belongs to and plays the button sound only when it acts.

#include "app/GameController.h"
#include "engine/base/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "net/SEngineIO.h"
#include "screens/common/Buttons.h"
#include "table/GamePlay.h"
#include "table/Player.h"
#include "table/overlays/BettingPanel.h"
#include "table/overlays/LeaveOptionsOverlay.h"
#include "table/overlays/LevelUpOverlay.h"
#include "table/overlays/LowChipsOverlay.h"
#include "table/overlays/SettingsOverlay.h"
#include "table/overlays/SideShowRequestOverlay.h"
#include "table/overlays/TableInfoOverlay.h"

namespace {
constexpr const char* kButtonSound = "sfx_btn_press.mp3";
constexpr const char* kMusic = "bgm_ingame_bg.mp3";

GameController* gc() {
    return GameController::getInstance();
}
void pressSound() {
    gc()->playSFX(kButtonSound);
}
// Stops a second press while the first is still being carried out. A null sender, or one that is
// not a menu item, makes the cast yield null and is ignored.
void disableSender(engine::Ref* sender) {
    if (auto* item = dynamic_cast<engine::MenuItem*>(sender)) item->setEnabled(false);
}
}  // namespace

void GamePlay::leaveBtnCallBack(engine::Ref*) {
    if (state.gameState != kTable) return;
    pressSound();
    setGameState(kLeaveOptions);
}

// What back does depends on the open overlay. States without a case, such as chat, profile, level
// up and low chips, ignore it silently and close only through their own handlers.
void GamePlay::backBtnCallBack(engine::Ref*) {
    switch (state.gameState) {
        case kTable:
            pressSound();
            setGameState(kLeaveOptions);
            break;
        case kTableInfo:
            pressSound();
            setGameState(kTable);
            // Opens the invite overlay once after the table info. With the flag at 0 the first
            // back goes to kTable and on to kInvite, and the flag becomes -1; the next back from
            // the info overlay stops at kTable.
            if (state.privateInviteFlag == 0) {
                state.privateInviteFlag = -1;
                setGameState(kInvite);
            }
            break;
        case kGifts:
        case kSettings:
            pressSound();
            setGameState(kTable);
            break;
        default:
            break;
    }
}

void GamePlay::settingBtnCallBack(engine::Ref*) {
    if (state.gameState != kTable) return;
    pressSound();
    setGameState(kSettings);
}

void GamePlay::infoBtnCallBack(engine::Ref*) {
    if (state.gameState != kTable) return;
    pressSound();
    // Shown before the overlay opens, so the player always has the button to close it.
    showButton(overlays.info->okButton(), true);
    setGameState(kTableInfo);
}

void GamePlay::chatBtnCallBAck(engine::Ref*) {
    if (state.gameState != kTable || state.spectator) return;
    pressSound();
    setGameState(kChat);
}

void GamePlay::inviteBtnCallBack(engine::Ref*) {
    if (state.gameState != kTable || state.spectator) return;
    pressSound();
    setGameState(kInvite);
}

// Flips one stored switch, redraws it, then applies the change to the running game. The row number
// picks both the stored key and the case below, so the order of kStoredKeys and the cases must
// match.
void GamePlay::settingOptionCallBack(engine::Ref* sender) {
    if (state.gameState != kSettings) return;
    const int row = SettingsOverlay::rowOf(senderName(sender));
    // A negative row means that the sender's name belongs to no switch.
    if (row < 0) return;
    const char* key = SettingsOverlay::kStoredKeys[row];
    // A key that was never stored reads as false, so the first press on it switches the setting
    // on.
    const bool on = !gc()->getBoolForKey(key, false);
    gc()->setBoolForKey(key, on);
    overlays.settings->showSwitch(row, on);
    switch (row) {
        case 0:  // background music
            // The two directions mirror each other: music is enabled before the track starts, and
            // sounds are stopped before music is disabled.
            if (on) {
                gc()->setBGMEnabled(true);
                gc()->playBGM(kMusic, true);
            } else {
                gc()->stopSounds();
                gc()->setBGMEnabled(false);
            }
            // Played last, so that stopSounds above cannot cut off the click.
            pressSound();
            break;
        case 1:  // sound effects: switched off, this press is already silent
            gc()->setSFXEnabled(on);
            if (on) pressSound();
            break;
        default:  // strength meter
            pressSound();
            if (Player* local = localSeat()) {
                // A hand still played blind shows its meter once it is seen.
                local->meterPanel->setVisible(on && !local->isBlind);
            }
            break;
    }
}

// Carries out the choice made in the leave overlay. Closing and standing up are handled here;
// leaving and switching rooms only send a request, and the scene moves on when the server reports
// the departure to onUserLeftRoomDone.
void GamePlay::leaveGameOption(engine::Ref* sender) {
    if (state.gameState != kLeaveOptions) return;
    overlays.leave->close();
    // The dealer's visibility serves as the sign of being seated, here and in
    // lowChipsBtnOptionCallBack. On this path the chosen option is not looked at: each one leads
    // to the lobby.
    if (!nodes.dealer->isVisible()) {
        // No seat yet: nothing to leave on the server.
        leaveTable(GameController::kLobby);
        return;
    }
    const std::string option = senderName(sender);
    SEngineIO* io = SEngineIO::getInstance();
    if (option == "CLOSE") {
        pressSound();
        disableSender(sender);
        returnToTableSoon();
    } else if (option == "BACK-TO-LOBY") {
        pressSound();
        disableSender(sender);
        // Stays up until the server answers; onUserLeftRoomDone hides it just before it opens the
        // lobby.
        showLoadingLayer();
        io->leaveRoom();
    } else if (option == "STANDUP" && !state.spectator) {
        pressSound();
        gc()->setAnalyticsOperation("Stand_up");
        disableSender(sender);
        if (Player* local = localSeat()) local->hide_D();
        // Both panels are put away because neither a side show request nor a betting turn makes
        // sense once the player stands.
        overlays.sideShow->park();
        overlays.betting->park();
        // Compares the count before the decrement, as onUserLeftRoomDone does: with two in the
        // round, one standing up ends it.
        if (state.playersInRound-- == 2) state.gameRunning = false;
        io->unSubscribeRoom();
    } else if (option == "SWITCHROOM") {
        pressSound();
        gc()->setAnalyticsOperation("Switch_room");
        disableSender(sender);
        showLoadingLayer();
        // The reply reaches onUserLeftRoomDone with the reason "switch", which sets kSwitchingRoom
        // instead of leaving for the lobby.
        io->switchRoom();
    }
}

void GamePlay::levelUpOkCallBack(engine::Ref*) {
    if (state.gameState != kLevelUp) return;
    pressSound();
    overlays.levelUp->close();
    setGameState(kTable);
}

void GamePlay::lowChipsBtnOptionCallBack(engine::Ref* sender) {
    if (state.gameState != kLowChips || senderName(sender) != "back") return;
    pressSound();
    // Cleared before anything else is decided, because onUserLeftRoomDone does not record a
    // session result while it is set.
    gc()->isLowChips = false;
    overlays.lowChips->close();
    // A seated player goes back to the table; anyone else has nothing to return to and is sent to
    // the lobby.
    if (nodes.dealer->isVisible()) {
        setGameState(kTable);
        return;
    }
    showLoadingLayer();
    leaveTable(GameController::kLobby);
}

void GamePlay::chatCloseCallBack(engine::Ref*) {
    if (state.gameState != kChat) return;
    pressSound();
    setGameState(kTable);
}

void GamePlay::profileCloseCallBack(engine::Ref*) {
    if (state.gameState != kProfile) return;
    pressSound();
    setGameState(kTable);
}

// Until the 0.1 seconds are over the state is still kLeaveOptions, so the table's buttons, which
// require kTable, ignore presses in the meantime.
void GamePlay::returnToTableSoon() {
    scheduleOnce([this](float) { setGameState(kTable); }, 0.1f, "returnToTable");
}

// Listeners go first, so no server event reaches this table while the next scene is being created.
void GamePlay::leaveTable(int scene) {
    removeAllListener();
    gc()->createScene(scene, 0);
}
