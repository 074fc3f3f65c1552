// The round's events other than turns: the boot, the deal, the own cards after "see", the
// result with its winner and hand, the chips after a cut and a level reached.

#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "engine/base/ActionEase.h"
#include "engine/base/ActionInstant.h"
#include "engine/base/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/services/Log.h"
#include "net/detail/JsonRead.h"
#include "screens/common/Buttons.h"
#include "table/GamePlay.h"
#include "table/Player.h"
#include "table/overlays/LevelUpOverlay.h"
#include "table/rules/CardText.h"
#include "table/rules/ChipsFormat.h"
#include "table/rules/Deal.h"
#include "table/rules/NameFormat.h"
#include "table/rules/RoundResults.h"
#include "table/rules/SeatNumbers.h"
#include "table/rules/WireSeats.h"

namespace {
// Takes the table through a round as the server reports it. onCollectBootAmount opens the round
// and sets the pot, the player count and gameRunning; onPlayerTableCard deals; onShowCard turns
// the own cards; onGameWin reveals the hands and passes each winner to celebrateWinner. Messages
// about chips and levels are handled on their own. Seat numbers from the server start at 1 and are
// turned into indexes before they reach state.seats, whose entries can be null and are checked
// before use.
constexpr int kHandPlateZ = 5;

// A failed status and a missing "data" both come out as null, so callers need a single test.
const rapidjson::Value* dataOf(int status, const SEngineIO::Document& document) {
    return status == 0 ? json::member(document, "data") : nullptr;
}

// A member of another type is treated as missing, which lets callers use Size and GetArray without
// checking again.
const rapidjson::Value* arrayMember(const rapidjson::Value& object, const char* name) {
    const rapidjson::Value* value = json::member(object, name);
    return value && value->IsArray() ? value : nullptr;
}

// A seat number of a result entry, or nothing (with a log line) outside 1 to 5.
std::optional<int> entrySeat(const rapidjson::Value& entry, const char* what) {
    int number = 0;
    if (!json::readIfNumber(entry, "sno", number)) return std::nullopt;
    return seatIndexFromWire(number, what);
}

std::string deviceUserId() {
    return GameController::getInstance()->getStringForKey(SettingsKey::kUserId, "");
}
}  // namespace

void GamePlay::onCollectBootAmount(int status, SEngineIO::Document& document) {
    if (status != 0) return;
    auto showBoot = [this] {
        nodes.bootLabel->setString("COLLECTING BOOT AMOUNT OF ₹ " +
                                   std::to_string(state.bootValue));
    };
    // The banner first shows the boot value known so far, so it has a text even when the message
    // brings no data; a "bv" in the message then updates both the value and the text.
    showBoot();
    nodes.bootPanel->setVisible(true);
    nodes.waitingLabel->setVisible(false);
    // The countdown ends before the data is examined, so it stops even for a message without any.
    unschedule(kCountdownTimer);
    const rapidjson::Value* data = json::member(document, "data");
    if (!data) return;
    if (json::readIfNumber(*data, "bv", state.bootValue)) showBoot();

    const std::vector<SEngineIO::userInfo>& users = SEngineIO::getInstance()->seatUsers;
    const std::vector<int> paying = seatIndexesFromWire(*data, "seatNumbers");
    for (int index : paying) {
        Player* seat = state.seats[index];
        if (!seat) continue;
        seat->setHeader("BOOT");
        seat->coinAnimation(false, -1);
        // Clears what the last round left on the seat. Seats not listed in the message keep their
        // flags.
        seat->isPacked = false;
        seat->isInRound = true;
        seat->isBlind = true;
        // A paying seat may lie past the end of the user list; user is then null and the own seat
        // shows 0 chips.
        const SEngineIO::userInfo* user =
            index < static_cast<int>(users.size()) ? &users[index] : nullptr;
        // The own seat shows the chips its user holds, while the others show the boot they just
        // paid.
        if (index == state.localSeatIndex) {
            seat->setBottom("₹ " + getChipsFormat(user ? user->chips : 0));
        } else if (user && !user->userId.empty()) {
            seat->nameLabel->setString(cutName(user->userName, 7, 9, ".."));
            seat->nameLabel->setVisible(true);
            seat->setBottom("₹ " + getChipsFormat(state.bootValue));
        }
    }
    nodes.potLabel->setVisible(true);
    // The pot and the player count follow the seats named by the server, including any for which
    // no Player exists here.
    setTableChips(tableChipsFormat(potOfBoot(state.bootValue, paying.size())));
    state.playersInRound = static_cast<int>(paying.size());
    state.gameRunning = true;
}

