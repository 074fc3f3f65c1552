// What reaches the table from outside: the network slots, touches, the back key and the loss
// of the connection.

#include "app/GameController.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Sprite.h"
#include "engine/base/Touch.h"
#include "engine/render/Label.h"
#include "engine/services/Log.h"
#include "table/GamePlay.h"
#include "table/Player.h"
#include "table/overlays/InviteOverlay.h"
#include "table/overlays/LeaveOptionsOverlay.h"
#include "table/overlays/LevelUpOverlay.h"
#include "table/overlays/ProfileCards.h"

namespace {
// Connects the table with its input sources and turns what arrives into a state change or a server
// request. createAllListener registers the key and touch listeners on the table node and fills
// _slots with callbacks on SEngineIO, which removeAllListener lets go again. The touch and key
// handlers consult state.gameState, so the same tap or key has a different effect, or none,
// depending on what is open. Seats are counted from 0 here, while requests to the server carry the
// index plus one. Both kinds of connection failure end in leaveForLogin.
bool isSeatTaken(int index) {
    const std::vector<SEngineIO::userInfo>& users = SEngineIO::getInstance()->seatUsers;
    // The user list can be shorter than the table; an index past its end counts as a free seat.
    return index < static_cast<int>(users.size()) && users[index].isOccupied;
}

// `node` contains the touch, tested in the space of its parent.
bool touches(const engine::Node* node, const engine::Touch* touch) {
    // A bounding box is given in the parent's coordinates, so the touch is converted there and not
    // into the node's own space. The node must therefore have a parent.
    const engine::Vec2 at = node->getParent()->convertToNodeSpace(touch->getLocation());
    return node->getBoundingBox().containsPoint(at);
}
}  // namespace

// The lambdas capture the table without owning it, so the slots have to be released before the
// table goes away.
void GamePlay::createAllListener() {
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event* event) {
        onKeyReleased(key, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    auto* touch = engine::EventListenerTouchOneByOne::create();
    touch->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    touch->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    touch->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    touch->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) {
        onTouchCancelled(t, e);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, this);

    createSocialListeners();
    using IO = SEngineIO;
    using Users = std::vector<IO::userInfo>;
    _slots.take(&IO::internetOffListener, [this](int status) { onInternetOff(status); });
    _slots.take(&IO::receivedErrorListener, [this](int status) { onReceivedError(status); });
    // The users are this callback's own copy and can be moved on; the document is only passed
    // through by reference.
    _slots.take(&IO::playGameListener, [this](int status, Users users, IO::Document& document) {
        onPlayGameDone(status, std::move(users), document);
    });
    _slots.take(&IO::userJoinRoomListener, [this](int status, int seat, IO::userInfo user) {
        onUserJoinRoomDone(status, seat, std::move(user));
    });
    _slots.take(&IO::userLeftRoomListener, [this](int status, int winCount, int seat,
                                                  IO::userInfo user, std::string reason,
                                                  int crownSeat) {
        onUserLeftRoomDone(status, winCount, seat, std::move(user), std::move(reason), crownSeat);
    });
    _slots.take(&IO::gameStartListener,
                [this](int status, double milliseconds) { onGameStart(status, milliseconds); });
    _slots.take(&IO::switchRoomListener,
                [this](int status, std::string text) { onSwitchRoom(status, std::move(text)); });
    _slots.take(&IO::unSubscribeRoomListener,
                [this](int status, int crownSeat, IO::roomInfo room, Users users) {
                    onUnSubscribeRoomDone(status, crownSeat, std::move(room), std::move(users));
                });
    _slots.take(&IO::subscribeRoomListener,
                [this](int status, Users users, IO::Document& document) {
                    onSubscribeRoomDone(status, std::move(users), document);
                });
    _slots.take(&IO::joinRoomWithRoomIDListener,
                [this](int status, IO::roomInfo room, Users users) {
                    onJoinRoomWithRoomIDDone(status, std::move(room), std::move(users));
                });
    createRoundListeners();
}

