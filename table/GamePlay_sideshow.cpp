// Side shows: a request (asked of the local player, or told to the others), the answer, the
// asked seat's answer as the server tells it, the compared cards and the loser's cards.

#include "app/GameController.h"
#include "engine/base/Sprite.h"
#include "net/detail/JsonRead.h"
#include "screens/common/Buttons.h"
#include "table/GamePlay.h"
#include "table/Player.h"
#include "table/overlays/SideShowRequestOverlay.h"
#include "table/rules/NameFormat.h"
#include "table/rules/SeatNumbers.h"

namespace {
constexpr float kRequestY = 10;
constexpr float kCardsShownSeconds = 1;

std::string requestName(const std::string& name) {
    return cutName(name, 8, 9, "...");
}
}  // namespace

// Records who asks whom and shows it according to the local player's part. The asked player gets
// the overlay with the two answers, the asking player sees nothing new, and the others get a
// header on the asking seat and a message. The stored pair is needed later, when onPlayerTurn
// reports a refusal or a result.
void GamePlay::onSideShowRequest(int status, SEngineIO::Document& document) {
    const rapidjson::Value* data = json::member(document, "data");
    int requesterNumber = 0, partnerNumber = 0;
    if (status != 0 || !data || !json::readIfNumber(*data, "ssturn", partnerNumber)) return;
    // The result is not tested here: a missing "cturn" leaves 0, which then goes through the same
    // seat check as a received number.
    json::readIfNumber(*data, "cturn", requesterNumber);
    const std::optional<int> requester = seatIndexFromWire(requesterNumber, "side show cturn");
    const std::optional<int> partner = seatIndexFromWire(partnerNumber, "side show ssturn");
    if (!requester || !partner) return;
    // Stored before the branches, so the pair is known on the asking player's device too, where
    // neither branch runs.
    state.sideShowRequester = requester;
    state.sideShowPartner = partner;
    const std::string requesterName = requestName(seatName(*requester));
    const std::string partnerName = requestName(seatName(*partner));
    if (*partner == state.localSeatIndex) {
        overlays.sideShow->setText(requesterName + " is asking for side show");
        overlays.sideShow->slideTo(kRequestY);
    } else if (*requester != state.localSeatIndex) {
        if (Player* seat = state.seats[*requester]) seat->setHeader("Side Show");
        sideShowInfoMsgShow(requesterName + " is asking for side show with " + partnerName);
    }
}

// Answers yes for the local seat. The tap counts only while the table itself is the current state,
// and the overlay is parked before the answer is sent. The server is given a seat number, not an
// index.
void GamePlay::sideShowAcceptCallBack(engine::Ref*) {
    if (state.gameState != kTable) return;
    GameController::getInstance()->playSFX("sfx_btn_press.mp3");
    overlays.sideShow->park();
    SEngineIO::getInstance()->sideShowProcess(seatNumberOfIndex(state.localSeatIndex), true);
}

void GamePlay::sideShowDeclineCallBack(engine::Ref*) {
    if (state.gameState != kTable) return;
    GameController::getInstance()->playSFX("sfx_btn_press.mp3");
    overlays.sideShow->park();
    SEngineIO::getInstance()->sideShowProcess(seatNumberOfIndex(state.localSeatIndex), false);
}

void GamePlay::onSideShowProcess(int status, SEngineIO::Document& document) {
    const rapidjson::Value* data = json::member(document, "data");
    int seatNumber = 0;
    bool accepted = false;
    // Both members are required: without the answer flag, the default false would be shown as
    // "Decline".
    if (status != 0 || !data || !json::readIfNumber(*data, "sno", seatNumber) ||
        !json::readIfBool(*data, "isSideShowAccepted", accepted))
        return;
    const std::optional<int> index = seatIndexFromWire(seatNumber, "side show answer sno");
    if (index && state.seats[*index])
        state.seats[*index]->setHeader(accepted ? "Accepted" : "Decline");
}

// Shows another seat's compared cards face up for one second, then covers them again.
void GamePlay::onSideShowCard(int status, SEngineIO::Document& document) {
    const rapidjson::Value* data = json::member(document, "data");
    int seatNumber = 0;
    const rapidjson::Value* cards = data ? json::member(*data, "card") : nullptr;
    if (status != 0 || !cards || !json::readIfNumber(*data, "sno", seatNumber)) return;
    // The local player's own cards are left as they are; the brief reveal is for the other seat.
    if (seatNumber == seatNumberOfIndex(state.localSeatIndex)) return;
    const std::optional<int> index = seatIndexFromWire(seatNumber, "SIDE_SHOW_CARD sno");
    if (!index || !state.seats[*index]) return;
    Player* seat = state.seats[*index];
    setSeatCards(*index, *cards, seatNumber);
    seat->setCardBackVisible(false);
    // Scheduled on the seat itself, not on the table, so the timer belongs to the same node whose
    // pointer the callback holds.
    seat->scheduleOnce([seat](float) { seat->setCardBackVisible(true); }, kCardsShownSeconds,
                       "coverSideShowCards");
}

// Runs two seconds after a side show result, from a timer set in onPlayerTurn. The table may have
// been cleared by then, so the index is checked and the seat looked up anew.
void GamePlay::hideSideShowPlayerCard(int seatIndex) {
    Player* seat = isSeatIndex(seatIndex) ? state.seats[seatIndex] : nullptr;
    if (!seat) return;
    seat->isPacked = true;
    seat->setHeader("PACK");
    seat->setCardsVisible(false);
}
