// Turns and moves: the round's network slots, the turn event in its order of steps, the
// answer to the local move, a seat that has seen, a pack, the message plate and the pot.

#include "app/GameController.h"
#include "engine/base/ActionInstant.h"
#include "engine/base/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/services/Log.h"
#include "engine/ui/MenuItem.h"
#include "net/detail/JsonRead.h"
#include "screens/common/Buttons.h"
#include "screens/entry/Notification.h"
#include "table/GamePlay.h"
#include "table/Player.h"
#include "table/overlays/BettingPanel.h"
#include "table/overlays/SideShowRequestOverlay.h"
#include "table/rules/SeatNumbers.h"
#include "table/rules/Stake.h"
#include "table/rules/TurnEvent.h"

namespace {
constexpr const char* kPotTimer = "potChips";
constexpr float kPotDelay = 0.8f;
constexpr int kToastZ = 1000;
constexpr int kMessageZ = 10;
constexpr float kMessageSeconds = 3;

// Counts from the network engine's user list, not from state.seats, where an unoccupied place can
// hold a Player too.
int occupiedSeats() {
    int count = 0;
    for (const SEngineIO::userInfo& user : SEngineIO::getInstance()->seatUsers)
        count += user.isOccupied ? 1 : 0;
    return count;
}

const char* turnHeader(const Player& seat) {
    return seat.isBlind ? "BLIND" : "CHAAL";
}
}  // namespace

// Fills the slots of a running round. Thirteen events share one signature and are listed as pairs
// of slot and handler, so a further event of that kind needs just one more row. The pack event
// brings a user record instead of a document and is connected separately.
void GamePlay::createRoundListeners() {
    using IO = SEngineIO;
    using Handler = void (GamePlay::*)(int, IO::Document&);
    const std::pair<IO::DocumentListener IO::*, Handler> documentSlots[] = {
        {&IO::playerTurnListener, &GamePlay::onPlayerTurn},
        {&IO::playerMoveListener, &GamePlay::onPlayerMove},
        {&IO::showCardInfoListener, &GamePlay::onShowCardInfo},
        {&IO::sideShowRequestListener, &GamePlay::onSideShowRequest},
        {&IO::sideShowProcessListener, &GamePlay::onSideShowProcess},
        {&IO::sideShowCardListener, &GamePlay::onSideShowCard},
        {&IO::collectBootListener, &GamePlay::onCollectBootAmount},
        {&IO::playerTableCardListener, &GamePlay::onPlayerTableCard},
        {&IO::showCardListener, &GamePlay::onShowCard},
        {&IO::gameWinListener, &GamePlay::onGameWin},
        {&IO::userChipsCutListener, &GamePlay::onUserChipsCut},
        {&IO::tournamentUserChipsCutListener, &GamePlay::onTournamentUserChipsCut},
        {&IO::levelUpListener, &GamePlay::onLevelUp},
    };
    for (const auto& [slot, handler] : documentSlots) {
        // The handler is captured under its own name because a lambda in C++17 cannot capture a
        // structured binding directly.
        _slots.take(slot, [this, handler = handler](int status, IO::Document& document) {
            (this->*handler)(status, document);
        });
    }
    _slots.take(&IO::userPackListener,
                [this](int status, IO::userInfo user) { onUserPack(status, std::move(user)); });
}

