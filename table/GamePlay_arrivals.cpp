// Users sitting down at the table and leaving it.

#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/MenuItem.h"
#include "screens/common/Buttons.h"
#include "table/GamePlay.h"
#include "table/Player.h"
#include "table/overlays/BettingPanel.h"
#include "table/overlays/ProfileCards.h"
#include "table/rules/NameFormat.h"
#include "table/rules/SeatNumbers.h"

namespace {
// An empty id has to fail first: the stored id defaults to "" when nothing is saved, so without
// this test a user without an id would count as the device's own user.
bool isDeviceUser(const SEngineIO::userInfo& user) {
    return !user.userId.empty() &&
           user.userId == GameController::getInstance()->getStringForKey(SettingsKey::kUserId, "");
}

// Reads the engine's shared seat list at the moment of the call, so the result is only as current
// as that list.
int occupiedSeats() {
    int count = 0;
    for (const SEngineIO::userInfo& user : SEngineIO::getInstance()->seatUsers)
        count += user.isOccupied ? 1 : 0;
    return count;
}
}  // namespace

// Fills in one seat for a new player: default pictures for some robots, then name, greeting and
// photo request for the rest. It leaves the round state alone, so an arrival never changes who is
// playing.
void GamePlay::onUserJoinRoomDone(int status, int seatNumber, SEngineIO::userInfo user) {
    // A watcher's arrival changes nothing at the table.
    if (status != 0 || !user.isOccupied) return;
    const std::optional<int> index = seatIndexFromWire(seatNumber, "NU sno");
    if (!index) return;
    Player* seat = state.seats[*index];
    // A slot in state.seats can be null, and everything below writes through this pointer.
    if (!seat) return;
    // Only a robot whose rtype is "N" gets the stock pictures here. It still passes the test
    // further down, so a photo is requested for it as well.
    if (user.isRobot == 1 && user.rtype == "N") {
        seat->avatar->setSpriteFrame("player_male.png");
        overlays.profile->avatar(*index)->setSpriteFrame("profile_selected1.png");
        overlays.profile->name(*index)->setString(user.userName);
        seat->sitHere->setVisible(false);
    }
    seat->setGiftVisible(true);
    seat->nameLabel->setString(cutName(user.userName, 5, 7, "..."));
    seat->nameLabel->setVisible(true);
    const char* greeting = GameController::getRandom(0, 1) == 0 ? "swagat che " : "wel come ";
    showDelarMsg(greeting + cutName(user.userName, 5, 7, "..."));
    // The device's own user and users of rtype "C" skip both the photo request and stopHop.
    // onGameStart applies the same "C" rule when it asks for photos again.
    if (!isDeviceUser(user) && user.rtype != "C") {
        SEngineIO::getInstance()->downloadProfilePhotoOf(user.userId);
        stopHop(seat);
    }
}

// Two separate paths: when the device's own user has left, the table closes or switches room; when
// somebody else has, the seat is emptied and the table may fall back to waiting. A failed status
// changes nothing.
void GamePlay::onUserLeftRoomDone(int status, int winCount, int seatNumber,
                                  SEngineIO::userInfo user, std::string reason, int crownSeat) {
    if (status != 0) return;
    if (isDeviceUser(user)) {
        // A room switch stays in this scene, so neither the lobby nor the session result is
        // touched.
        if (reason == "switch") {
            setGameState(kSwitchingRoom);
            return;
        }
        GameController* gc = GameController::getInstance();
        // While isLowChips is set, the earlier session result is kept.
        if (!gc->isLowChips) gc->lastSessionResult = winCount;
        hideLoadingLayer();
        leaveTable(GameController::kLobby);
        return;
    }
    // The crown is updated before the watcher test, so a watcher's departure still refreshes it.
    setCrown(crownSeat);
    if (seatNumber == -1) return;  // a watcher left
    const std::optional<int> index = seatIndexFromWire(user.seatNumber, "RU seat");
    if (!index || !state.seats[*index]) return;
    Player* seat = state.seats[*index];
    // The message takes the name from the label, so it has to be built before the label is cleared
    // a few lines below.
    showDelarMsg(seat->nameLabel->getString() + " has left the table.");
    seat->setGiftVisible(false);
    seat->giftPicture->setTexture("gift7.png");
    seat->isInRound = false;
    // Dims the empty seat; onGameStart puts every seat back to 255.
    seat->background->setOpacity(150);
    seat->nameLabel->setString("");
    seat->avatar->setSpriteFrame("player_male.png");
    seat->sitHere->setVisible(false);
    seat->setHeaderVisible(false);
    seat->setCardsVisible(false);
    seat->displayPlayerName(false);
    if (state.spectator) showEmptyChair(seat);
    // The comparison sees the count before the decrement: 2 becomes 1 and ends the round, while 3
    // becomes 2 and play goes on.
    if (state.playersInRound-- == 2) state.gameRunning = false;

    if (occupiedSeats() != 1) return;
    // The last opponent has gone: back to waiting, without a pot.
    stopAllActions();
    // This also drops the countdown that onGameStart scheduled, which would otherwise go on
    // calling updateGame while the table waits for an opponent.
    unscheduleAllCallbacks();
    showDelarMsg("waiting for opponents..");
    setWaitingText("waiting for opponents..");
    nodes.waitingLabel->setVisible(true);
    overlays.betting->park();
    nodes.potLabel->setVisible(false);
    if (Player* local = localSeat()) {
        local->hide_D();
        local->setHeader("");
        local->setCardsVisible(false);
    }
    if (nodes.seeButton) showButton(nodes.seeButton, false);
    seat->hide_D();
}