void GamePlay::onPlayerTableCard(int status, SEngineIO::Document& document) {
    if (status != 0) return;
    // Hidden before the data check, so the boot banner goes away even if there is nothing to deal.
    nodes.bootPanel->setVisible(false);
    const rapidjson::Value* data = json::member(document, "data");
    if (!data) return;
    const std::vector<int> dealt = seatIndexesFromWire(*data, "cardSentSeatNumber");
    for (const DealtCard& card : dealOrder(dealt)) {
        Player* seat = state.seats[card.seatIndex];
        if (!seat) continue;
        seat->cardDeltAction(card.position, card.delay);
        seat->setHeader("BLIND");
        // Positions start at 0, so this picks the last card dealt to the own seat and the button
        // is scheduled once, not per card. If the own seat gets no cards, no button is scheduled.
        if (card.seatIndex == state.localSeatIndex && card.position == kCardsPerSeat - 1) {
            scheduleOnce([this](float dt) { showSeeBtn(dt); },
                         seeButtonDelay(static_cast<int>(dealt.size())), kSeeButtonTimer);
        }
    }
}

void GamePlay::setSeatCards(int seatIndex, const rapidjson::Value& cards, int seatNumber) {
    Player* seat = state.seats[seatIndex];
    if (!seat || !cards.IsArray()) return;
    // Cards beyond kCardsPerSeat are ignored; with fewer, the remaining places keep what they had.
    const rapidjson::SizeType count = std::min<rapidjson::SizeType>(cards.Size(), kCardsPerSeat);
    for (rapidjson::SizeType i = 0; i < count; ++i) {
        // An entry that is not a string becomes empty text, so it goes through parseCardText like
        // the others.
        const std::string text = cards[i].IsString() ? cards[i].GetString() : "";
        const std::optional<CardText> card = parseCardText(text);
        if (!card) {
            engine::log("table: card \"%s\" of seat %d is no card, left as it was", text.c_str(),
                        seatIndex);
            continue;
        }
        // setCards gets the suit as text, so the single character is given a terminator.
        const char suit[2] = {card->suit, '\0'};
        seat->setCards(static_cast<int>(i), card->joined, suit, card->value, seatNumber);
    }
}

void GamePlay::onShowCard(int status, SEngineIO::Document& document) {
    if (status != 0) return;
    // The button goes as soon as the status is good, even if the cards turn out to be missing.
    if (nodes.seeButton) showButton(nodes.seeButton, false);
    const rapidjson::Value* data = json::member(document, "data");
    const rapidjson::Value* cards = data ? arrayMember(*data, "card") : nullptr;
    Player* local = localSeat();
    if (!cards || !local) return;
    // Only the own seat number records the hand for the meter.
    int seatNumber = 0;
    // A number that seatIndexFromWire rejects is replaced by 0: 3 stays 3, but 9 becomes 0. The
    // cards are still shown on the own seat either way.
    if (json::readIfNumber(*data, "sno", seatNumber) &&
        !seatIndexFromWire(seatNumber, "SHOW_CARD sno"))
        seatNumber = 0;
    setSeatCards(state.localSeatIndex, *cards, seatNumber);
    // The faces are set first and the backs removed after, so the cards of the previous round
    // don't show.
    local->setCardBackVisible(false);
    local->setHeader("CHAAL");
}

void GamePlay::onGameWin(int status, SEngineIO::Document& document) {
    const rapidjson::Value* data = dataOf(status, document);
    if (!data) return;
    const rapidjson::Value* hands = arrayMember(*data, "allUserInfo");
    // The hands can be absent and then count as 0. The loop over them tests the pointer again,
    // because the reveal may be chosen without them.
    if (revealsCards(state.gameRunning, hands ? hands->Size() : 0)) {
        const std::vector<SEngineIO::userInfo>& users = SEngineIO::getInstance()->seatUsers;
        // First the backs come off at each occupied seat; the second loop then sets the faces for
        // the hands the server listed.
        for (size_t index = 0; index < users.size() && index < kSeats; ++index) {
            if (users[index].isOccupied && state.seats[index])
                state.seats[index]->setCardBackVisible(false);
        }
        for (rapidjson::SizeType i = 0; hands && i < hands->Size(); ++i) {
            const rapidjson::Value& hand = (*hands)[i];
            const rapidjson::Value* cards = arrayMember(hand, "card");
            const std::optional<int> index = entrySeat(hand, "allUserInfo sno");
            if (!cards || !index || !state.seats[*index]) continue;
            Player* seat = state.seats[*index];
            seat->setCardsVisible(true);
            // The index is turned back into the server's seat number, which setSeatCards hands on
            // to setCards along with the cards.
            setSeatCards(*index, *cards, seatNumberOfIndex(*index));
            seat->setCardBackVisible(false);
        }
    }
    // From here on the steps run whether or not the hands were revealed.
    int crownSeat = 0;
    if (json::readIfNumber(*data, "crown_seat", crownSeat)) setCrown(crownSeat);
    if (nodes.seeButton) showButton(nodes.seeButton, false);
    const rapidjson::Value* winners = arrayMember(*data, "wInfo");
    if (!winners) return;
    // Stays 0 if the message has no "wChips". The amount is not divided: with 500 and two winners,
    // both seats show 500.
    int winnings = 0;
    json::readIfNumber(*data, "wChips", winnings);
    for (const rapidjson::Value& winner : winners->GetArray())
        celebrateWinner(winner, winnings);
}

