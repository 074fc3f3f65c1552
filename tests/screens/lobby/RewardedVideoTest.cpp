/*
 * Runs the free-chips video through its cycle in a lobby opened on stored clock values: the wait
 * counts down, a loaded video enables the button, the confirmation starts the ad, and the server's
 * answer brings the reward. The helpers feed the lobby from three sides, through stored keys, host
 * callbacks and socket replies. Stored keys must be in place before openBonusLobby, because the
 * lobby restores the wait from them as it opens. A callback or reply is followed by one frame, and
 * after it the tests read the lobby's state, the stored keys, the host calls and the sent codes.
 */
#include <cstdlib>
#include <string>

#include "app/HostCallbacks.h"
#include "engine/render/Label.h"
#include "engine/ui/MenuItem.h"
#include "net/SEngineIO.h"
#include "tests/screens/lobby/BonusFixture.h"

namespace {

class RewardedVideoTest : public BonusLobbyTest {
  protected:
    // A device that has waited before: the clock is initialised and holds `minutes`:`seconds`
    // from `secondsAgo` in the past.
    void storeWait(int minutes, int seconds, const std::string& stamp) {
        gc()->setBoolForKey("firstTime", true);
        gc()->setIntegerForKey("minit", minutes);
        gc()->setIntegerForKey("second", seconds);
        gc()->setStringForKey("pastSecond", stamp);
    }
    static std::string stampSecondsAgo(int seconds) {
        // The stamp is a count of milliseconds as decimal text. A negative argument gives a time
        // in the future, and 1000LL keeps the product in 64 bits.
        return std::to_string(GameController::currentTimeMillis() - seconds * 1000LL);
    }
    bool freeChipsReady() const {
        // Both marks have to agree, since a button that is switched off is also faded, to opacity
        // 150 after a video was started.
        return lobby->freeChipsButton->isEnabled() && lobby->freeChipsButton->getOpacity() == 255;
    }
    // The host's calls reach the lobby on the main thread, at the next frame.
    void hostReports(void (*callback)()) {
        callback();
        harness.step();
    }
    void answerBonus(const std::string& envelopeExtra, const std::string& message) {
        // The extra text is pasted in beside "data", not inside it, so it must be empty or begin
        // with a comma. The reply's total of 51000 with a bonus of 1000 fits a player who had
        // 50000 before.
        reply("{\"en\":\"RWB\"" + envelopeExtra + ",\"data\":{\"msg\":\"" + message +
              "\",\"chips\":51000,\"bonus\":1000}}");
        harness.step();
    }
};

TEST_F(RewardedVideoTest, LobbyRestoresTheStoredWait) {
    const struct {
        const char* what;
        std::string stamp;
        int minutes, seconds;
    } cases[] = {
        {"90 s ago", stampSecondsAgo(90), 4, 1},
        {"an old 32-bit stamp", "-1.23457e+09", 0, 1},
        {"a stamp in the future", stampSecondsAgo(-600), 0, 1},
    };
    // 5:30 less 90 s leaves 4:00, and the lobby is expected to hold 4:01: a wait that falls on a
    // whole minute carries one second. The old stamp and the one 600 s ahead can't be subtracted
    // sensibly, so the stored 5:30 is dropped and 0:01 remains.
    for (const auto& c : cases) {
        storeWait(5, 30, c.stamp);
        ASSERT_NE(openBonusLobby(), nullptr);
        EXPECT_EQ(lobby->state.videoWaitMinutes, c.minutes) << c.what;
        EXPECT_EQ(lobby->state.videoWaitSeconds, c.seconds) << c.what;
    }
}

TEST_F(RewardedVideoTest, FirstLobbyStartsTheConfiguredWaitWithAFullStamp) {
    gc()->rewardVideoTimeInMinutes = 2;
    // The stamp must lie between two clock readings taken around the opening. A stamp that lost
    // digits on its way into text would fall outside them.
    const int64_t before = GameController::currentTimeMillis();
    ASSERT_NE(openBonusLobby(), nullptr);
    EXPECT_EQ(stored("firstTime"), "firstTimetrue");
    EXPECT_EQ(lobby->state.videoWaitMinutes, 2);
    const long long stamp = std::atoll(stored("pastSecond").c_str());
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, GameController::currentTimeMillis());
    // Three ticks lead from 2:01 to 1:57, because the first one goes straight to 1:59.
    harness.advance(3);
    EXPECT_EQ(stored("minit"), "1");
    EXPECT_EQ(stored("second"), "57") << "2:01, then 1:59, 1:58, 1:57";
}

