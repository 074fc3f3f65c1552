// Side shows: a request asked of the local player and its answer on the wire, a request
// between others, the asked seat's answer, the outcome in the turn event and the compared
// cards shown for a second.

#include <gmock/gmock.h>

#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrameCache.h"
#include "table/Card.h"
#include "table/overlays/SideShowRequestOverlay.h"
#include "tests/screens/table/RoundFixture.h"

namespace {

class SideShow : public RoundTest {
  protected:
    // The texts of the message plates on the table now.
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (engine::Node* child : t().getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child);
                label && label != t().nodes.potLabel && label != t().nodes.waitingLabel)
                texts.push_back(label->getString());
        }
        return texts;
    }
};

using ::testing::Contains;

TEST_F(SideShow, AskedOfMeTheRequestSlidesInAndTheAnswerCarriesMySeatNumber) {
    for (const auto& [button, accepted] :
         {std::pair<const char*, bool>{"checkbox1", true}, {"deny", false}}) {
        SCOPED_TRACE(button);
        startRound(3, {1, 2});
        event("SIDE_SHOW_REQUEST", R"({"cturn":3,"ssturn":4})");
        harness.advance(0.6);
        SideShowRequestOverlay* request = t().overlays.sideShow;
        EXPECT_FLOAT_EQ(request->getPositionY(), 10);
        EXPECT_EQ(request->text()->getString(), "Robo2 is asking for side show");
        ASSERT_TRUE(harness.tap(button));
        EXPECT_TRUE(request->isParked());
        EXPECT_EQ(lastSent("SIDE_SHOW_REQUEST_PROCESS"),
                  std::string(R"({"isSideShowAccepted":")") + (accepted ? "true" : "false") +
                      R"(","roomId":"room-1","sno":"4","uid":"me-1"})");
        EXPECT_THAT(soundsPlayed(), Contains("sfx_btn_press.mp3"));
        TearDown();
        SetUp();
    }
}

TEST_F(SideShow, ARequestBetweenOthersIsToldWithCutNames) {
    openTable();
    std::vector<SeatSpec> seats(5);
    seats[0] = {kMe, "Ann"};
    seats[1] = {"r1", "Bartholomew", 8000, 1};
    seats[2] = {"r2", "Cy", 8000, 1};
    seat(seats);
    table()->backBtnCallBack(nullptr);
    event("SIDE_SHOW_REQUEST", R"({"cturn":2,"ssturn":3})");
    EXPECT_EQ(seatAt(1).headerText, "Side Show");
    EXPECT_THAT(messages(), Contains("Bartholo... is asking for side show with Cy"));
    EXPECT_TRUE(t().overlays.sideShow->isParked());
    harness.advance(3.1);
    EXPECT_TRUE(messages().empty());
    // The asked seat's answer, as the server tells everybody.
    event("SIDE_SHOW_REQUEST_PROCESS", R"({"sno":3,"isSideShowAccepted":true})");
    EXPECT_EQ(seatAt(2).headerText, "Accepted");
    event("SIDE_SHOW_REQUEST_PROCESS", R"({"sno":3,"isSideShowAccepted":false})");
    EXPECT_EQ(seatAt(2).headerText, "Decline");
    event("SIDE_SHOW_REQUEST", R"({"cturn":2})");  // no asked seat: nothing
    EXPECT_EQ(t().state.sideShowPartner, 2);
}

TEST_F(SideShow, TheOutcomeNamesTheWinnerAndPacksTheLoserTwoSecondsLater) {
    const struct {
        int requester, partner;  // seat numbers; I am number 1
        bool pack;               // the requester lost
        int loser;               // seat index
        const char* message;
    } kCases[] = {
        {1, 3, false, 2, "You won the sideShow."},
        {1, 3, true, 0, "Robo2 won the sideShow."},
        {2, 1, true, 1, "You won the sideShow."},
        {3, 2, false, 1, "Robo2 won the sideShow."},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.message + std::string(" / ") + std::to_string(c.loser));
        startRound(0, {1, 2, 3});
        event("SIDE_SHOW_REQUEST", R"({"cturn":)" + std::to_string(c.requester) + R"(,"ssturn":)" +
                                       std::to_string(c.partner) + "}");
        harness.advance(3.1);
        turn(R"("cturn":)" + std::to_string(c.requester) +
             R"(,"nturn":4,"side_show":true,"pack":)" + (c.pack ? "true" : "false"));
        EXPECT_THAT(messages(), Contains(c.message));
        Player& loser = seatAt(c.loser);
        EXPECT_EQ(loser.background->getOpacity(), 150);
        EXPECT_FALSE(loser.isPacked);
        EXPECT_EQ(t().state.playersInRound, 3);
        harness.advance(2.05);
        EXPECT_TRUE(loser.isPacked);
        EXPECT_EQ(loser.headerText, "PACK");
        EXPECT_FALSE(loser.cards[0]->isVisible());
        TearDown();
        SetUp();
    }
}

TEST_F(SideShow, ADeclinedRequestIsToldToTheOthers) {
    startRound(0, {1, 2});
    // Sat down during a side show: its answer and outcome have no pair to name, and that is
    // no fault of the server's.
    const size_t logged = harness.logLines().size();
    turn(R"("cturn":2,"nturn":3,"side_show":false,"isSideShowProcess":true,)"
         R"("isSideShowAccepted":false,"chips":200)");
    turn(R"("cturn":3,"nturn":1,"side_show":true,"pack":false,"isSideShowProcess":true,)"
         R"("isSideShowAccepted":true,"chips":200)");
    EXPECT_TRUE(messages().empty());
    EXPECT_NE(seatAt(2).headerText, "decline");
    EXPECT_EQ(harness.logLines().size(), logged);
    event("SIDE_SHOW_REQUEST", R"({"cturn":2,"ssturn":3})");
    harness.advance(3.1);
    // The requester pays and the turn comes to me.
    turn(R"("cturn":2,"nturn":1,"side_show":false,"isSideShowProcess":true,)"
         R"("isSideShowAccepted":false,"chips":200)");
    EXPECT_EQ(seatAt(2).headerText, "decline");
    EXPECT_THAT(messages(), Contains("Robo2 decline side show"));
}

TEST_F(SideShow, TheOtherSidesCardsShowForOneSecond) {
    startRound(0, {1, 2});
    event("SIDE_SHOW_CARD", R"({"sno":2,"card":["L-14-","C-13-","K-12-"]})");
    Card* first = seatAt(1).cards[0];
    EXPECT_EQ(first->rank->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("c_r_14.png"));
    harness.advance(0.5);
    EXPECT_FALSE(first->back->isVisible());
    harness.advance(0.6);
    EXPECT_TRUE(first->back->isVisible());
    // My own number, or no cards: nothing is turned.
    event("SIDE_SHOW_CARD", R"({"sno":1,"card":["L-2-","C-3-","K-4-"]})");
    EXPECT_TRUE(seatAt(0).cards[0]->back->isVisible());
}

}  // namespace
