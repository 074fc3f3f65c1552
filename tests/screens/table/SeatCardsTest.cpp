// Dealing, flipping, the own hand and the strength meter, on fixed time steps.

#include <algorithm>

#include "engine/base/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/ProgressTimer.h"
#include "table/Card.h"
#include "tests/screens/table/SeatFixture.h"

namespace {

bool shown(const engine::Node* node) {
    return harness::Harness::isShown(node);
}

TEST_F(SeatTest, ADealtCardFliesFromTheDealerAndLandsFaceDown) {
    Player* p = seat(1, 0);
    // Landing uncovers the seat's own card only for a seat in the round; the next test deals to
    // one that is not.
    p->isInRound = true;
    p->setCardsVisible(false);
    p->cardDeltAction(1, 1.0f);

    const std::vector<engine::Node*> inFlight = flying(p);
    ASSERT_EQ(inFlight.size(), 1u);
    auto* card = dynamic_cast<engine::Sprite*>(inFlight[0]);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("card_back.png"));
    EXPECT_EQ(card->getPosition(), engine::Vec2(640, 495)) << "the dealer's place";
    EXPECT_FLOAT_EQ(card->getScale(), 0.5f);

    harness.advance(0.95);
    EXPECT_EQ(card->getPosition(), engine::Vec2(640, 495)) << "it waits for its turn";
    EXPECT_TRUE(soundsPlayed().empty());
    // At 1.05 s, just past the 1 s delay, the drop sound has played but the seat's card is still
    // hidden: the sound marks the start of the flight, not the landing. By 1.15 s the flying
    // sprite has been replaced by the seat's own card, back up.
    harness.advance(0.1);
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{Player::kCardDropSound});
    EXPECT_FALSE(shown(p->cards[1]));
    harness.advance(0.1);
    EXPECT_TRUE(flying(p).empty()) << "the flying card is gone";
    EXPECT_TRUE(shown(p->cards[1]));
    EXPECT_TRUE(shown(p->cards[1]->back));
    EXPECT_FALSE(shown(p->cards[0]));
}

TEST_F(SeatTest, ASeatOutOfTheRoundGetsNoCards) {
    Player* p = seat(2, 0);
    p->isInRound = false;
    p->setCardsVisible(false);
    for (int i = 0; i < 3; ++i)
        p->cardDeltAction(i, 0.2f * i);
    p->cardDeltAction(3, 0);  // no such card
    p->cardDeltAction(-1, 0);
    // The three real indexes still send a card flying, while 3 and -1 add none. The last one
    // leaves at 0.4 s, so one second is enough for them to finish, and even then the seat's own
    // cards stay hidden.
    EXPECT_EQ(flying(p).size(), 3u);
    harness.advance(1);
    EXPECT_TRUE(flying(p).empty());
    for (Card* card : p->cards)
        EXPECT_FALSE(shown(card));
}