// Applies one turn event: first what the acting seat has just done, then whose turn comes next.
// The order matters, since headers depend on the blind flag and the betting panel is parked by
// some outcomes before the local turn slides it in again.
void GamePlay::onPlayerTurn(int status, SEngineIO::Document& document) {
    const rapidjson::Value* data = json::member(document, "data");
    if (status != 0 || !data) return;
    const std::optional<TurnEvent> turn = readTurnEvent(*data);
    if (!turn) return;
    // Gives null for a number that belongs to no seat and for an empty slot. An absent number is
    // looked up as 0.
    auto seatOf = [this](const std::optional<int>& number) -> Player* {
        const std::optional<int> index = seatIndexOfNumber(number.value_or(0));
        return index ? state.seats[*index] : nullptr;
    };
    Player* acting = seatOf(turn->currentTurn);
    Player* next = seatOf(turn->nextTurn);
    const int localNumber = seatNumberOfIndex(state.localSeatIndex);

    // 1. to 3.: the plates, the acting seat's blind flag, the pot.
    nodes.waitingLabel->setVisible(false);
    overlays.sideShow->park();
    // Set before the headers are written, because turnHeader reads this flag. An event without the
    // flag leaves the seat as it was.
    if (acting && turn->blind) acting->isBlind = *turn->blind;
    if (turn->potChips) {
        nodes.potLabel->setVisible(true);
        const std::string pot = getChipsFormat(*turn->potChips);
        // The text is copied into the callback, which runs 0.8 seconds later, when the event is no
        // longer there.
        scheduleOnce([this, pot](float) { setTableChips(pot); }, kPotDelay, kPotTimer);
    }
    // 4. A declined side show, told to everybody but the one who declined. The pair was
    // checked when the request came; a side show whose request this table never saw (it sat
    // down during it) has no pair and is not shown.
    const std::optional<int> partner = state.sideShowPartner;
    if (turn->sideShowProcess && turn->sideShowAccepted == false && partner &&
        *partner != state.localSeatIndex && state.seats[*partner]) {
        state.seats[*partner]->setHeader("decline");
        sideShowInfoMsgShow(seatName(*partner) + " decline side show");
    }
    // 5. and 6.: the outcome of a side show, a pack, or a bet.
    if (turn->sideShowResult) {
        overlays.betting->park();
        const std::optional<int> requester = state.sideShowRequester;
        if (requester && partner) {
            const SideShowOutcome outcome = sideShowOutcome(*requester, *partner, turn->pack);
            if (Player* loser = state.seats[outcome.loser]) {
                const int loserIndex = outcome.loser;
                // The callback keeps the index, not the seat pointer, because the seats can be
                // removed or rebuilt within the two seconds.
                scheduleOnce([this, loserIndex](float) { hideSideShowPlayerCard(loserIndex); }, 2,
                             "sideShowLoser");
                loser->background->setOpacity(150);
                // The loser is out of the round now, not when its cards go.
                if (--state.playersInRound <= 1) state.gameRunning = false;
            }
            sideShowInfoMsgShow(sideShowResultText(outcome.winner == state.localSeatIndex,
                                                   seatName(outcome.winner)));
        }
    } else if (turn->pack) {
        // A pack from a seat outside the round is ignored, so it does not lower the number of
        // players.
        if (acting && acting->isInRound) {
            acting->isPacked = true;
            acting->background->setOpacity(150);
            acting->setHeader("PACK");
            acting->setCardsVisible(false);
            showDelarMsg(seatName(acting->seatIndex) + " pack.");
            // Going from three players to two keeps the game running; going from two to one ends
            // it.
            if (--state.playersInRound <= 1) state.gameRunning = false;
            overlays.betting->park();
            if (acting->seatIndex == state.localSeatIndex && nodes.seeButton)
                showButton(nodes.seeButton, false);
        }
    } else if (acting && turn->currentTurn != turn->nextTurn) {
        acting->coinAnimation(false, turn->amount);
        if (acting->seatIndex != state.localSeatIndex) acting->updatePlayerChips(turn->amount);
    }
    // 7. The timer ring moves on.
    if (acting) acting->hide_D();
    if (next) next->show_D();
    // 8. and 9.: the local turn, or the next seat's header. A watcher's old seat number may
    // belong to somebody else by now: the panel is for a seated player only.
    if (next && turn->nextTurn == localNumber && !state.spectator) {
        // Any other state means that the player is looking at something besides the table and
        // could miss the turn.
        if (state.gameState != kTable) remindOfTurn();
        next->setHeader(turnHeader(*next));
        BettingPanel* panel = overlays.betting;
        // Each local turn starts from the undoubled stake, so there is nothing to take back and
        // minus is closed. Plus is opened here and may be closed again by offerMoves, which
        // therefore has to run afterwards.
        BettingPanel::setButtonEnabled(panel->minusButton(), false);
        state.doubled = false;
        state.packing = false;
        BettingPanel::setButtonEnabled(panel->plusButton(), true);
        panel->slideIn();
        if (turn->next) offerMoves(*turn->next);
    } else if (turn->nextTurn) {
        // The number 0 is taken as the first slot directly; other numbers use the seat found
        // above. A watcher also gets here when the turn falls to his old number, and sees just the
        // header.
        Player* seat = *turn->nextTurn == 0 ? state.seats[0] : next;
        if (seat) seat->setHeader(turnHeader(*seat));
    }
}

// Sets the stake and shows the moves the server allows; a flag that is false hides its button, so
// nothing remains from an earlier turn.
void GamePlay::offerMoves(const NextUserFlags& flags) {
    BettingPanel* panel = overlays.betting;
    if (flags.stake) setStake(*flags.stake);
    // Checked after setStake, so that the limit is compared with this turn's stake. This step can
    // only close plus; onPlayerTurn opens it.
    if (!doublingWithinLimit(state.currentStake, state.chaalLimit))
        BettingPanel::setButtonEnabled(panel->plusButton(), false);
    showButton(panel->blindButton(), flags.blind);
    showButton(panel->chaalButton(), flags.chal);
    showButton(panel->showButton(), flags.show);
    showButton(panel->sideShowButton(), flags.sideShow);
}

