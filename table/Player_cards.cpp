// The seat's three cards: building, dealing, flipping, the own hand and the strength meter.

#include <algorithm>
#include <utility>

#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "engine/base/ActionInstant.h"
#include "engine/base/ActionInterval.h"
#include "engine/base/Sprite.h"
#include "engine/services/Log.h"
#include "engine/ui/ProgressTimer.h"
#include "table/Card.h"
#include "table/Player.h"
#include "table/rules/HandStrength.h"
#include "table/rules/SeatNumbers.h"

namespace {

constexpr float kCardScale = 0.5f;
// Both the squeeze of the cards and the timer that hides their backs use this time; they must stay
// equal or the swap becomes visible.
constexpr float kFlipHalf = 0.2f;
constexpr float kDealMove = 0.1f;
// The dealer's place, above the table's centre.
constexpr float kDealerRise = 135;
// Names the timer set in setCardBackVisible, so that a later call can cancel it.
constexpr const char* kFlipKey = "cardBackVisible";

bool isCardPosition(int position) {
    return position >= 0 && position < 3;
}

}  // namespace

void Player::buildMeterAndCards() {
    const SeatParts parts = partsOfSeat();

    meterPanel = engine::Sprite::createWithSpriteFrameName("meterBarPanel.png");
    // The bar fills along its own x axis from its left edge, and this quarter turn of its parent
    // makes that a vertical movement on the screen.
    meterPanel->setRotation(-90);
    meterPanel->setPosition(parts.meterPanel);
    meterPanel->setVisible(false);
    background->addChild(meterPanel);

    meterBar =
        engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName("meterBar.png"));
    meterBar->setType(engine::ProgressTimer::Type::BAR);
    meterBar->setMidpoint(engine::Vec2(0, 0));
    meterBar->setBarChangeRate(engine::Vec2(1, 0));
    const engine::Size panel = meterPanel->getContentSize();
    meterBar->setPosition(panel.width / 2, panel.height / 2);
    meterBar->setPercentage(0);
    meterPanel->addChild(meterBar, 10);

    // Placeholders until the server shows the real cards: jack, queen and king of spades.
    for (int i = 0; i < 3; ++i) {
        cards[i] = Card::create(11 + i, 'K', 0);
        // A card is a window-sized layer; it must shrink and flip about the face's foot,
        // not about the window's centre.
        cards[i]->setAnchorPoint(engine::Vec2::ZERO);
        cards[i]->setScale(kCardScale);
        background->addChild(cards[i], 1000);
    }
    // The outer cards lean to either side and the middle one stays upright, which gives the fan.
    cards[0]->setCardRotation(-8);
    cards[2]->setCardRotation(8);

    // The width is the face's unscaled one, since the content size does not follow the card's
    // scale.
    const float cardWidth = cards[0]->face->getContentSize().width;
    const SeatCardLayout layout =
        seatCardLayout(seatOffset, kind == SeatKind::Celebrity, cardWidth);
    for (int i = 0; i < 3; ++i)
        cards[i]->setPosition(seatCardPosition(layout, i));
}

// The card face changes on every seat, but only the local seat goes on to record it. Position 2
// closes the hand by sorting and rating it, so positions 0 and 1 have to be recorded before it.
void Player::setCards(int position, std::string /*text*/, const char* suit, int value,
                      int seatNumber) {
    if (!isCardPosition(position) || suit == nullptr || suit[0] == '\0') {
        engine::log("player: seat %d ignores card %d without a suit or place", seatIndex, position);
        return;
    }
    cards[position]->changeCard(value, suit[0]);

    // Only the local panel knows its seat; a missing or foreign seat number records nothing.
    if (!isSeatIndex(localSeatIndex) || seatNumber != seatNumberOfIndex(localSeatIndex)) return;
    // With the meter shown the hand of this round is already recorded.
    if (meterPanel->isVisible()) return;
    // The ace is kept low. King, ace and two arrive as 13, 14, 2, are recorded as 13, 1, 2 and end
    // up sorted as 1, 2, 13.
    ownCardValues[position] = value == 14 ? 1 : value;
    ownCardSuits[position] = suit[0];
    if (position != 2) return;

    // Value and suit are sorted as pairs so that each suit stays with its card. Afterwards an
    // index in the two own-card arrays is a rank in the hand and no longer the card's place on the
    // table; the cards on show do not move.
    std::array<std::pair<int, char>, 3> hand;
    for (int i = 0; i < 3; ++i)
        hand[i] = {ownCardValues[i], ownCardSuits[i]};
    std::sort(hand.begin(), hand.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int i = 0; i < 3; ++i)
        std::tie(ownCardValues[i], ownCardSuits[i]) = hand[i];
    calculateMeter();
}

