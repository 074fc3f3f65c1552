// Sitting at the table: the seat list of a room answer, standing up to watch and sitting
// down again.

#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "engine/base/ActionEase.h"
#include "engine/base/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/services/Log.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "net/detail/JsonRead.h"
#include "screens/common/Buttons.h"
#include "table/GamePlay.h"
#include "table/Player.h"
#include "table/overlays/BettingPanel.h"
#include "table/overlays/ProfileCards.h"
#include "table/overlays/TableInfoOverlay.h"
#include "table/rules/SeatLayout.h"
#include "table/rules/SeatNumbers.h"

namespace {
constexpr int kSeeButtonZ = 20;
// The tag links showEmptyChair, which puts it on the repeating action, with stopHop, which finds
// the action by it.
constexpr int kHopTag = 301;

// A member read as a whole number whether the server wrote it as a number or as text.
bool readWhole(const rapidjson::Value& object, const char* name, int& out) {
    if (json::readIfNumber(object, name, out)) return true;
    std::string text;
    if (!json::readIfString(object, name, text) || text.empty()) return false;
    out = std::atoi(text.c_str());
    return true;
}

std::string userIdOfDevice() {
    return GameController::getInstance()->getStringForKey(SettingsKey::kUserId, "");
}
}  // namespace

// Handles the answer to entering a room, and also serves onSubscribeRoomDone. Status 1 leads to
// the low chips state and leaves seats and table data as they are; only status 0 goes on to fill
// the table. The state held on entry decides the ending: a room switch goes straight to play,
// while a first entry opens the table info.
void GamePlay::onPlayGameDone(int status, std::vector<SEngineIO::userInfo> users,
                              SEngineIO::Document& document) {
    if (status == 1) {
        setGameState(kLowChips);
        return;
    }
    if (status != 0) return;
    hideLoadingLayer();
    readTableData(document);
    seatFromList(users);
    for (size_t i = 0; i < users.size() && i < kSeats; ++i) {
        // Seats of rtype "C" need no download, because seatFromList gives them the fixed picture
        // druvel.png.
        if (users[i].isOccupied && users[i].rtype != "C")
            SEngineIO::getInstance()->downloadProfilePhotoOf(users[i].userId);
    }
    if (state.gameState == kSwitchingRoom) {
        hideLoadingLayer();
        setWaitingText("Waiting opponent...");
        // The label may still show the pot of the room just left.
        nodes.potLabel->setString("₹ 0");
        overlays.betting->park();
        setGameState(kTable);
    } else {
        setGameState(kTableInfo);
    }
    const rapidjson::Value* data = json::member(document, "data");
    int crownSeat = 0;
    // Without the member the crown stays where it was, since setCrown is skipped.
    if (data && json::readIfNumber(*data, "crown_seat", crownSeat)) setCrown(crownSeat);
}

// Copies the room's settings into the state and the info overlay. Each member is optional on its
// own: one that is missing leaves the earlier value and text in place, and a missing "data"
// changes nothing.
void GamePlay::readTableData(const SEngineIO::Document& document) {
    const rapidjson::Value* data = json::member(document, "data");
    if (!data) return;
    int tableNumber = 0;
    const rapidjson::Value* property = json::member(*data, "property");
    if (property && readWhole(*property, "tnumber", tableNumber)) {
        nodes.table->setVisible(true);
        nodes.dealer->setVisible(true);
        nodes.table->setTexture("table" + std::to_string(tableNumber) + ".png");
        // The number picks both pictures: 5 gives table5.png on gamePlayBg2.png, 4 gives
        // table4.png on gamePlayBg.png.
        const bool darkRoom = tableNumber == 3 || tableNumber == 5;
        nodes.background->setTexture(darkRoom ? "gamePlayBg2.png" : "gamePlayBg.png");
        createBlurLoadingEffect();
    }
    int value = 0;
    if (json::readIfNumber(*data, "bv", value)) {
        state.bootValue = value;
        overlays.info->setValue(TableInfoOverlay::kBootValue, "₹" + getChipsFormat(value));
    }
    if (json::readIfNumber(*data, "mbet", value)) {
        // Kept in the state as well as shown, because offerMoves compares the doubled stake with
        // it on a local turn.
        state.chaalLimit = value;
        overlays.info->setValue(TableInfoOverlay::kChaalLimit, "₹" + getChipsFormat(value));
    }
    if (json::readIfNumber(*data, "mblinds", value))
        overlays.info->setValue(TableInfoOverlay::kMaximumBlinds, std::to_string(value));
    if (json::readIfNumber(*data, "plimit", value))
        overlays.info->setValue(TableInfoOverlay::kPotLimit, "₹" + getChipsFormat(value));
    std::string type;
    if (json::readIfString(*data, "ttype", type)) {
        if (type == "PU") overlays.info->setTableType("PUBLIC TABLE");
        if (type == "PR") overlays.info->setTableType("PRIVATE TABLE");
    }
}