void GamePlay::remindOfTurn() {
    const float w = engine::Director::getInstance()->getVisibleSize().width;
    Notification* toast = Notification::create(1, "PLEASE PLAY YOUR TURN!");
    addChild(toast, kToastZ);
    // The toast slides to x = w, waits, moves on to 2w and is removed after 2.5 seconds. At a
    // width of 1000 it stops at 1000 and leaves towards 2000.
    toast->runAction(engine::Sequence::create(engine::MoveTo::create(0.5f, engine::Vec2(w, 0)),
                                              engine::DelayTime::create(1.5f),
                                              engine::MoveTo::create(0.5f, engine::Vec2(2 * w, 0)),
                                              engine::RemoveSelf::create(), nullptr));
    GameController::getInstance()->playSFX("sfx_notification.mp3");
}

// Reacts to the server's reply to the local player's own move. Success just puts the betting panel
// away; the chips themselves move when onPlayerTurn handles the turn event. A refusal opens the
// low chips overlay.
void GamePlay::onPlayerMove(int status, SEngineIO::Document&) {
    if (status != 0) {
        setGameState(kLowChips);
        return;
    }
    overlays.betting->slideTo(ParkedLayer::kParkedY);
}

// Marks a seat as having seen its cards and adjusts the local player's moves to that. The "chal"
// member only has to be present; its value is not read.
void GamePlay::onShowCardInfo(int status, SEngineIO::Document& document) {
    const rapidjson::Value* data = json::member(document, "data");
    int seatNumber = 0;
    if (status != 0 || !data || !json::member(*data, "chal") ||
        !json::readIfNumber(*data, "sno", seatNumber))
        return;
    const std::optional<int> index = seatIndexFromWire(seatNumber, "SHOW_CARD_INFO sno");
    if (!index || !state.seats[*index]) return;
    Player* seen = state.seats[*index];
    seen->setHeader("CHAAL");
    seen->isBlind = false;
    showDelarMsg(seatName(*index) + " card seen.");
    BettingPanel* panel = overlays.betting;
    const Player* local = localSeat();
    // A side show is offered only with more than two occupied seats, when the local player has
    // seen too and sits right after this seat. A visible show button rules it out. The blind flag
    // is cleared above, before this test reads the local seat.
    if (occupiedSeats() > 2 && local && !local->isBlind &&
        sitsDirectlyBefore(seatNumber, state.localSeatIndex) && !panel->showButton()->isVisible())
        showButton(panel->sideShowButton(), true);
    // After seeing their own cards the local player can no longer bet blind, so the one button
    // replaces the other.
    if (*index == state.localSeatIndex) {
        showButton(panel->blindButton(), false);
        showButton(panel->chaalButton(), true);
    }
}

// Concerns the local seat alone; the packs of other seats are shown by onPlayerTurn.
void GamePlay::onUserPack(int status, SEngineIO::userInfo user) {
    if (status != 0 || user.seatNumber != seatNumberOfIndex(state.localSeatIndex)) return;
    if (nodes.seeButton) showButton(nodes.seeButton, false);
    overlays.betting->slideTo(ParkedLayer::kParkedY);
}

// Shows a message for three seconds. Plate and label are separate nodes at the same point, because
// the plate is stretched to 1.5 times its width and a label inside it would be stretched as well.
void GamePlay::sideShowInfoMsgShow(std::string text) {
    const engine::Size window = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 at(window.width / 2, window.height / 2 + 50);
    engine::Sprite* plate = engine::Sprite::createWithSpriteFrameName("tableInfoPenal.png");
    plate->setPosition(at);
    plate->setScaleX(1.5f);
    addChild(plate, kMessageZ);
    engine::Label* label = engine::Label::createWithTTF(text, "ARJULIAN.ttf", 30);
    label->setPosition(at);
    addChild(label, kMessageZ);
    // Each node gets its own sequence, since a running action belongs to a single target.
    for (engine::Node* node :
         {static_cast<engine::Node*>(plate), static_cast<engine::Node*>(label)})
        node->runAction(engine::Sequence::create(engine::DelayTime::create(kMessageSeconds),
                                                 engine::RemoveSelf::create(), nullptr));
}

void GamePlay::setTableChips(std::string text) {
    nodes.potLabel->setString("₹ " + text);
}

// Looks the name up in the network engine's list, which can be shorter than the table. With three
// entries, index 3 gives an empty string, as does an invalid index.
std::string GamePlay::seatName(int seatIndex) const {
    const std::vector<SEngineIO::userInfo>& users = SEngineIO::getInstance()->seatUsers;
    if (!isSeatIndex(seatIndex) || seatIndex >= static_cast<int>(users.size())) return "";
    return users[seatIndex].userName;
}
