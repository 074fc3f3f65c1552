// The local player's betting buttons and the see button. Every handler acts only with no
// overlay open and plays the button sound; the server decides what a move means.

#include "app/GameController.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/ui/MenuItem.h"
#include "screens/common/Buttons.h"
#include "table/GamePlay.h"
#include "table/Player.h"
#include "table/overlays/BettingPanel.h"
#include "table/rules/Stake.h"

namespace {
// Callers must return at once on false, before touching any state. A press that is refused here
// makes no sound.
bool pressed(const GamePlay& table) {
    if (table.gameState() != GamePlay::kTable) return false;
    GameController::getInstance()->playSFX("sfx_btn_press.mp3");
    return true;
}
}  // namespace

// Keeps the stored number and the text on the panel in step; the plus, minus and see buttons all
// change the stake through here.
void GamePlay::setStake(int stake) {
    state.currentStake = stake;
    overlays.betting->setStakeText("₹" + getChipsFormat(stake));
}

// The common end of the blind, chaal, pack, show and side show handlers: the panel slides away,
// then the move goes to the server. Whether the stake is doubled is not a parameter but comes from
// state.doubled, as the plus and minus buttons left it, and it is not reset here.
void GamePlay::sendLocalMove(bool sideShow, bool show, bool pack) {
    overlays.betting->slideTo(ParkedLayer::kParkedY);
    SEngineIO::getInstance()->playerMove(state.localSeatIndex, state.doubled, sideShow, show, pack);
}

// Sends exactly what chaalBtnCallBack sends; the move itself carries no mark of blind or seen.
void GamePlay::blindBtnCallBack(engine::Ref*) {
    if (!pressed(*this)) return;
    sendLocalMove(false, false, state.packing);
}

void GamePlay::chaalBtnCallBack(engine::Ref*) {
    if (!pressed(*this)) return;
    sendLocalMove(false, false, state.packing);
}

void GamePlay::packBtnCallBack(engine::Ref*) {
    if (!pressed(*this)) return;
    // The flag outlives this call, and the other move handlers pass it on for as long as it stays
    // set.
    state.packing = true;
    // Marked at once rather than on a server reply, so roundSeats already reports the local player
    // as packed.
    if (Player* local = localSeat()) local->isPacked = true;
    if (nodes.seeButton) showButton(nodes.seeButton, false);
    sendLocalMove(false, false, true);
}

void GamePlay::showBtnCallBack(engine::Ref*) {
    if (!pressed(*this)) return;
    sendLocalMove(false, true, state.packing);
}

void GamePlay::sideShowBtnCallBack(engine::Ref*) {
    if (!pressed(*this)) return;
    // Hidden before the move is sent, so the request cannot be repeated from the same button.
    showButton(overlays.betting->sideShowButton(), false);
    if (Player* local = localSeat()) local->setHeader("Side Show");
    sendLocalMove(true, false, state.packing);
}

void GamePlay::plusChalBtnCallBack(engine::Ref*) {
    if (!pressed(*this)) return;
    // The press has already sounded by now; when the chips do not cover a doubled stake, the stake
    // and both buttons stay as they were.
    if (!doublingAffordable(state.currentStake, state.ownChips)) return;
    // The flag, the two buttons and the stake change together. After a plus only minus is enabled
    // and after a minus only plus, so the stake moves by one step in either direction.
    // minusChalBtnCallBack undoes exactly this and needs no check of the chips, because the stake
    // goes down.
    state.doubled = true;
    BettingPanel::setButtonEnabled(overlays.betting->plusButton(), false);
    BettingPanel::setButtonEnabled(overlays.betting->minusButton(), true);
    setStake(doubledStake(state.currentStake));
}

void GamePlay::minusChalBtnCallBack(engine::Ref*) {
    if (!pressed(*this)) return;
    state.doubled = false;
    BettingPanel::setButtonEnabled(overlays.betting->minusButton(), false);
    BettingPanel::setButtonEnabled(overlays.betting->plusButton(), true);
    setStake(halvedStake(state.currentStake));
}

// Turns the local player from blind to seen: the chaal button replaces the blind one, the stake
// goes up, and the server is told last.
void GamePlay::seeBtnCallBack(engine::Ref*) {
    if (!pressed(*this)) return;
    if (nodes.seeButton) showButton(nodes.seeButton, false);
    BettingPanel* panel = overlays.betting;
    showButton(panel->chaalButton(), true);
    showButton(panel->blindButton(), false);
    // Must come before roundSeats() is called below, since that reads isBlind from the seat;
    // otherwise the side show rule would still see a blind player.
    if (Player* local = localSeat()) local->isBlind = false;
    // Side show is considered only while the show button is hidden.
    if (!panel->showButton()->isVisible() &&
        sideShowOfferedAfterSee(state.localSeatIndex, roundSeats()))
        showButton(panel->sideShowButton(), true);
    // A seen player pays double, until the next turn names the stake again.
    setStake(doubledStake(state.currentStake));
    SEngineIO::getInstance()->showCard(state.localSeatIndex);
}

void GamePlay::showSeeBtn(float) {
    if (nodes.seeButton) showButton(nodes.seeButton, true);
}

// A snapshot for the rules code, indexed like state.seats, so localSeatIndex can be used with it
// directly. An index without a Player keeps its value-initialised entry.
RoundSeats GamePlay::roundSeats() const {
    RoundSeats seats{};
    for (int index = 0; index < kSeats; ++index) {
        if (const Player* seat = state.seats[index])
            seats[index] = {seat->isInRound, seat->isPacked, seat->isBlind};
    }
    return seats;
}