// Builds the seats in two passes: the first finds which entry is the local player, the second
// creates a Player for each index, since Player::create needs the local index for every seat. It
// adds seats without removing old ones, so the table has to be cleared first; the entry action of
// kSwitchingRoom and onSubscribeRoomDone do this through removeSeats.
void GamePlay::seatFromList(const std::vector<SEngineIO::userInfo>& users) {
    const std::string me = userIdOfDevice();
    int local = -1;
    for (const SEngineIO::userInfo& user : users) {
        if (!user.isOccupied || user.userId != me) continue;
        // The search ends at the first entry with the device's user id, even when its seat number
        // gives no index. In that case local stays -1 and no seats are built.
        const std::optional<int> index = seatIndexFromWire(user.seatNumber, "own seat");
        if (index) local = *index;
        break;
    }
    if (local < 0) return;
    state.localSeatIndex = local;
    nodes.waitingLabel->setVisible(true);

    const engine::Size window = engine::Director::getInstance()->getVisibleSize();
    for (int index = 0; index < kSeats; ++index) {
        // A short list leaves the seats it does not reach empty.
        const SEngineIO::userInfo user =
            index < static_cast<int>(users.size()) ? users[index] : SEngineIO::userInfo();
        Player* seat =
            Player::create(index, local, user.userName, user.chips, user.isRobot, user.rtype);
        // The slot in state.seats is then left alone, which is why the other handlers test a seat
        // for null before using it.
        if (!seat) continue;
        state.seats[index] = seat;
        nodes.seatsLayer->addChild(seat);
        seat->setVisible(true);
        seat->isBlind = true;
        // A new seat starts as packed and outside the round, so a player who joins during a hand
        // is not taken for one who is playing it. The local seat gets the opposite values further
        // down.
        seat->isPacked = true;
        seat->isInRound = false;
        seat->setCardsVisible(false);
        // The rtype "C" test comes first, so its picture wins even when the robot flag is set as
        // well.
        if (user.rtype == "C")
            overlays.profile->avatar(index)->setSpriteFrame("druvel.png");
        else if (user.isRobot == 1 && user.rtype == "N")
            overlays.profile->avatar(index)->setSpriteFrame("profile_selected1.png");
        if (!user.userId.empty()) seat->setGiftVisible(true);
        if (index != local) continue;

        seat->isPacked = false;
        seat->isInRound = true;
        seat->localSeatIndex = local;
        // The button is created for the local seat alone and becomes part of that seat's node
        // tree. nodes.seeButton is a second pointer to it and must be cleared when the seat goes.
        nodes.seeButton =
            frameButton("see_button.png", [this](engine::Ref* s) { seeBtnCallBack(s); });
        nodes.seeButton->setName("see_button");
        nodes.seeButton->setPosition(window.width / 2 + 62, window.height / 2 - 200);
        showButton(nodes.seeButton, false);
        engine::Menu* menu = engine::Menu::create(nodes.seeButton);
        menu->setPosition(0, 0);
        seat->addChild(menu, kSeeButtonZ);
    }
}

