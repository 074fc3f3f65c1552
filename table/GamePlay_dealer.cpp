// The start countdown, the dealer's messages, the crown and the table's amounts.

#include <climits>

#include "engine/base/ActionInstant.h"
#include "engine/base/ActionInterval.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/services/Log.h"
#include "screens/common/Buttons.h"
#include "table/GamePlay.h"
#include "table/Player.h"
#include "table/overlays/BettingPanel.h"
#include "table/rules/ChipsFormat.h"
#include "table/rules/SeatNumbers.h"

namespace {
// Whole seconds of a server delay; a negative, absent or absurd value cannot overflow.
int wholeSeconds(double milliseconds) {
    const double seconds = milliseconds / 1000;
    // Written as a negated comparison so that NaN, for which every comparison is false, also ends
    // up as 0.
    if (!(seconds > 0)) return 0;
    // The cast drops the fraction: 4999 ms is 4.999 s and gives 4. Converting a double beyond the
    // range of int is undefined, hence the cap before it.
    return seconds >= INT_MAX ? INT_MAX : static_cast<int>(seconds);
}
}  // namespace

// Clears what the last round left on the table, starts the countdown and gets the seats ready.
void GamePlay::onGameStart(int status, double milliseconds) {
    if (status != 0) return;
    if (Player* local = localSeat()) {
        local->setCardsVisible(false);
        local->setCardBackVisible(true);
        local->hide_D();
    }
    if (nodes.seeButton) showButton(nodes.seeButton, false);
    overlays.betting->park();
    nodes.potLabel->setString("₹ 0");
    nodes.potLabel->setVisible(true);
    // The same value is stored and passed as the repeat argument of the one-second timer below, so
    // the two agree at the start.
    state.countdown = wholeSeconds(milliseconds);
    schedule([this](float dt) { updateGame(dt); }, 1, static_cast<unsigned>(state.countdown), 0,
             kCountdownTimer);

    const std::vector<SEngineIO::userInfo>& users = SEngineIO::getInstance()->seatUsers;
    // Bounded by both sizes, because the engine's list and the fixed seat array need not be
    // equally long.
    for (size_t index = 0; index < users.size() && index < kSeats; ++index) {
        const SEngineIO::userInfo& user = users[index];
        if (user.userId.empty() || !state.seats[index]) continue;
        state.seats[index]->setCardBackVisible(true);
        if (static_cast<int>(index) != state.localSeatIndex && user.rtype != "C")
            SEngineIO::getInstance()->downloadProfilePhotoOf(user.userId);
    }
    // Goes over all seats, taken or not, and undoes the dimming that onUserLeftRoomDone applies to
    // a vacated one.
    for (Player* seat : state.seats) {
        if (!seat) continue;
        seat->background->setOpacity(255);
        seat->setCardsVisible(false);
    }
}

void GamePlay::showDelarMsg(std::string text) {
    engine::Sprite* panel = nodes.dealerMessagePanel;
    // A message still on show has a pending step that scales the panel to 0; left running, it
    // would hide the new message too early.
    panel->stopAllActions();
    nodes.dealerMessage->setString(text);
    // Scale stands in for visibility: the panel is shown after 0.1 seconds and hidden 2 seconds
    // later, about 2.1 seconds after the call.
    panel->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.1f), engine::CallFunc::create([panel] { panel->setScale(1); }),
        engine::DelayTime::create(2), engine::CallFunc::create([panel] { panel->setScale(0); }),
        nullptr));
}

// Removes every crown before placing one, so at most one seat wears it. Zero or a negative number
// therefore just takes the crown away.
void GamePlay::setCrown(int seatNumber) {
    for (Player* seat : state.seats) {
        if (seat) seat->crown->setVisible(false);
    }
    if (seatNumber <= 0) return;
    const std::optional<int> index = seatIndexFromWire(seatNumber, "crown_seat");
    if (index && state.seats[*index]) state.seats[*index]->crown->setVisible(true);
}

std::string GamePlay::getChipsFormat(int amount) {
    return tableChipsFormat(amount);
}
