/*
 * Works through the settings overlay: who sees the delete button, what the switches store and do
 * to the sound, where the links lead, and how logging out ends the session. Every test opens a
 * ready lobby and the settings first, then waits for the overlay to settle before tapping in it.
 * Sound is judged from the calls the fixture's recording backend collects, and host actions from
 * the calls made to the host. The About screen replaces the settings while it is open and gives
 * way to them again.
 */
#include <algorithm>

#include "app/BuildSettings.h"
#include "engine/base/Director.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/OpenUrl.h"
#include "tests/screens/lobby/OverlayFixture.h"

namespace {

using SettingsTest = OverlayLobbyTest;
using Kind = engine::RecordingAudioBackend::Call::Kind;

TEST_F(SettingsTest, TheDeleteButtonIsOnlyForEuPlayersWhileDeletionIsOn) {
    struct Case {
        bool eu;
        int isDeleteOn;
        bool shown;
    };
    // isDeleteOn works the other way round from its name: 0 means that deletion is on, so an EU
    // player sees the button with 0 and not with 1.
    for (const Case c : {Case{true, 0, true}, Case{true, 1, false}, Case{false, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "EU " << c.eu << ", isDeleteOn " << c.isDeleteOn);
        // Both conditions are set before the lobby opens, so they hold whenever the overlay
        // decides about its button.
        host->answer = c.eu;
        gc()->isDeleteOn = c.isDeleteOn;
        openReadyLobby();
        ASSERT_TRUE(harness.tap("settings"));
        harness.advance(1);
        ASSERT_TRUE(lobby->state.isSettingOpen);
        EXPECT_EQ(shown(lobby->settingLayer->deleteButton), c.shown);
        EXPECT_EQ(lobby->settingLayer->deleteButton->isEnabled(), c.shown);
        EXPECT_TRUE(shown(lobby->settingLayer->aboutButton));
    }
    harness.capture("lobby/settings.png");
}

TEST_F(SettingsTest, MusicSwitchedOffAndOnAgainRestartsTheLobbyMusic) {
    openReadyLobby();
    ASSERT_TRUE(harness.tap("settings"));
    harness.advance(1);
    engine::MenuItemSprite* music = lobby->settingLayer->switches[0];
    ASSERT_EQ(music->getName(), "Background");
    // Forgets the sounds made while opening the overlay, so that the first recorded call is one
    // caused by the switch.
    audio().clear();

    ASSERT_TRUE(harness.tap(music));
    EXPECT_EQ(stored("BackgroundSound"), "BackgroundSoundfalse");
    EXPECT_FALSE(gc()->isBGMEnabled);
    // Has to stop the test when nothing was recorded, since front() on an empty list is undefined.
    ASSERT_FALSE(audio().calls().empty());
    EXPECT_EQ(audio().calls().front().kind, Kind::StopAll);
    ASSERT_TRUE(harness.tap(music));
    // The stored text repeats the key in front of true or false; a plain "true" would not match.
    EXPECT_EQ(stored("BackgroundSound"), "BackgroundSoundtrue");
    EXPECT_TRUE(gc()->isBGMEnabled);
    const auto& calls = audio().calls();
    const auto restart = std::find_if(calls.begin(), calls.end(), [](const auto& call) {
        return call.kind == Kind::Play && call.path.find("bgm_qxv.mp3") != std::string::npos;
    });
    ASSERT_NE(restart, calls.end()) << "the music did not start again";
    // Background music must loop, or the lobby would fall silent at the end of the track.
    EXPECT_TRUE(restart->loop);

    // Effects off: stored, and the switch itself makes no sound any more.
    audio().clear();
    ASSERT_TRUE(harness.tap(lobby->settingLayer->switches[1]));
    EXPECT_EQ(stored("EffectSound"), "EffectSoundfalse");
    // The effect setting must already be off when the tap's own sound would be played, otherwise
    // that sound would be recorded here.
    EXPECT_TRUE(audio().playedPaths().empty());
    ASSERT_TRUE(harness.tap(lobby->settingLayer->switches[2]));
    EXPECT_EQ(stored("StrengthMeter"), "StrengthMeterfalse");
}

TEST_F(SettingsTest, AboutReturnsToSettingsAndThePolicyOpensInTheBrowser) {
    std::vector<std::string> opened;
    // The comma expression records the address and then returns true, so the caller sees a
    // successful opening and no browser starts.
    engine::setUrlOpener([&](const std::string& url) { return opened.push_back(url), true; });
    BuildSettings::set("privacyPolicyAddress", "http://policy.example");
    openReadyLobby();
    harness.tap("settings");
    harness.advance(1);
    ASSERT_TRUE(harness.tap(lobby->settingLayer->policyButton));
    EXPECT_EQ(opened, std::vector<std::string>{
                          "http://policy.example/App_PrivacyPolicy/privacypolicy_new.html"});
    // The opener refers to the local vector, so it is taken out while that still exists.
    engine::setUrlOpener(nullptr);
    ASSERT_TRUE(harness.tap(lobby->settingLayer->rateButton));
    EXPECT_TRUE(hostCalled("openAppStore()"));

    ASSERT_TRUE(harness.tap(lobby->settingLayer->aboutButton));
    EXPECT_TRUE(lobby->state.isAboutOpen);
    EXPECT_FALSE(lobby->state.isSettingOpen);
    // The lobby beneath stays inactive throughout, because settings and About only hand over to
    // each other.
    EXPECT_FALSE(lobby->state.isLobbyActive);
    harness.advance(1.2);
    harness.capture("lobby/about.png");
    ASSERT_TRUE(harness.tap(lobby->aboutLayer->closeButton));
    EXPECT_FALSE(lobby->state.isAboutOpen);
    EXPECT_TRUE(lobby->state.isSettingOpen);
    EXPECT_FALSE(lobby->state.isLobbyActive);
}

TEST_F(SettingsTest, LogoutEmptiesTheLoginAndClosesTheConnectionAfterASecond) {
    openReadyLobby("Guest");
    harness.tap("settings");
    harness.advance(1);
    ASSERT_TRUE(harness.tap(lobby->settingLayer->logoutButton));
    EXPECT_TRUE(lobby->state.isLoadingShown);
    EXPECT_TRUE(hostCalled("kochavaTracting(Logout)"));
    // Logging out shows the loading sign at once but keeps the lobby for about a second: it is
    // still there at 0.9, and login must follow within one more second.
    harness.advance(0.9);
    EXPECT_EQ(gc()->currentScene, GameController::kLobby);
    ASSERT_TRUE(
        advanceUntil([this] { return gc()->currentScene == GameController::kLoginMode; }, 1));
    EXPECT_EQ(stored("connectAs"), "");
}

}  // namespace