// Covers the network slots only; the key and touch listeners are registered against the node and
// are left alone here.
void GamePlay::removeAllListener() {
    _slots.release();
}

// Each path returns true, whether or not a seat was hit, so the touch is claimed and its end still
// reaches onTouchEnded, where the dealer is tested.
bool GamePlay::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (state.gameState != kTable || !nodes.table->isVisible()) return true;
    for (int index = 0; index < kSeats; ++index) {
        Player* seat = state.seats[index];
        if (!seat) continue;
        // A spectator can only pick a free seat: tapping index 2 asks the server for seat 3. Taken
        // seats ignore the tap, and gifts and profiles stay out of reach.
        if (state.spectator) {
            if (!isSeatTaken(index) && touches(seat->background, touch)) {
                SEngineIO::getInstance()->subscribeRoom(index + 1);
                return true;
            }
            continue;
        }
        // The gift panel is tested before the background, so where the two overlap on one seat the
        // tap opens the gifts and not that seat's profile.
        if (seat->giftPanel->isVisible() && touches(seat->giftPanel, touch)) {
            state.selectedSeat = index;
            GameController::getInstance()->setAnalyticsOperation("Gifts_store");
            setGameState(kGifts);
            continue;
        }
        // An empty name label marks a seat with no profile to open.
        if (touches(seat->background, touch) && !seat->nameLabel->getString().empty()) {
            state.selectedSeat = index;
            openProfileLayerInfo(index);
            // The card starts with the name already on the seat; onTableUserInfo fills in the
            // statistics when they arrive.
            overlays.profile->name(index)->setString(seat->nameLabel->getString());
            SEngineIO::getInstance()->getTableUserInfo(index + 1);
            setGameState(kProfile);
            return true;
        }
    }
    return true;
}

// Only the point where the finger lifts counts, not where it went down. Spectators cannot tip.
void GamePlay::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (state.spectator || state.gameState != kTable || !nodes.dealer->isVisible()) return;
    if (touches(nodes.dealer, touch)) setGameState(kDealerTip);
}

void GamePlay::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    using Key = engine::EventKeyboard::KeyCode;
    if (key != Key::KEY_BACK && key != Key::KEY_ESCAPE && key != Key::KEY_BACKSPACE) return;
    // The key is consumed even in states where the switch below does nothing with it.
    if (event) event->stopPropagation();
    switch (state.gameState) {
        case kTable:
            setGameState(kLeaveOptions);
            break;
        case kLeaveOptions:
            overlays.leave->close();
            // Unlike the other overlays, this one goes back through returnToTableSoon and not by
            // setting kTable at once.
            returnToTableSoon();
            break;
        case kInvite:
            setGameState(kCloseInvite);
            break;
        case kTableInfo:
            setGameState(kTable);
            // A flag of 0 means an invitation is still due after the table info. It becomes -1
            // before the invite overlay opens, so closing the info again leads just to the table.
            if (state.privateInviteFlag == 0) {
                state.privateInviteFlag = -1;
                setGameState(kInvite);
            }
            break;
        case kLevelUp:
            overlays.levelUp->close();
            setGameState(kTable);
            break;
        case kChat:
        case kProfile:
        case kDealerTip:
        case kGifts:
        case kSettings:
            setGameState(kTable);
            break;
        default:
            break;  // a room switch, the low-chips notice: the key waits
    }
}

void GamePlay::onInternetOff(int status) {
    engine::log("table: connection lost (code %d)", status);
    leaveForLogin();
}

void GamePlay::onReceivedError(int status) {
    engine::log("table: server connection error (code %d)", status);
    leaveForLogin();
}

void GamePlay::leaveForLogin() {
    stopAllActions();
    // Set before leaveTable, so the flag is already up when the login mode takes over.
    GameController::getInstance()->showConnectionError = true;
    leaveTable(GameController::kLoginMode);
}
