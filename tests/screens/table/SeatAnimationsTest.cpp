// The turn ring, the header's pulse, coins, the win sparkle and the chat bubble over time.

#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/ProgressTimer.h"
#include "net/SEngineIO.h"
#include "tests/screens/table/SeatFixture.h"

namespace {

// Tests compare these frames by pointer, which works because the cache is filled once in SetUp and
// hands out the same object for a name. Call it only after the sheets are loaded.
engine::SpriteFrame* frame(const char* name) {
    return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

TEST_F(SeatTest, TheTurnRingRunsDownOverTheRoomsTurnTime) {
    SEngineIO::getInstance()->currentRoom.turnTimer = 12000;  // milliseconds
    Player* p = seat(1, 0);
    p->show_D();
    EXPECT_TRUE(harness::Harness::isShown(p->timerRing));
    EXPECT_FLOAT_EQ(p->timerRing->getPercentage(), 100);
    // Of the 12 s turn, 6 s gone leave 6/12 = 50 %, and 3 more leave 3/12 = 25 %. The tolerance of
    // 1 absorbs the size of the time steps.
    harness.advance(6);
    EXPECT_NEAR(p->timerRing->getPercentage(), 50, 1);
    harness.advance(3);
    EXPECT_NEAR(p->timerRing->getPercentage(), 25, 1);

    p->show_D();  // the next turn starts the ring afresh
    EXPECT_FLOAT_EQ(p->timerRing->getPercentage(), 100);
    harness.advance(12.1);
    EXPECT_FLOAT_EQ(p->timerRing->getPercentage(), 0);
    EXPECT_TRUE(p->timerPanel->isVisible()) << "running out does nothing by itself";

    // The ring is stopped about a quarter of the way through. It is read after hide_D and again 3
    // s later, so a countdown that kept running behind the hidden panel would show up as a changed
    // percentage.
    p->show_D();
    harness.advance(3);
    p->hide_D();
    const float stoppedAt = p->timerRing->getPercentage();
    harness.advance(3);
    EXPECT_FLOAT_EQ(p->timerRing->getPercentage(), stoppedAt);
    EXPECT_FALSE(p->timerPanel->isVisible());
}

TEST_F(SeatTest, ATurnTimeThatMakesNoSenseEmptiesTheRingAtOnce) {
    // The last value overflows a double to infinity, so the three cases are a zero, a negative and
    // an endless turn time. One step must be enough to empty the ring for each of them.
    for (double ms : {0.0, -5000.0, 1e308 * 10}) {
        SEngineIO::getInstance()->currentRoom.turnTimer = ms;
        Player* p = seat(1, 0);
        p->show_D();
        harness.step();
        EXPECT_FLOAT_EQ(p->timerRing->getPercentage(), 0) << ms;
        p->removeFromParent();
    }
}

// Samples the pulse at 0.5, 0.7, 1.3 and 1.6 s: grown to 1.5, squashed flat in x only, opened
// again after the second squash, then back at 1. No running action may remain, so the pulse has to
// end by itself and leave the label at rest for the next word.
TEST_F(SeatTest, PackAndWinnerPulseTheHeaderOtherWordsOnlyShow) {
    Player* p = seat(1, 0);
    for (const char* word : {"PACK", "WINNER"}) {
        SCOPED_TRACE(word);
        p->setHeader(word);
        EXPECT_TRUE(harness::Harness::isShown(p->headerLabel));
        harness.advance(0.5);
        EXPECT_NEAR(p->headerLabel->getScale(), 1.5f, 0.01f);
        harness.advance(0.2);
        EXPECT_NEAR(p->headerLabel->getScaleX(), 0, 0.05f) << "squashed";
        EXPECT_NEAR(p->headerLabel->getScaleY(), 1.5f, 0.01f);
        harness.advance(0.6);
        EXPECT_NEAR(p->headerLabel->getScaleX(), 1.5f, 0.05f) << "second squash over";
        harness.advance(0.3);
        EXPECT_FLOAT_EQ(p->headerLabel->getScaleX(), 1);
        EXPECT_FLOAT_EQ(p->headerLabel->getScaleY(), 1);
        EXPECT_EQ(p->headerLabel->getNumberOfRunningActions(), 0u);
    }

    p->setHeader("CHAAL");
    EXPECT_EQ(p->headerLabel->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(p->headerLabel->getString(), "CHAAL");

    // At 0.6 s the label is between full size and its first squash. The new word must reset the
    // scale at once, and the extra second shows that the old pulse was stopped and does not write
    // its scale again later.
    p->setHeader("PACK");
    harness.advance(0.6);
    p->setHeader("BLIND");  // a new word while pulsing
    EXPECT_FLOAT_EQ(p->headerLabel->getScaleX(), 1);
    harness.advance(1);
    EXPECT_FLOAT_EQ(p->headerLabel->getScaleX(), 1);
}

TEST_F(SeatTest, TheWinSparklePlaysFourTimesAndGoes) {
    Player* self = seat(0, 0);
    Player* star = seat(1, 0, "Kareena", 100, "C");
    // Counted before the sparkle is added. The same number is used for the celebrity's plate at
    // the end, so both plates must start with equally many children.
    const size_t plateChildren = self->background->getChildrenCount();
    self->winAnimation("self");
    star->winAnimation("C");
    ASSERT_EQ(self->background->getChildrenCount(), plateChildren + 1);
    engine::Sprite* sparkle = nullptr;
    // The plate also holds children that are not this sprite, so the sparkle is picked out by its
    // first picture. The search has to come before time advances, since the picture changes
    // afterwards.
    for (engine::Node* child : self->background->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && sprite->getSpriteFrame() == frame("winAnimate1.png")) sparkle = sprite;
    }
    ASSERT_NE(sparkle, nullptr);
    EXPECT_FLOAT_EQ(sparkle->getScaleX(), 1.8f);
    EXPECT_FLOAT_EQ(sparkle->getScaleY(), 1);

    // Notes a frame only when it differs from the one before, so seen[0] is picture 1, seen[1] is
    // picture 2 and seen[3] is picture 4. The loop covers at most 60 x 0.05 = 3 s, less than the
    // sparkle's 4 s, which keeps the plain pointer valid throughout.
    std::vector<engine::SpriteFrame*> seen;
    for (int i = 0; i < 60 && sparkle->getParent(); ++i) {
        if (seen.empty() || seen.back() != sparkle->getSpriteFrame()) {
            seen.push_back(sparkle->getSpriteFrame());
        }
        harness.advance(0.05);
    }
    ASSERT_GE(seen.size(), 5u);
    EXPECT_EQ(seen[1], frame("winAnimate2.png"));
    EXPECT_EQ(seen[3], frame("winAnimate4.png"));
    harness.advance(1.5);
    EXPECT_EQ(self->background->getChildrenCount(), plateChildren) << "gone after 4 s";
    EXPECT_EQ(star->background->getChildrenCount(), plateChildren);
}

TEST_F(SeatTest, WinSparkleStillRunsJustBeforeFourSeconds) {
    Player* p = seat(3, 0);
    const size_t plateChildren = p->background->getChildrenCount();
    p->winAnimation("N");
    harness.advance(3.9);
    EXPECT_EQ(p->background->getChildrenCount(), plateChildren + 1);
    harness.advance(0.2);
    EXPECT_EQ(p->background->getChildrenCount(), plateChildren);
}

TEST_F(SeatTest, BootCoinsFlyOneByOneToThePotOrTheDealer) {
    for (bool towardsDealer : {false, true}) {
        Player* p = seat(1, 0);
        // An amount of -1 asks for the five boot coins without a figure; a real amount, as in the
        // bet test below, gives a single coin.
        p->coinAnimation(towardsDealer, -1);
        const std::vector<engine::Node*> inFlight = flying(p);
        ASSERT_EQ(inFlight.size(), 5u);
        // Held past their removal, to see where they ended.
        const std::vector<engine::RefPtr<engine::Node>> coins(inFlight.begin(), inFlight.end());
        EXPECT_EQ(dynamic_cast<engine::Sprite*>(coins[1].get())->getSpriteFrame(),
                  frame("single_coin2.png"));
        for (const auto& coin : coins)
            EXPECT_EQ(coin->getOpacity(), 0);
        harness.advance(0.02);
        EXPECT_EQ(coins[0]->getOpacity(), 255);
        EXPECT_EQ(coins[4]->getOpacity(), 0) << "the last waits 0.4 s";
        // Now 0.82 s have passed: the four earlier coins have arrived and the last, which left at
        // 0.4 s, is still flying. By 0.92 s it has arrived too.
        harness.advance(0.8);
        EXPECT_EQ(flying(p).size(), 1u) << "the last is still on its way";
        harness.advance(0.1);
        EXPECT_TRUE(flying(p).empty());
        const engine::Vec2 target = towardsDealer ? engine::Vec2(640, 460) : engine::Vec2(640, 360);
        for (const auto& coin : coins)
            EXPECT_EQ(coin->getPosition(), target);
        p->removeFromParent();
    }
}

TEST_F(SeatTest, ABetCoinCarriesItsAmount) {
    Player* p = seat(4, 0);
    p->coinAnimation(true, 2500);
    ASSERT_EQ(flying(p).size(), 1u);
    const engine::RefPtr<engine::Node> coin = flying(p)[0];
    EXPECT_EQ(coin->getPosition(), p->background->getPosition() - engine::Vec2(70, 0));
    EXPECT_FLOAT_EQ(coin->getScale(), 0);
    // The figure sits two levels down, coin to tag to label, each being the first child of its
    // parent. Another child added before them would break this lookup.
    auto* tag = dynamic_cast<engine::Sprite*>(coin->getChildren().at(0));
    ASSERT_NE(tag, nullptr);
    auto* amount = dynamic_cast<engine::Label*>(tag->getChildren().at(0));
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->getString(), "₹2,500");
    harness.advance(0.1);
    EXPECT_FLOAT_EQ(coin->getScale(), 1);
    harness.advance(0.85);
    EXPECT_TRUE(flying(p).empty());
    // This spot is 60 to the left of and 60 above the place (640, 460) where boot coins bound for
    // the dealer end.
    EXPECT_EQ(coin->getPosition(), engine::Vec2(580, 520)) << "beside the dealer";
}

TEST_F(SeatTest, WinCoinsComeFromThePot) {
    Player* p = seat(2, 0);
    p->winCoinAnimation();
    ASSERT_EQ(flying(p).size(), 10u);
    // The panel keeps its children in the order they were added, so back() is the tenth coin. The
    // reference keeps it readable after the panel has dropped it at the end of its flight.
    const engine::RefPtr<engine::Node> last = flying(p).back();
    harness.advance(0.85);
    EXPECT_EQ(last->getPosition(), engine::Vec2(640, 360)) << "the tenth leaves at 0.9 s";
    harness.advance(0.6);
    EXPECT_TRUE(flying(p).empty());
    EXPECT_EQ(last->getPosition(), p->background->getPosition());
}

TEST_F(SeatTest, TheChatBubblePopsForTwoSeconds) {
    Player* p = seat(3, 0);
    p->displayChatMsg("Namaste!");
    EXPECT_EQ(p->chatText->getString(), "Namaste!");
    harness.advance(0.2);
    EXPECT_NEAR(p->chatBubble->getScale(), 1, 1e-4);
    harness.advance(2.0);
    EXPECT_NEAR(p->chatBubble->getScale(), 1, 1e-4);
    // This second message comes 2.2 s after the first, whose bubble would be closed by 2.4 s.
    // Being still open 2.1 s later proves that the hold began again, and 2.4 s after the second
    // message the bubble is shut.
    p->displayChatMsg("Again");  // a new message starts over
    harness.advance(2.1);
    EXPECT_NEAR(p->chatBubble->getScale(), 1, 1e-4);
    harness.advance(0.3);
    EXPECT_FLOAT_EQ(p->chatBubble->getScale(), 0);
}

}  // namespace