TEST_F(RewardedVideoTest, TickEnablesTheButtonOnlyOnceAVideoIsReady) {
    storeWait(0, 3, stampSecondsAgo(0));
    gc()->setBoolForKey("isVideoLoaded", false);
    ASSERT_NE(openBonusLobby(), nullptr);
    // The wait runs 3, 2, 1 and then stands still: without a loaded video the last second isn't
    // spent, however many ticks follow.
    harness.advance(4.5);
    EXPECT_FALSE(freeChipsReady()) << "no video yet";
    EXPECT_EQ(stored("second"), "1") << "holds one second while waiting for a video";

    hostReports(HostCallbacks::btnEnable);
    EXPECT_EQ(stored("isVideoLoaded"), "isVideoLoadedtrue");
    // One more tick spends the held second, reaches 0:00 and finds the video loaded.
    harness.advance(1.1);
    EXPECT_TRUE(freeChipsReady());
    EXPECT_EQ(stored("minit"), "0");
    EXPECT_EQ(stored("second"), "0");
}

TEST_F(RewardedVideoTest, WatchedVideoRewardedByTheServerRaisesTheChips) {
    // A stored wait of 0:00 is already over, so the host's btnEnable can enable the button without
    // a tick in between.
    storeWait(0, 0, stampSecondsAgo(600));
    ASSERT_NE(openBonusLobby(), nullptr);
    answerOwnChips(50000);
    harness.step();
    EXPECT_EQ(lobby->chipsLabel->getString(), "₹ 50,000");
    hostReports(HostCallbacks::btnEnable);
    ASSERT_TRUE(freeChipsReady()) << "the wait was over: ready at once";

    ASSERT_TRUE(harness.tap("free_chips"));
    EXPECT_TRUE(lobby->state.isVideoConfirmOpen);
    EXPECT_FALSE(lobby->state.isLobbyActive);
    EXPECT_TRUE(shown(lobby->dimLayer));
    harness.advance(0.4);
    EXPECT_FLOAT_EQ(lobby->videoConfirmLayer->getScale(), 1);
    auto* question = dynamic_cast<engine::Label*>(harness.find("question"));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getString(), "watch a video and win chips worth 1000?");
    harness.capture("lobby/video-confirmation.png");

    ASSERT_TRUE(harness.tap(lobby->videoConfirmLayer->okButton));
    // Ok starts the ad and uses up the loaded video in the same step: the stored flag turns false
    // and the button fades, so the same video can't be started again.
    EXPECT_EQ(hostCalls("showAds(3)"), 1);
    EXPECT_EQ(hostCalls("kochavaTracting(Video_start)"), 1);
    EXPECT_EQ(stored("isVideoLoaded"), "isVideoLoadedfalse");
    EXPECT_FALSE(lobby->freeChipsButton->isEnabled());
    EXPECT_EQ(lobby->freeChipsButton->getOpacity(), 150);
    EXPECT_FALSE(lobby->state.isVideoConfirmOpen);
    EXPECT_TRUE(lobby->state.isLobbyActive);
    EXPECT_FALSE(shown(lobby->dimLayer));
    harness.advance(0.4);
    EXPECT_FALSE(shown(lobby->videoConfirmLayer));

    // Dropping the earlier requests lets the next check prove that a watched video sends exactly
    // one request.
    socket()->clearEmitted();
    hostReports(HostCallbacks::addCashBagPoint);
    EXPECT_EQ(hostCalls("kochavaTracting(Video_bonus)"), 1);
    EXPECT_EQ(sentCodes(), std::vector<std::string>{"RWB"});

    answerBonus("", "SUCCESS");
    EXPECT_TRUE(lobby->state.isVideoRewardPending);
    EXPECT_FALSE(lobby->state.isLobbyActive);
    harness.advance(1);
    EXPECT_FLOAT_EQ(lobby->rewardedBonusLayer->panel()->getScale(), 1);
    harness.capture("lobby/video-reward.png");
    harness.pressBack();
    EXPECT_TRUE(lobby->state.isVideoRewardPending) << "back does nothing over the reward";
    EXPECT_EQ(lobby->chipsLabel->getString(), "₹ 50,000") << "added only with ok";

    ASSERT_TRUE(harness.tap("ok_button"));
    EXPECT_FALSE(lobby->state.isVideoRewardPending);
    EXPECT_TRUE(lobby->state.isLobbyActive);
    EXPECT_FALSE(shown(lobby->rewardedBonusLayer));
    EXPECT_EQ(SEngineIO::getInstance()->getMyChips(), 51000);
    EXPECT_EQ(lobby->chipsLabel->getString(), "₹ 51,000");

    // The host asks for the next video: the wait starts again from the configured minutes.
    const int64_t before = GameController::currentTimeMillis();
    hostReports(HostCallbacks::loadRewardedVideoAds);
    EXPECT_EQ(hostCalls("loadAds(3)"), 1);
    EXPECT_EQ(lobby->state.videoWaitMinutes, 2);
    EXPECT_EQ(lobby->state.videoWaitSeconds, 1);
    EXPECT_EQ(stored("minit"), "2");
    EXPECT_EQ(stored("second"), "1");
    EXPECT_GE(std::atoll(stored("pastSecond").c_str()), before);
    // With 2:01 left, a loaded video isn't enough. The same callback enabled the button earlier in
    // this test because the wait then stood at 0:00.
    hostReports(HostCallbacks::btnEnable);
    EXPECT_FALSE(freeChipsReady()) << "a new video waits for the time to run out";
}