// Takes the seats off the screen and clears their slots, so that later events find null instead of
// a removed node.
void GamePlay::removeSeats() {
    // The loop variable is a reference to the pointer; with a plain copy the array would keep the
    // old addresses.
    for (Player*& seat : state.seats) {
        if (seat) seat->removeFromParent();
        seat = nullptr;
    }
    // The see button lives on the local seat and went with it.
    nodes.seeButton = nullptr;
}

// Turns the local player into a watcher. The seats stay in place, and those that the new list
// shows as free become empty chairs with an invitation to sit. state.localSeatIndex keeps its old
// value, so onPlayerTurn has to check state.spectator before it offers any moves.
void GamePlay::onUnSubscribeRoomDone(int status, int crownSeat, SEngineIO::roomInfo,
                                     std::vector<SEngineIO::userInfo> users) {
    if (status != 0) return;
    state.spectator = true;
    unschedule(kSeeButtonTimer);
    setCrown(crownSeat);
    for (int index = 0; index < kSeats; ++index) {
        // An index past the end of the list counts as free: with three entries, index 3 is not
        // occupied.
        const bool occupied = index < static_cast<int>(users.size()) && users[index].isOccupied;
        Player* seat = state.seats[index];
        if (occupied || !seat) continue;
        seat->isInRound = false;
        seat->isBlind = true;
        seat->isPacked = true;
        seat->setGiftVisible(false);
        if (index == state.localSeatIndex && nodes.seeButton) showButton(nodes.seeButton, false);
        showEmptyChair(seat);
        seat->setHeaderVisible(false);
        seat->setCardsVisible(false);
        seat->displayPlayerName(false);
    }
    setGameState(kTable);
}

// Sits the player down again by rebuilding the seats from the new list. On a failure the old seats
// and the watching state remain, yet the status is still passed on, so status 1 opens the low
// chips overlay here too.
void GamePlay::onSubscribeRoomDone(int status, std::vector<SEngineIO::userInfo> users,
                                   SEngineIO::Document& document) {
    if (status == 0) {
        // Must come before onPlayGameDone, which adds a new set of seats and would otherwise leave
        // the old ones on the layer.
        removeSeats();
        state.spectator = false;
    }
    onPlayGameDone(status, std::move(users), document);
    // onPlayGameDone may have ended in kTableInfo. Moving on to kTable runs enterTable, which
    // hides that overlay again; if the state is kTable already, the call does nothing.
    if (status == 0) setGameState(kTable);
}

void GamePlay::showEmptyChair(Player* seat) {
    seat->avatar->setSpriteFrame("Chair.png");
    // Ends an earlier hop and puts the avatar back at its base, so that a second call does not add
    // another hop on top or start from a raised position.
    stopHop(seat);
    // One hop rises 10 units in a quarter of a second and falls by the same amount in the next, so
    // the repeated relative moves add up to zero and the avatar does not drift.
    engine::Action* hop = engine::RepeatForever::create(engine::Sequence::create(
        engine::EaseOut::create(engine::MoveBy::create(0.25f, engine::Vec2(0, 10)), 2),
        engine::EaseIn::create(engine::MoveBy::create(0.25f, engine::Vec2(0, -10)), 2), nullptr));
    hop->setTag(kHopTag);
    seat->avatar->runAction(hop);
    seat->sitHere->setVisible(true);
}

void GamePlay::stopHop(Player* seat) {
    seat->avatar->stopActionByTag(kHopTag);
    const bool left = isLeftSideOffset(seat->seatOffset);
    // Stopping in mid-hop leaves the avatar up to 10 units too high, so its place is worked out
    // afresh from the seat layout.
    seat->avatar->setPosition(
        seatParts(seat->kind, seat->background->getContentSize(), left).avatar);
}

// Gives null both when no valid local index is set and when that slot holds no seat.
Player* GamePlay::localSeat() const {
    return isSeatIndex(state.localSeatIndex) ? state.seats[state.localSeatIndex] : nullptr;
}