void GamePlay::celebrateWinner(const rapidjson::Value& winner, int winnings) {
    const std::optional<int> index = entrySeat(winner, "wInfo sno");
    // An entry with a bad seat number or no Player is skipped before anything is dimmed or
    // announced.
    if (!index || !state.seats[*index]) return;
    for (Player* seat : state.seats) {
        if (seat && seat->seatIndex != *index) seat->background->setOpacity(150);
    }
    Player* seat = state.seats[*index];
    showDelarMsg(seatName(*index) + " won the match.");
    std::string kind;
    json::readIfString(winner, "rtype", kind);
    // The own win uses the "self" animation whatever "rtype" says; for others a missing "rtype"
    // leaves the kind empty.
    seat->winAnimation(*index == state.localSeatIndex ? "self" : kind);
    seat->setBottom("₹ " + getChipsFormat(winnings));
    seat->setHeader("WINNER");
    // Scheduled on the seat itself and not on the table, so the timer belongs to the very object
    // the lambda points to.
    seat->scheduleOnce([seat](float) { seat->winCoinAnimation(); }, 1.5f, "winCoins");
    std::string code;
    // Without a "type" the winner is still celebrated, just with no plate naming the hand.
    if (json::readIfString(winner, "type", code)) displayWinningType(code);
}

void GamePlay::displayWinningType(std::string code) {
    const engine::Size window = engine::Director::getInstance()->getVisibleSize();
    engine::Sprite* plate = engine::Sprite::createWithSpriteFrameName("tableInfoPenal.png");
    plate->setName("winningHand");
    plate->setPosition(window.width / 2, window.height / 2 + 45);
    // Starting at zero width makes the plate unfold sideways, as its height is already at full
    // scale. It opens in 0.5 seconds, stays for 2 and removes itself.
    plate->setScaleX(0);
    engine::Label* name = engine::Label::createWithTTF(winningHandName(code), "ARJULIAN.ttf", 30);
    // The label is a child of the plate, so half of the plate's own size centres it.
    name->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
    plate->addChild(name);
    addChild(plate, kHandPlateZ);
    plate->runAction(engine::Sequence::create(
        engine::EaseBackOut::create(engine::ScaleTo::create(0.5f, 1)), engine::DelayTime::create(2),
        engine::RemoveSelf::create(), nullptr));
}

void GamePlay::onUserChipsCut(int status, SEngineIO::Document& document) {
    const rapidjson::Value* data = dataOf(status, document);
    int chips = 0;
    if (!data || !json::readIfNumber(*data, "chips", chips)) return;
    const std::string me = deviceUserId();
    // Taken by reference so the shared user list itself is changed; onCollectBootAmount reads the
    // own chips from there.
    for (SEngineIO::userInfo& user : SEngineIO::getInstance()->seatUsers) {
        if (user.isOccupied && user.userId == me) user.chips = chips;
    }
    // The rest is the same as in a tournament, so that handler reads the document again and
    // updates the balance and the label.
    onTournamentUserChipsCut(status, document);
}

// Updates the own balance in the table state and in SEngineIO, but not the entry in seatUsers,
// which onUserChipsCut handles before calling this.
void GamePlay::onTournamentUserChipsCut(int status, SEngineIO::Document& document) {
    const rapidjson::Value* data = dataOf(status, document);
    int chips = 0;
    if (!data || !json::readIfNumber(*data, "chips", chips)) return;
    state.ownChips = chips;
    SEngineIO::getInstance()->setMyChips(chips);
    if (Player* local = localSeat()) local->setBottom("₹ " + getChipsFormat(chips));
}

void GamePlay::onLevelUp(int status, SEngineIO::Document& document) {
    const rapidjson::Value* data = dataOf(status, document);
    double progress = 0;
    if (!data || !json::readIfDouble(*data, "clp", progress)) return;
    GameController* gc = GameController::getInstance();
    // The progress is stored before the level check, so a message that brings no new level still
    // updates it.
    gc->setFloatForKey(SettingsKey::kMyPercentage, static_cast<float>(progress));
    if (!isLevelUp(progress)) return;
    // The new level is counted up from the stored one and not read from the message: 4 becomes 5,
    // and with nothing stored the first is 1.
    const int level = gc->getIntegerForKey(SettingsKey::kMyLevel, 0) + 1;
    gc->setIntegerForKey(SettingsKey::kMyLevel, level);
    int bonus = 0;
    json::readIfNumber(*data, "bonus", bonus);
    // The texts are filled in before the state changes, so the overlay opens with the new level
    // and bonus.
    overlays.levelUp->level()->setString(std::to_string(level));
    overlays.levelUp->bonus()->setString("₹" + std::to_string(bonus) + " CHIPS");
    setGameState(kLevelUp);
    gc->playSFX("sfx_notification.mp3");
}
