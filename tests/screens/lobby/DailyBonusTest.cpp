/*
 * Checks the daily bonus overlay of the lobby: which box is today's, what the amounts say, and how
 * the chip count climbs after collecting. Each test marks a bonus in the settings before opening
 * the lobby, because the overlay is decided when the lobby is built. From then on frames are
 * stepped by hand, since the count, the flying coins and the closing all hang on timers that start
 * with the collect tap.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/MenuItem.h"
#include "net/SEngineIO.h"
#include "tests/screens/lobby/BonusFixture.h"

namespace {

class DailyBonusTest : public BonusLobbyTest {
  protected:
    // Has to be called again before each lobby, because opening the overlay sets `isBonus` back to
    // 0.
    void markBonus(int day, int chips) {
        gc()->setIntegerForKey("isBonus", 1);
        gc()->setIntegerForKey("currentDay", day);
        gc()->setIntegerForKey("currentDayChips", chips);
    }
    // False for a node that is not a sprite, so it can be run over all children of a box.
    static bool hasFrame(engine::Node* node, const std::string& frame) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite && sprite->getSpriteFrame() ==
                             engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    }
    std::string boxAmount(int day) const {
        auto* amount = dynamic_cast<engine::Label*>(
            lobby->dailyBonusLayer->dayBox(day)->getChildByName("amount"));
        return amount ? amount->getString() : "<none>";
    }
    std::string chipsText() const { return lobby->dailyBonusLayer->chipsLabel->getString(); }
};

TEST_F(DailyBonusTest, TodaysBoxIsMarkedAndTheOthersShowTheSeries) {
    const struct {
        int currentDay;
        // Box 3 shows ₹2,500, the marked bonus, and not the 3000 that the series has for that day.
        // With day 7 no box matches, so the marked 2500 appears nowhere.
        std::vector<std::string> amounts;  // of the boxes 1 to 6
    } cases[] = {
        {3, {"₹1,000", "₹2,000", "₹2,500", "₹4,000", "₹5,000", "₹10,000"}},
        // Past the six boxes: none is today's.
        {7, {"₹1,000", "₹2,000", "₹3,000", "₹4,000", "₹5,000", "₹10,000"}},
    };
    for (const auto& c : cases) {
        markBonus(c.currentDay, 2500);
        ASSERT_NE(openBonusLobby(), nullptr);
        EXPECT_TRUE(lobby->state.isDailyBonusOpen);
        EXPECT_FALSE(lobby->state.isLobbyActive);
        EXPECT_EQ(stored("isBonus"), "0") << "shown once per bonus";
        for (int day = 1; day <= DailyBonusOverlay::kDays; ++day) {
            const bool today = day == c.currentDay;
            engine::Sprite* box = lobby->dailyBonusLayer->dayBox(day);
            EXPECT_TRUE(hasFrame(box, today ? "bonusBG1.png" : "bonusBG2.png"))
                << "day " << day << " of " << c.currentDay;
            const std::string picture = "day" + std::to_string(day) + (today ? "b" : "c") + ".png";
            bool pictureFound = false;
            for (engine::Node* child : box->getChildren())
                pictureFound = pictureFound || hasFrame(child, picture);
            EXPECT_TRUE(pictureFound) << picture;
            EXPECT_EQ(boxAmount(day), c.amounts[day - 1]) << "day " << day;
        }
        harness.advance(1);
        EXPECT_FLOAT_EQ(lobby->dailyBonusLayer->panel()->getScale(), 1);
        if (c.currentDay == 3) harness.capture("lobby/daily-bonus-before-collect.png");
    }
}

TEST_F(DailyBonusTest, NoBonusMarkedNoOverlay) {
    gc()->setIntegerForKey("isBonus", 0);
    ASSERT_NE(openBonusLobby(), nullptr);
    EXPECT_FALSE(lobby->state.isDailyBonusOpen);
    EXPECT_FALSE(shown(lobby->dailyBonusLayer));
    EXPECT_TRUE(lobby->state.isLobbyActive);
}

TEST_F(DailyBonusTest, CountUpEndsAtTheBalanceInTwentyOneTicks) {
    // 1000 divides evenly into twenty steps of 50. 1010 does not: its step is also 50, from
    // integer division, and leaves a rest of 10 for one more tick.
    for (const int bonus : {1000, 1010}) {
        markBonus(2, bonus);
        const int balance = 51000;
        ASSERT_NE(openBonusLobby(), nullptr);
        answerOwnChips(balance);
        harness.step();
        const auto label = [](int chips) {
            return "CHIPS: ₹" + MenuMain::getChipsFormat(true, chips);
        };
        // The label starts below the balance, which already includes the bonus: 51000 - 1000 =
        // 50000, or 49990 for a bonus of 1010.
        EXPECT_EQ(chipsText(), label(balance - bonus));
        harness.advance(1);

        ASSERT_TRUE(harness.tap("collect-bonus"));
        EXPECT_TRUE(shown(lobby->dailyBonusLayer->congratsLabel));
        EXPECT_FALSE(lobby->dailyBonusLayer->collectButton->isEnabled());
        EXPECT_EQ(harness.findAll("flyingCoin").size(), 20u);
        EXPECT_EQ(lobby->state.chipsCountStep, 50) << bonus;

        // Ticks run 1.1 s after collect and every 0.05 s (3 frames) after that: each is read
        // between it and the next.
        for (int frame = 0; frame < 64; ++frame)
            harness.step();
        EXPECT_EQ(chipsText(), label(balance - bonus)) << "counted before its time";
        if (bonus == 1000) harness.capture("lobby/daily-bonus-coins.png");
        for (int frame = 0; frame < 3; ++frame)
            harness.step();
        for (int tick = 1; tick <= 21; ++tick) {
            // For 1010, tick 20 shows 49990 + 1000 = 50990, and tick 21 would reach 51040, so it
            // is capped at 51000. For 1000 the balance is reached on tick 20 and must hold on tick
            // 21.
            const int expected = std::min(balance - bonus + 50 * tick, balance);
            EXPECT_EQ(chipsText(), label(expected)) << bonus << ", tick " << tick;
            for (int frame = 0; frame < 3; ++frame)
                harness.step();
        }
        EXPECT_EQ(lobby->state.displayedChips, balance) << "never above the balance";
        EXPECT_TRUE(harness.findAll("flyingCoin").empty()) << "every coin removed itself";
        if (bonus == 1000) harness.capture("lobby/daily-bonus-after-collect.png");
        EXPECT_TRUE(lobby->state.isDailyBonusOpen);

        harness.advance(1);  // closed 2.975 s after collect
        EXPECT_FALSE(lobby->state.isDailyBonusOpen);
        EXPECT_FALSE(shown(lobby->dailyBonusLayer));
        EXPECT_TRUE(lobby->state.isLobbyActive);
        EXPECT_EQ(chipsText(), label(balance));
    }
}

TEST_F(DailyBonusTest, ClosedByBackBeforeItsTimerLeavesTheNextOverlayAlone) {
    markBonus(1, 1000);
    ASSERT_NE(openBonusLobby(), nullptr);
    harness.advance(1);
    ASSERT_TRUE(harness.tap("collect-bonus"));
    harness.pressBack();
    EXPECT_FALSE(lobby->state.isDailyBonusOpen);
    ASSERT_TRUE(lobby->state.isLobbyActive);
    // The lobby is active again, so a second back opens the quit dialog, which makes it inactive
    // once more.
    harness.pressBack();  // the quit dialog
    ASSERT_TRUE(lobby->state.isQuitDialogOpen);
    // Longer than the 2.975 s after which the collected bonus closes its overlay, so a timer still
    // running would have fired by now.
    harness.advance(3.5);
    EXPECT_FALSE(lobby->state.isLobbyActive) << "the bonus timer reopened the lobby";
    EXPECT_TRUE(lobby->state.isQuitDialogOpen);
}

}  // namespace
