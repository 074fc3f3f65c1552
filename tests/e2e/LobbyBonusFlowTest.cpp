// The lobby's free chips against the local game server: the daily bonus of a new account and
// a rewarded video watched through the desktop host's simulated video.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/E2eSupport.h"
#include "tests/e2e/ScriptedFlow.h"

namespace {

using Scenes = std::vector<int>;

// The splash needs 4 s and its files; the margin covers slow sanitizer builds.
const char* const kPastSplash = "await playAsFb";

class LobbyBonusFlow : public ScriptedFlow {
  protected:
    // No wait between two videos, so that the first one is offered at once.
    LobbyBonusFlow() : ScriptedFlow(R"({"rewardVideoMinutes": 0})") {}
};

// A new Facebook account: 100000 chips and the first day's 1000 of the series.
std::vector<std::string> signUpAndCollect() {
    return {kPastSplash,         "tap playAsFb",      "await scene 2", "wait 1.5",
            "shot bonus-before", "tap collect-bonus", "wait 1.5",      "shot bonus-counting",
            "wait 2.5",          "shot lobby"};
}

TEST_F(LobbyBonusFlow, NewAccountCollectsTheDailyBonusAndTheCounterEndsAtTheBalance) {
    const e2e::GameRun run = e2e::runGame(options("daily-bonus", signUpAndCollect(), 24));
    ASSERT_EQ(run.scenes, (Scenes{0, 1, 2})) << run.log;
    EXPECT_TRUE(run.contains("script: tap collect-bonus:1 at")) << run.log;
    EXPECT_TRUE(run.contains("lobby: daily bonus of 1000 collected")) << run.log;
    EXPECT_TRUE(run.contains("lobby: daily bonus closed at \"CHIPS: ₹1,01,000\"")) << run.log;
    EXPECT_EQ(stored("isBonus"), "0");
    EXPECT_EQ(stored("currentDay"), "1");
}

TEST_F(LobbyBonusFlow, WatchedVideoIsRewardedByTheServerAndRaisesTheChips) {
    std::vector<std::string> script = signUpAndCollect();
    const std::vector<std::string> video = {
        "tap free_chips", "wait 0.5", "shot confirmation",    "tap ok",        "wait 1.5",
        "shot playing",   "wait 3",   "shot reward",          "tap ok_button", "wait 0.5",
        "shot after",     "wait 2.5", "shot next-video-ready"};
    script.insert(script.end(), video.begin(), video.end());
    const e2e::GameRun run = e2e::runGame(options("rewarded-video", script, 34));
    ASSERT_EQ(run.scenes, (Scenes{0, 1, 2})) << run.log;
    EXPECT_TRUE(run.contains("script: tap free_chips:1 at")) << run.log;
    EXPECT_TRUE(run.contains("host: playing the rewarded video")) << run.log;
    EXPECT_TRUE(run.contains("host: rewarded video watched")) << run.log;
    EXPECT_TRUE(run.contains("lobby: rewarded-video bonus answer \"SUCCESS\" (error 0)"))
        << run.log;
    EXPECT_TRUE(run.contains("script: tap ok_button:1 at")) << run.log;
    EXPECT_TRUE(run.contains("lobby: chips 102000 after the rewarded-video bonus")) << run.log;
    // The host asked for the next video and the lobby's wait ran out again.
    EXPECT_TRUE(run.contains("host: loading a rewarded video")) << run.log;
    const std::string ready = "lobby: the rewarded-video wait is over";
    const size_t first = run.log.find(ready);
    ASSERT_NE(first, std::string::npos) << run.log;
    EXPECT_NE(run.log.find(ready, first + 1), std::string::npos) << run.log;
}

}  // namespace
