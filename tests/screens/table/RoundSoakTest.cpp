// Rounds played one after another leave the table as they found it: whatever a round puts on
// screen (coins, plates, toasts, the winner's sparkle, a robot's chat line) is gone once its
// animation has run, so the scene does not grow round after round.

#include <gmock/gmock.h>

#include "engine/base/Node.h"
#include "tests/screens/table/RoundFixture.h"

namespace {

size_t nodesBelow(const engine::Node* node) {
    size_t count = 1;
    for (const engine::Node* child : node->getChildren())
        count += nodesBelow(child);
    return count;
}

class RoundSoak : public RoundTest {
  protected:
    // One whole round as the server tells it: I (seat number 1) play with two robots, see and
    // chaal, the robots ask and answer a side show, one of them wins, talks and I level up.
    void playRound() {
        event("GS", R"({"timeToStart":1000})");
        harness.advance(1);
        event("CB", R"({"bv":100,"seatNumbers":[1,2,3]})");
        event("UC", R"({"chips":50000})");
        event("TC", R"({"cardSentSeatNumber":[1,2,3]})");
        harness.advance(3);
        turn(R"("cturn":0,"nturn":2,"tchips":300,"chips":0,"side_show":false)");
        turn(R"("cturn":2,"nturn":3,"tchips":400,"chips":100,"blind":true,"side_show":false)");
        // My turn comes while the level-up of the last round is still open: a toast.
        myTurn(1, 100, true, false, false, false, 3);
        if (t().gameState() == GamePlay::kLevelUp) {
            EXPECT_TRUE(press("ok_button"));
        }
        event("SHOW_CARD", R"({"sno":1,"card":["L-14-","C-13-","K-12-"]})");
        event("SHOW_CARD_INFO", R"({"sno":1,"chal":true})");
        event("SM", "{}");
        turn(R"("cturn":1,"nturn":2,"tchips":600,"chips":200,"blind":false,"side_show":false)");
        event("SHOW_CARD_INFO", R"({"sno":2,"chal":true})");
        event("SIDE_SHOW_REQUEST", R"({"cturn":2,"ssturn":1})");
        harness.advance(0.6);
        EXPECT_TRUE(harness.tap("deny"));
        event("SIDE_SHOW_REQUEST_PROCESS", R"({"sno":1,"isSideShowAccepted":false})");
        turn(R"("cturn":2,"nturn":3,"tchips":800,"chips":200,"blind":false,"side_show":false,)"
             R"("isSideShowProcess":true,"isSideShowAccepted":false)");
        event("SIDE_SHOW_REQUEST", R"({"cturn":3,"ssturn":2})");
        event("SIDE_SHOW_REQUEST_PROCESS", R"({"sno":2,"isSideShowAccepted":true})");
        event("SIDE_SHOW_CARD", R"({"sno":2,"card":["L-9-","C-9-","F-5-"]})");
        event("PACK", R"({"sno":2,"pack":true})");
        turn(R"("cturn":3,"nturn":1,"tchips":1000,"chips":200,"blind":false,"side_show":true,)"
             R"("pack":false,"isSideShowProcess":true,"isSideShowAccepted":true)");
        event("PACK", R"({"sno":1,"pack":true})");
        turn(R"("cturn":1,"nturn":0,"tchips":1000,"chips":0,"pack":true,"side_show":false)");
        event("WIN",
              R"({"allUserInfo":[{"sno":3,"card":["K-2-","K-3-","K-4-"]}],)"
              R"("wChips":1000,"crown_seat":3,"wInfo":[{"sno":3,"rtype":"N","type":"PS"}]})");
        inject(
            R"({"en":"SENDMSG","data":{"msg":"easy money","type":"NORMAL","senderId":"robot-2"}})");
        event("UC", R"({"chips":49700})");
        event("LP", R"({"clp":100,"bonus":500})");
        // Every animation of the round (the longest: the winner's sparkle) runs out before the
        // next round starts.
        harness.advance(4.5);
    }

    size_t sceneNodes() const { return nodesBelow(harness.scene()); }
};

TEST_F(RoundSoak, TheSceneIsTheSameSizeAfterEveryRound) {
    startRound(0, {1, 2});
    playRound();
    ASSERT_EQ(t().gameState(), GamePlay::kLevelUp) << "the round reached its end";
    const size_t scene = sceneNodes();
    const size_t alive = engine::Node::liveCount();
    const size_t chatLines = t().social.chatTexts.size();
    for (int round = 2; round <= 3; ++round) {
        SCOPED_TRACE(round);
        playRound();
        EXPECT_EQ(sceneNodes(), scene);
        EXPECT_EQ(engine::Node::liveCount(), alive);
    }
    EXPECT_EQ(t().social.chatTexts.size(), chatLines + 2) << "the chat still keeps every line";
    EXPECT_FALSE(harness.logContains("table:")) << "no round event was taken for bad input";
}

}  // namespace