// Hiding the cards also reopens the recording of a hand, because setCards records nothing while
// the meter panel is visible.
void Player::setCardsVisible(bool visible) {
    for (Card* card : cards)
        card->setVisible(visible);
    if (visible) return;
    meterPanel->setVisible(false);
    // A bar still waiting or growing would otherwise fill again after it was emptied.
    meterBar->stopActionByTag(kMeterTag);
    meterBar->setPercentage(0);
}

void Player::setCardBackVisible(bool visible) {
    if (visible) {
        // A flip still under way must not uncover the cards again afterwards.
        unschedule(kFlipKey);
        for (Card* card : cards) {
            card->stopActionByTag(kFlipTag);
            // A flip stopped halfway leaves the card squeezed, even to a height of 0, so the scale
            // is put back by hand.
            card->setScale(kCardScale);
            card->back->setVisible(true);
        }
        return;
    }
    for (Card* card : cards) {
        card->stopActionByTag(kFlipTag);
        // Each card shrinks to height 0 in 0.2 s and opens again in another 0.2 s. The timer below
        // hides the backs at the turning point, when the cards are flat and the change of side is
        // not seen.
        auto* flip = engine::Sequence::create(
            engine::ScaleTo::create(kFlipHalf, kCardScale, 0),
            engine::ScaleTo::create(kFlipHalf, kCardScale, kCardScale), nullptr);
        flip->setTag(kFlipTag);
        card->runAction(flip);
    }
    scheduleOnce([this](float dt) { cardBackVisible(dt); }, kFlipHalf, kFlipKey);
}

void Player::cardBackVisible(float /*dt*/) {
    for (Card* card : cards)
        card->back->setVisible(false);
}

void Player::cardDeltAction(int position, float delay) {
    if (!isCardPosition(position)) {
        engine::log("player: seat %d cannot be dealt card %d", seatIndex, position);
        return;
    }
    if (!(delay > 0)) delay = 0;  // also a delay that is not a number
    // The sound waits on the panel for the same delay as the flying card, so it is heard when the
    // card sets off, not when it lands 0.1 s later.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::CallFunc::create([] { GameController::getInstance()->playSFX(kCardDropSound); }),
        nullptr));

    // The flying card is a stand-alone sprite for the way only. On arrival the seat's real card is
    // shown first and then the sprite removes itself, so there is no gap between the two.
    auto* flying = engine::Sprite::createWithSpriteFrameName("card_back.png");
    flying->setScale(kCardScale);
    flying->setPosition(_window.width / 2, _window.height / 2 + kDealerRise);
    addChild(flying, 10);
    flying->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::MoveTo::create(kDealMove, seatPoint()),
        engine::CallFunc::create([this, position] { cardDeltActionVisible(position); }),
        engine::RemoveSelf::create(), nullptr));
}

void Player::cardDeltActionVisible(int position) {
    // isInRound is read when the card lands, not when it is dealt, so a seat that leaves the round
    // during the delay shows no card.
    if (!isCardPosition(position) || !isInRound) return;
    cards[position]->setVisible(true);
    cards[position]->back->setVisible(true);
}

void Player::calculateMeter() {
    std::array<HeldCard, 3> hand;
    for (int i = 0; i < 3; ++i)
        hand[i] = {ownCardValues[i], ownCardSuits[i]};
    // An empty result means the three recorded cards make no hand that can be rated; the meter
    // then stays as it was.
    const std::optional<HandKind> made = evaluateHand(hand);
    if (!made) {
        engine::log("player: the own hand is not complete, no meter");
        return;
    }
    setStrengthMeter(meterPercent(*made));
}

void Player::setStrengthMeter(float percent) {
    // The setting decides only whether the panel is shown. The bar runs either way, and this
    // method never hides a panel that is already visible.
    if (GameController::getInstance()->getBoolForKey(SettingsKey::kStrengthMeter, false)) {
        meterPanel->setVisible(true);
    }
    meterBar->stopActionByTag(kMeterTag);
    meterBar->setPercentage(0);
    // ProgressTo starts from the current value, so the bar is emptied first. It rests for 1 s and
    // then climbs for 1 s, reaching percent 2 s after the call.
    auto* grow = engine::Sequence::create(engine::DelayTime::create(1),
                                          engine::ProgressTo::create(1, percent), nullptr);
    grow->setTag(kMeterTag);
    meterBar->runAction(grow);
}
