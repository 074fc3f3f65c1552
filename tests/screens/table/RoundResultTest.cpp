// The round's other events: the boot, the deal and its timings, the own cards after "see",
// the result, the chips after a cut, and a level reached.

#include <gmock/gmock.h>

#include <climits>

#include "app/SettingsKeys.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/MenuItem.h"
#include "table/Card.h"
#include "table/overlays/LevelUpOverlay.h"
#include "tests/screens/table/RoundFixture.h"

namespace {

// The cache hands out one shared frame per name, so comparing pointers tells whether a sprite
// shows that picture.
engine::SpriteFrame* frame(const char* name) {
    return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

class RoundResult : public RoundTest {
  protected:
    void seatFive(int mine) {
        openTable();
        seatAtTable(mine, {0, 1, 2, 3, 4});
    }
    // Counts from the last clearSounds() on, so a test can check the running total at several
    // moments of one deal.
    int cardDrops() const {
        int count = 0;
        for (const std::string& sound : soundsPlayed())
            count += sound == Player::kCardDropSound ? 1 : 0;
        return count;
    }
};

TEST_F(RoundResult, ABootOfAHundredFromThreeSeats) {
    openTable();
    seatAtTable(0, {2, 3});
    // Starts the waiting countdown, so that the boot has something to stop.
    event("GS", R"({"timeToStart":5000})");
    event("CB", R"({"bv":100,"seatNumbers":[1,3,4]})");
    EXPECT_EQ(t().nodes.bootLabel->getString(), "COLLECTING BOOT AMOUNT OF ₹ 100");
    EXPECT_TRUE(shown(t().nodes.bootPanel));
    EXPECT_FALSE(shown(t().nodes.waitingLabel));
    // Three seats at 100 each make 300.
    EXPECT_EQ(t().nodes.potLabel->getString(), "₹ 300");
    EXPECT_EQ(t().state.playersInRound, 3);
    EXPECT_TRUE(t().state.gameRunning);
    // Indices of the seat numbers 1, 3 and 4 in the event.
    for (int i : {0, 2, 3}) {
        EXPECT_EQ(seatAt(i).headerText, "BOOT") << i;
        EXPECT_TRUE(seatAt(i).isInRound && !seatAt(i).isPacked && seatAt(i).isBlind) << i;
        // Checked before a frame has run, while the five coins are still children of the seat.
        EXPECT_EQ(flying(seatAt(i)), 5) << i;
    }
    EXPECT_EQ(seatAt(0).bottomText, "₹ 10,000");  // my chips from the seat list
    EXPECT_EQ(seatAt(2).bottomText, "₹ 100");
    EXPECT_EQ(seatAt(2).nameLabel->getString(), "Robo2");
    EXPECT_FALSE(seatAt(1).isInRound);
    // The countdown has stopped.
    harness.advance(2);
    EXPECT_FALSE(shown(t().nodes.waitingLabel));
}

TEST_F(RoundResult, APotBeyond32BitsIsShownAsItIs) {
    seatFive(0);
    harness.clearLog();
    event("CB", R"({"bv":2147483647,"seatNumbers":[1,2,3,4,5,0,6]})");
    // Five valid seats times 2147483647 is 10737418235, well past 32 bits; divided by ten million
    // that gives 1073.74 Cr. The numbers 0 and 6 are logged and add nothing to the pot or the
    // player count.
    EXPECT_EQ(t().nodes.potLabel->getString(), "₹ 1073.74 Cr");
    EXPECT_EQ(t().state.playersInRound, 5);
    EXPECT_TRUE(harness.logContains("seat number 0 in seatNumbers"));
    EXPECT_TRUE(harness.logContains("seat number 6 in seatNumbers"));
}

TEST_F(RoundResult, DealingToThreeSeatsTimesEachCardAndTheSeeButton) {
    openTable();
    seatAtTable(1, {0, 3});
    event("CB", R"({"bv":100,"seatNumbers":[1,2,4]})");
    // startRound() is no use here, as it returns only after the deal. From this point the test
    // keeps its own clock, starting at the "TC" event.
    clearSounds();
    event("TC", R"({"cardSentSeatNumber":[1,2,4]})");
    EXPECT_FALSE(shown(t().nodes.bootPanel));
    for (int i : {0, 1, 3})
        EXPECT_EQ(seatAt(i).headerText, "BLIND") << i;
    // Frames of 1/60 s: check a frame either side of each moment.
    harness.advance(1.0 - 1.0 / 60 * 2);
    // The clock stands at about 0.97 s, just short of the first card at 1.0 s; three frames later
    // it is at 1.02 s.
    EXPECT_EQ(cardDrops(), 0);
    harness.advance(1.0 / 60 * 3);
    EXPECT_EQ(cardDrops(), 1);
    harness.advance(0.18 - 1.0 / 60 * 3);  // just before 1.18 s
    EXPECT_EQ(cardDrops(), 1);
    // Moves the clock from about 1.15 s to 1.20 s, across the second card at 1.18 s.
    harness.advance(1.0 / 60 * 3);
    EXPECT_EQ(cardDrops(), 2);  // my first card
    harness.advance(0.1);
    EXPECT_TRUE(seatAt(1).cards[0]->isVisible());
    EXPECT_FALSE(seatAt(1).cards[2]->isVisible());
    // The see button comes 2 + 0.18 x 3 = 2.54 s after the deal.
    harness.advance(2.54 - 1.31 - 1.0 / 60 * 2);
    // The clock is at about 2.49 s; the four frames that follow take it to 2.56 s, past the 2.54 s
    // of the button.
    EXPECT_FALSE(shown(t().nodes.seeButton));
    harness.advance(1.0 / 60 * 4);
    EXPECT_TRUE(shown(t().nodes.seeButton));
    harness.advance(1);
    // Three seats with three cards each.
    EXPECT_EQ(cardDrops(), 9);
    for (int i : {0, 1, 3})
        EXPECT_TRUE(seatAt(i).cards[2]->isVisible()) << i;
    // Nobody sits at index 2; its card nodes exist but must stay hidden.
    EXPECT_FALSE(seatAt(2).cards[0]->isVisible());
}

TEST_F(RoundResult, TheOwnCardsTurnUpAfterSeeingAndABadCardStaysAsItWas) {
    gc()->setBoolForKey(SettingsKey::kStrengthMeter, true);
    startRound(0, {1, 2});
    ASSERT_TRUE(harness.tap("see_button"));
    event("SHOW_CARD", R"({"sno":1,"card":["L-12-","K-12-","F-12-"]})");
    harness.advance(0.5);
    Player& me = seatAt(0);
    EXPECT_FALSE(me.cards[0]->back->isVisible());
    EXPECT_EQ(me.cards[1]->rank->getSpriteFrame(), frame("c_b_12.png"));
    EXPECT_EQ(me.headerText, "CHAAL");
    EXPECT_THAT(me.ownCardValues, ::testing::ElementsAre(12, 12, 12));
    EXPECT_TRUE(shown(me.meterPanel));
    EXPECT_FALSE(shown(t().nodes.seeButton));

    harness.clearLog();
    // Three kinds of card text: a good one, one with an unknown letter, and one without the
    // closing dash. Each card is judged alone, so the bad ones do not stop the first from
    // changing.
    event("SIDE_SHOW_CARD", R"({"sno":2,"card":["K-14-","X-3-","L-7"]})");
    Player& other = seatAt(1);
    EXPECT_EQ(other.cards[0]->rank->getSpriteFrame(), frame("c_b_14.png"));
    // The initial queen and king of spades are still there.
    EXPECT_EQ(other.cards[1]->rank->getSpriteFrame(), frame("c_b_12.png"));
    EXPECT_EQ(other.cards[2]->rank->getSpriteFrame(), frame("c_b_13.png"));
    // The log gives the seat's index, so "sno" 2 appears as seat 1.
    EXPECT_TRUE(harness.logContains("card \"X-3-\" of seat 1 is no card"));
    EXPECT_TRUE(harness.logContains("card \"L-7\" of seat 1 is no card"));
}

TEST_F(RoundResult, TheResultShowsTheHandsTheWinnerAndTheHandsName) {
    startRound(0, {1, 2});
    event("WIN", R"({"allUserInfo":[{"sno":1,"card":["K-2-","K-3-","K-4-"]},)"
                 R"({"sno":2,"card":["L-9-","C-9-","F-5-"]}],"wChips":1500,"crown_seat":1,)"
                 R"("wInfo":[{"sno":1,"rtype":"N","type":"PS"}]})");
    harness.advance(0.5);
    Player& me = seatAt(0);
    EXPECT_EQ(me.headerText, "WINNER");
    EXPECT_EQ(me.bottomText, "₹ 1,500");
    EXPECT_TRUE(me.crown->isVisible());
    EXPECT_EQ(me.background->getOpacity(), 255);
    // Seats that did not win are dimmed to 150, while the winner keeps the full 255.
    EXPECT_EQ(seatAt(1).background->getOpacity(), 150);
    EXPECT_EQ(seatAt(1).cards[0]->rank->getSpriteFrame(), frame("c_r_9.png"));
    EXPECT_FALSE(seatAt(1).cards[0]->back->isVisible());
    EXPECT_EQ(t().nodes.dealerMessage->getString(), "Ann won the match.");
    // The plate is looked up by name because it exists only for a while: it is there at 0.5 s and
    // gone by 3.7 s after the event.
    auto* plate = t().getChildByName("winningHand");
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(static_cast<engine::Label*>(plate->getChildren().front())->getString(),
              "pure sequence");
    EXPECT_FLOAT_EQ(plate->getScaleX(), 1);
    harness.advance(1.2);
    // A lower bound, since the exact number of coins in the air depends on the moment.
    EXPECT_GE(flying(me), 10);  // the pot's coins come home
    harness.advance(2);
    EXPECT_EQ(t().getChildByName("winningHand"), nullptr);
}

TEST_F(RoundResult, AWinnerWithoutTypeShowsNoHandsName) {
    startRound(0, {1, 2});
    event("WIN", R"({"allUserInfo":[{"sno":2,"card":["L-9-","C-9-","F-5-"]},)"
                 R"({"sno":3,"card":["K-2-","K-3-","K-4-"]}],"wChips":900,)"
                 R"("wInfo":[{"sno":2,"rtype":"N"},{"sno":8}]})");
    // The winner's entry has no "type", so no plate is created. Seat number 8 does not exist and
    // is logged, without spoiling the valid entry before it.
    EXPECT_EQ(t().getChildByName("winningHand"), nullptr);
    EXPECT_EQ(seatAt(1).headerText, "WINNER");
    // The local seat took no part in the listed hands, yet it is dimmed like any other seat that
    // did not win.
    EXPECT_EQ(seatAt(0).background->getOpacity(), 150);
    EXPECT_TRUE(harness.logContains("seat number 8 in wInfo sno"));
}

TEST_F(RoundResult, AfterAllOthersPackedNoCardIsShown) {
    startRound(0, {1, 2});
    turn(R"("cturn":2,"nturn":3,"pack":true,"side_show":false)");
    // The second robot packs and no seat is next, which ends the running game before "WIN"
    // arrives. That event carries no "card" for the winner.
    turn(R"("cturn":3,"nturn":0,"pack":true,"side_show":false)");
    ASSERT_FALSE(t().state.gameRunning);
    event("WIN", R"({"allUserInfo":[{"sno":1}],"wChips":700,"wInfo":[{"sno":1,"rtype":"N"}]})");
    harness.advance(0.5);
    // Still played blind: the cards keep their backs.
    EXPECT_TRUE(seatAt(0).cards[0]->back->isVisible());
    EXPECT_EQ(seatAt(0).headerText, "WINNER");
}

TEST_F(RoundResult, ChipsCutAtNormalAndTournamentTables) {
    startRound(0, {1, 2});
    event("UC", R"({"chips":43210})");
    EXPECT_EQ(t().state.ownChips, 43210);
    EXPECT_EQ(io()->getMyChips(), 43210);
    // "UC" also updates the entry in the seat list. "TUC" does not: after it the entry still holds
    // 43210, while the own chips and the seat's text show 900.
    EXPECT_EQ(io()->seatUsers[0].chips, 43210);
    EXPECT_EQ(seatAt(0).bottomText, "₹ 43,210");
    event("TUC", R"({"chips":900})");
    EXPECT_EQ(t().state.ownChips, 900);
    EXPECT_EQ(io()->getMyChips(), 900);
    EXPECT_EQ(io()->seatUsers[0].chips, 43210);
    EXPECT_EQ(seatAt(0).bottomText, "₹ 900");
    event("UC", R"({"bonus":1})");  // no chips: nothing
    EXPECT_EQ(t().state.ownChips, 900);
}

TEST_F(RoundResult, LevelProgressOfAHundredOrZeroIsALevelUp) {
    const struct {
        double progress;
        bool up;
    } kCases[] = {{100, true}, {0, true}, {42.5, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.progress);
        startRound(0, {1});
        // Starts below the 7 in the event, so the stored level tells whether the event was taken
        // as a level-up.
        gc()->setIntegerForKey("myLevel", 6);
        char data[80];
        // %g writes the numbers without padding: 100, 0 and 42.5.
        std::snprintf(data, sizeof data, R"({"clp":%g,"cli":7,"bonus":3500})", c.progress);
        event("LP", data);
        // The default of -1 keeps a missing key from passing as the progress 0.
        EXPECT_FLOAT_EQ(gc()->getFloatForKey("myPercentage", -1), c.progress);
        // At 42.5 the level stays 6 although the event says 7; only the percentage is stored.
        EXPECT_EQ(gc()->getIntegerForKey("myLevel", 0), c.up ? 7 : 6);
        EXPECT_EQ(t().gameState(), c.up ? GamePlay::kLevelUp : GamePlay::kTable);
        if (c.up) {
            EXPECT_EQ(t().overlays.levelUp->level()->getString(), "7");
            EXPECT_EQ(t().overlays.levelUp->bonus()->getString(), "₹3500 CHIPS");
            EXPECT_THAT(soundsPlayed(), ::testing::Contains("sfx_notification.mp3"));
        }
        // Gives each case a new table, since a level-up leaves its overlay open. The SetUp() after
        // the last case is matched by the TearDown() that GoogleTest runs itself.
        TearDown();
        SetUp();
    }
}

}  // namespace