TEST_F(SeatTest, FlippingOpensTheCardsAndUncoversThemHalfWay) {
    Player* p = seat(0, 0);
    // Covering takes effect at once, without any time passing; uncovering below is the animated
    // direction.
    p->setCardBackVisible(true);
    for (Card* card : p->cards)
        ASSERT_TRUE(card->back->isVisible());

    // Cards rest at scale 0.5, and the flip squeezes y alone. At 0.1 s the card is still closing,
    // at 0.22 s it is past the middle and the back is off, and at 0.52 s it is open again at 0.5.
    p->setCardBackVisible(false);
    harness.advance(0.1);
    EXPECT_LT(p->cards[0]->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(p->cards[0]->getScaleX(), 0.5f);
    EXPECT_TRUE(p->cards[0]->back->isVisible()) << "still closing";
    harness.advance(0.12);
    for (Card* card : p->cards)
        EXPECT_FALSE(card->back->isVisible());
    harness.advance(0.3);
    for (Card* card : p->cards)
        EXPECT_FLOAT_EQ(card->getScaleY(), 0.5f);
}

TEST_F(SeatTest, CoveringDuringAFlipKeepsTheCardsCovered) {
    Player* p = seat(0, 0);
    p->setCardBackVisible(false);
    harness.advance(0.1);
    // The flip has not reached its middle yet, so its step that hides the back is still to come.
    // Covering must cancel that step and undo the partial squeeze; half a second is longer than
    // the rest of the flip would take.
    p->setCardBackVisible(true);
    harness.advance(0.5);
    for (Card* card : p->cards) {
        EXPECT_TRUE(card->back->isVisible());
        EXPECT_FLOAT_EQ(card->getScaleY(), 0.5f);
    }
}

// One hand and the meter reading expected for it. The suits string holds one letter per card in
// the order of the values, and an ace is given as 14.
struct Hand {
    const char* what;
    int values[3];
    const char* suits;
    float meter;
};

// Values are deliberately not in order, so sorting is exercised as well. Tests below use entries 0
// and 1 by index, and one of them relies on entry 1 filling the meter to 100, so keep these two in
// place.
const Hand kHands[] = {
    {"ace-two-three mixed", {14, 2, 3}, "KLF", 66.66f},
    {"three queens", {12, 12, 12}, "KLF", 100.0f},
    {"pair of aces with a king", {14, 13, 14}, "KLF", 33.32f},
    {"ace-queen-king of hearts", {13, 14, 12}, "LLL", 83.33f},
    {"king-ace-two mixed", {13, 14, 2}, "KLF", 16.67f},
};

class OwnHandTest : public SeatTest {
  protected:
    Player* localSeat() {
        Player* p = seat(2, 2);
        // Building a panel leaves this field at -1, so it is set here to make the seat record its
        // hand. Seat numbers count from 1, hence index 2 goes with number 3 in the tests.
        p->localSeatIndex = 2;
        return p;
    }
    static void deal(Player* p, const Hand& h, int seatNumber) {
        // Cards go in by rising index because the card at index 2 sets off the rating, which needs
        // the other two recorded by then.
        for (int i = 0; i < 3; ++i) {
            const char suit[2] = {h.suits[i], 0};
            p->setCards(i, "", suit, h.values[i], seatNumber);
        }
    }
};

TEST_F(OwnHandTest, TheOwnHandRunsTheMeterToItsStrength) {
    setStrengthMeter(true);
    for (const Hand& h : kHands) {
        SCOPED_TRACE(h.what);
        Player* p = localSeat();
        deal(p, h, 3);
        // For example 13, 14, 2 is kept as 1, 2, 13: the ace becomes 1 before the values are put
        // in order.
        EXPECT_TRUE(std::is_sorted(p->ownCardValues.begin(), p->ownCardValues.end()));
        EXPECT_EQ(std::count(p->ownCardValues.begin(), p->ownCardValues.end(), 14), 0)
            << "the ace is kept as 1";
        EXPECT_TRUE(shown(p->meterPanel));
        harness.advance(0.9);
        EXPECT_FLOAT_EQ(p->meterBar->getPercentage(), 0) << "the bar waits a second";
        harness.advance(1.2);
        EXPECT_NEAR(p->meterBar->getPercentage(), h.meter, 0.01f);
        p->removeFromParent();
    }
}

TEST_F(OwnHandTest, TheHandIsRecordedOncePerRoundWhileTheMeterShows) {
    setStrengthMeter(true);
    Player* p = localSeat();
    deal(p, kHands[1], 3);  // three queens
    const auto recorded = p->ownCardValues;
    // A second deal in the same round leaves the recorded 12, 12, 12 alone, but the first card's
    // picture still changes to the ace of the new hand.
    deal(p, kHands[0], 3);
    EXPECT_EQ(p->ownCardValues, recorded);
    EXPECT_EQ(p->cards[0]->rank->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("c_b_14.png"))
        << "the pictures change all the same";

    p->setCardsVisible(false);  // the next round
    EXPECT_FALSE(p->meterPanel->isVisible());
    EXPECT_FLOAT_EQ(p->meterBar->getPercentage(), 0);
    // Without a stop the earlier run would have filled the bar by now, since its wait and its run
    // together take less than 2.1 s.
    harness.advance(2.5);
    EXPECT_FLOAT_EQ(p->meterBar->getPercentage(), 0) << "the old run is stopped";
    deal(p, kHands[0], 3);
    EXPECT_NE(p->ownCardValues, recorded);
}

TEST_F(OwnHandTest, WithTheMeterSwitchedOffTheBarRunsUnseen) {
    setStrengthMeter(false);
    Player* p = localSeat();
    deal(p, kHands[1], 3);
    EXPECT_FALSE(p->meterPanel->isVisible());
    harness.advance(2.1);
    EXPECT_FLOAT_EQ(p->meterBar->getPercentage(), 100);
}

TEST_F(OwnHandTest, OtherSeatsCardsAreNotRecorded) {
    setStrengthMeter(true);
    Player* p = localSeat();
    deal(p, kHands[1], 2);  // another seat's number
    EXPECT_EQ(p->ownCardValues, (std::array<int, 3>{-1, -1, -1}));
    // With the index at -1, a plain "index + 1 equals seat number" test would match number 0, so
    // that number is dealt as well as the local seat's 3.
    Player* other = seat(3, 2);  // no local seat index set: never records, even for sno 0
    deal(other, kHands[1], 0);
    deal(other, kHands[1], 3);
    EXPECT_EQ(other->ownCardValues, (std::array<int, 3>{-1, -1, -1}));
    EXPECT_FALSE(other->meterPanel->isVisible());
}

TEST_F(OwnHandTest, BadCardsAreIgnored) {
    setStrengthMeter(true);
    Player* p = localSeat();
    // Cleared first so that the messages looked for below can only come from these calls.
    harness.clearLog();
    p->setCards(3, "", "K", 5, 3);
    p->setCards(-1, "", "K", 5, 3);
    p->setCards(0, "", nullptr, 5, 3);
    p->setCards(0, "", "", 5, 3);
    EXPECT_TRUE(harness.logContains("ignores card"));
    // The last card before the others: no hand to rate yet.
    p->setCards(2, "", "K", 5, 3);
    EXPECT_FALSE(p->meterPanel->isVisible());
    EXPECT_TRUE(harness.logContains("not complete"));
}

}  // namespace
