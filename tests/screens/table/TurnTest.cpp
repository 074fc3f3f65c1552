// Turn events: a bet, a pack, the pot, the timer ring moving on, seat numbers outside the
// table, and a local turn that runs out (the client waits for the server).

#include <gmock/gmock.h>

#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/ui/MenuItem.h"
#include "table/Card.h"
#include "tests/screens/table/RoundFixture.h"

namespace {

class Turns : public RoundTest {};

TEST_F(Turns, ABetFliesToThePotTheRingMovesOnAndThePotFollows) {
    startRound(0, {1, 2});
    harness.clearLog();
    turn(R"("cturn":2,"nturn":3,"blind":true,"tchips":1200,"chips":200,"side_show":false)");
    EXPECT_EQ(flying(seatAt(1)), 1);  // one coin with the amount
    EXPECT_EQ(seatAt(1).bottomText, "₹ 200");
    EXPECT_FALSE(seatAt(1).timerPanel->isVisible());
    EXPECT_TRUE(seatAt(2).timerPanel->isVisible());
    EXPECT_EQ(seatAt(2).headerText, "BLIND");
    EXPECT_TRUE(panel().isParked());
    EXPECT_TRUE(shown(t().nodes.potLabel));
    EXPECT_EQ(t().nodes.potLabel->getString(), "₹ 300");  // the pot of the boot, for now
    harness.advance(0.8);
    EXPECT_EQ(t().nodes.potLabel->getString(), "₹ 1,200");

    // The acting seat is also the next one: no coin, and a seen seat is called to chaal.
    harness.advance(1);
    turn(R"("cturn":3,"nturn":3,"blind":false,"chips":400,"side_show":false)");
    EXPECT_EQ(flying(seatAt(2)), 0);
    EXPECT_EQ(seatAt(2).headerText, "CHAAL");
    // No side show was asked, so there is no partner seat to find wrong.
    EXPECT_FALSE(harness.logContains("ignored"));
}

TEST_F(Turns, TheLocalBetMovesCoinsButLeavesTheOwnChipsLabel) {
    startRound(0, {1, 2});
    const std::string before = seatAt(0).bottomText;
    turn(R"("cturn":1,"nturn":2,"blind":true,"chips":100,"side_show":false)");
    EXPECT_EQ(flying(seatAt(0)), 1);
    EXPECT_EQ(seatAt(0).bottomText, before);
}

TEST_F(Turns, APackDimsTheSeatAndAtTheLastPlayerTheGameStops) {
    startRound(0, {1, 2});
    ASSERT_EQ(t().state.playersInRound, 3);
    turn(R"("cturn":2,"nturn":3,"pack":true,"side_show":false)");
    EXPECT_TRUE(seatAt(1).isPacked);
    EXPECT_EQ(seatAt(1).background->getOpacity(), 150);
    EXPECT_EQ(seatAt(1).headerText, "PACK");
    EXPECT_FALSE(seatAt(1).cards[0]->isVisible());
    EXPECT_EQ(t().nodes.dealerMessage->getString(), "Robo1 pack.");
    EXPECT_EQ(flying(seatAt(1)), 0);
    EXPECT_EQ(t().state.playersInRound, 2);
    EXPECT_TRUE(t().state.gameRunning);
    turn(R"("cturn":3,"nturn":0,"pack":true,"side_show":false)");
    EXPECT_EQ(t().state.playersInRound, 1);
    EXPECT_FALSE(t().state.gameRunning);
    // The round is over: seat number 0 names the first seat.
    EXPECT_EQ(seatAt(0).headerText, "BLIND");
}

TEST_F(Turns, SeatNumbersOutsideTheTableAreDroppedFieldByField) {
    startRound(0, {1, 2});
    const std::string pot = t().nodes.potLabel->getString();
    harness.clearLog();
    turn(R"("cturn":7,"nturn":-2,"tchips":9999,"chips":100,"pack":true,"side_show":false)");
    harness.advance(1);
    EXPECT_EQ(t().nodes.potLabel->getString(), pot) << "an event of bad numbers changes nothing";
    EXPECT_TRUE(harness.logContains("cturn 7"));
    EXPECT_TRUE(harness.logContains("nturn -2"));
    for (int i : {0, 1, 2}) {
        EXPECT_FALSE(seatAt(i).isPacked) << i;
        EXPECT_FALSE(seatAt(i).timerPanel->isVisible()) << i;
    }

    // A bad "cturn" beside a good "nturn": the next seat still gets its turn.
    turn(R"("cturn":9,"nturn":2,"tchips":500,"chips":100,"side_show":false)");
    EXPECT_TRUE(seatAt(1).timerPanel->isVisible());
    for (int i : {0, 1, 2})
        EXPECT_EQ(flying(seatAt(i)), 0) << i;
    harness.advance(1);
    EXPECT_EQ(t().nodes.potLabel->getString(), "₹ 500");
}

TEST_F(Turns, TheClientNeverMovesOnItsOwnWhenTheTurnRunsOut) {
    io()->currentRoom.turnTimer = 2000;
    startRound(0, {1, 2});
    myTurn(1, 100, true, false, false, false);
    harness.advance(5);
    EXPECT_TRUE(sentCodes().empty());
    EXPECT_TRUE(shown(panel().blindButton()));
    // The server packs the silent player and gives the turn on.
    turn(R"("cturn":1,"nturn":2,"pack":true,"side_show":false)");
    event("PACK", R"({"sno":1,"pack":true})");
    harness.advance(0.6);
    EXPECT_TRUE(panel().isParked());
    EXPECT_TRUE(seatAt(0).isPacked);
    EXPECT_FALSE(t().nodes.seeButton->isVisible());
    EXPECT_FALSE(t().nodes.seeButton->isEnabled());
    EXPECT_TRUE(seatAt(1).timerPanel->isVisible());
}

TEST_F(Turns, AWatchersOldSeatNumberBringsNoPanel) {
    startRound(0, {1, 2});
    inject(std::string(R"({"en":"USR","data":{"sno":1,"id":")") + kMe +
           R"(","un":"Ann","isJoin":true,"crown_seat":0}})");
    ASSERT_TRUE(t().state.spectator);
    myTurn(1, 100, true, false, false, false, 3);
    harness.advance(0.6);
    EXPECT_TRUE(panel().isParked());
    EXPECT_TRUE(seatAt(0).timerPanel->isVisible());
}

}  // namespace