TEST_F(RewardedVideoTest, AnythingButTheServersSuccessShowsNoReward) {
    const struct {
        const char* what;
        std::string envelopeExtra, message;
    } cases[] = {
        {"refused", ",\"err\":true,\"msg\":\"too soon\"", "too soon"},
        {"another status", "", "FAILED"},
        {"lower case", "", "success"},
    };
    storeWait(0, 0, stampSecondsAgo(600));
    ASSERT_NE(openBonusLobby(), nullptr);
    // All three replies go to one lobby, so each must leave it active for the next. The first
    // carries an error mark and another text, the second lacks the mark, and the third shows that
    // the comparison minds upper and lower case.
    for (const auto& c : cases) {
        answerBonus(c.envelopeExtra, c.message);
        EXPECT_FALSE(lobby->state.isVideoRewardPending) << c.what;
        EXPECT_TRUE(lobby->state.isLobbyActive) << c.what;
    }
}

TEST_F(RewardedVideoTest, CancelOnlyClosesTheConfirmation) {
    storeWait(0, 0, stampSecondsAgo(600));
    // With the flag stored before the lobby opens no host callback is needed; the first tick,
    // within the 1.1 s below, enables the button.
    gc()->setBoolForKey("isVideoLoaded", true);
    ASSERT_NE(openBonusLobby(), nullptr);
    harness.advance(1.1);
    ASSERT_TRUE(freeChipsReady());
    ASSERT_TRUE(harness.tap("free_chips"));
    harness.advance(0.4);
    ASSERT_TRUE(harness.tap(lobby->videoConfirmLayer->cancelButton));
    EXPECT_FALSE(lobby->state.isVideoConfirmOpen);
    EXPECT_TRUE(lobby->state.isLobbyActive);
    EXPECT_EQ(hostCalls("showAds(3)"), 0);
    EXPECT_TRUE(freeChipsReady());
    // Back closes it the same way.
    ASSERT_TRUE(harness.tap("free_chips"));
    harness.advance(0.4);
    harness.pressBack();
    EXPECT_FALSE(lobby->state.isVideoConfirmOpen);
    EXPECT_TRUE(lobby->state.isLobbyActive);
    harness.advance(0.4);
    EXPECT_FALSE(shown(lobby->videoConfirmLayer));
}

}  // namespace
