// Screenshots of a round for people to look at (under <build>/test-output/screenshots/
// round/): the local turn with the panel in, a side-show request, a result with the winner.
// The assertions are on what must be readable, not on pixels.

#include <gtest/gtest.h>

#include "engine/base/Director.h"
#include "engine/render/Label.h"
#include "engine/ui/MenuItem.h"
#include "table/overlays/SideShowRequestOverlay.h"
#include "tests/screens/table/RoundFixture.h"

namespace {

class RoundLook : public RoundTest {
  protected:
    void shot(const std::string& name) {
        EXPECT_FALSE(harness.capture("round/" + name + ".png").empty()) << name;
    }
    // A node lies wholly inside the window.
    static bool onScreen(const engine::Node* node) {
        const engine::Size window = engine::Director::getInstance()->getVisibleSize();
        const engine::Size size = node->getContentSize();
        const engine::Vec2 low = node->convertToWorldSpace(engine::Vec2(0, 0));
        const engine::Vec2 high = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
        return low.x >= 0 && low.y >= 0 && high.x <= window.width && high.y <= window.height;
    }
};

TEST_F(RoundLook, ARoundFromTheTurnToTheWinner) {
    startRound(0, {1, 2, 4});
    ASSERT_TRUE(harness.tap("see_button"));
    event("SHOW_CARD", R"({"sno":1,"card":["L-14-","L-13-","L-12-"]})");
    turn(
        R"("cturn":5,"nturn":1,"blind":true,"tchips":600,"chips":100,"side_show":false,)"
        R"("nextUserFlags":{"chips":200,"blind":false,"chal":true,"show":false,"side_show":true})");
    harness.advance(0.9);
    BettingPanel& p = panel();
    for (engine::MenuItemSprite* button :
         {p.sideShowButton(), p.packButton(), p.minusButton(), p.plusButton(), p.chaalButton()})
        EXPECT_TRUE(shown(button) && onScreen(button)) << button->getName();
    EXPECT_TRUE(onScreen(p.stakeLabel()));
    shot("turn-with-panel");

    ASSERT_TRUE(harness.tap("chaal"));
    turn(R"("cturn":1,"nturn":2,"blind":false,"tchips":1000,"chips":400,"side_show":false)");
    event("SIDE_SHOW_REQUEST", R"({"cturn":3,"ssturn":1})");
    harness.advance(0.6);
    EXPECT_TRUE(onScreen(t().overlays.sideShow->text()));
    shot("side-show-request");

    ASSERT_TRUE(harness.tap("deny"));
    event("WIN",
          R"({"allUserInfo":[{"sno":1,"card":["L-14-","L-13-","L-12-"]},)"
          R"({"sno":2,"card":["K-9-","C-9-","F-5-"]},{"sno":3,"card":["F-2-","C-7-","K-11-"]},)"
          R"({"sno":5,"card":["C-3-","C-8-","C-10-"]}],"wChips":2400,"crown_seat":1,)"
          R"("wInfo":[{"sno":1,"rtype":"N","type":"PS"}]})");
    // The header has pulsed and the hand's name still shows.
    harness.advance(1.7);
    EXPECT_TRUE(shown(t().getChildByName("winningHand")));
    EXPECT_TRUE(shown(seatAt(0).headerLabel));
    shot("result-winner");
}

}  // namespace
