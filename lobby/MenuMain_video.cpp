// The rewarded video: the waiting clock kept across lobbies and restarts, the free-chips
// button, the confirmation, the host's reward, the server's "SUCCESS" and the congratulation.
// The rules of the clock are lobby/VideoWaitClock.h.

#include <algorithm>
#include <limits>

#include "app/Extras.h"
#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "engine/services/Log.h"
#include "engine/ui/MenuItem.h"
#include "lobby/MenuMain.h"
#include "lobby/VideoWaitClock.h"

namespace {
constexpr int kRewardedVideo = 3;  // the host's ad type
constexpr int kVideoLayersZ = 10;
constexpr uint8_t kDimmedOpacity = 150;
constexpr const char* kClick = "sfx_btn_press.mp3";
// Starting and stopping the tick must use this same key, or the unschedule would miss it.
constexpr const char* kWaitTick = "videoWaitTick";

void setFreeChipsEnabled(engine::MenuItemSprite* button, bool enabled) {
    if (!button) return;
    button->setEnabled(enabled);
    button->setOpacity(enabled ? 255 : kDimmedOpacity);
}

// Writes only the time left; the stamp of the wait's start is a separate setting that this leaves
// as it was.
void storeWait(GameController* gc, const MenuMainState& state) {
    gc->setIntegerForKey(SettingsKey::kMinit, state.videoWaitMinutes);
    gc->setIntegerForKey(SettingsKey::kSecond, state.videoWaitSeconds);
}

void startWaitTick(MenuMain* lobby) {
    lobby->schedule([lobby](float dt) { lobby->updateVideoBtnTimer(dt); }, 1.0f, kWaitTick);
}

// Guards the uses of freeChipsButton that are set off by the clock or by a loaded video rather
// than by a press in the lobby.
bool lobbyShowing() {
    return GameController::getInstance()->currentScene == GameController::kLobby;
}
}  // namespace

// kFirstTime is false until the clock has been set up once, and true from then on. On that first
// run one `now` serves as both stamp and current time, so no time has passed: with 5 minutes
// configured and no stored seconds, the wait starts at 5:01.
void MenuMain::initVideoClock() {
    GameController* gc = GameController::getInstance();
    const int64_t now = GameController::currentTimeMillis();
    if (!gc->getBoolForKey(SettingsKey::kFirstTime, false)) {
        gc->setIntegerForKey(SettingsKey::kMinit, gc->rewardVideoTimeInMinutes);
        gc->setStringForKey(SettingsKey::kPastSecond, videoClockStamp(now));
        gc->setBoolForKey(SettingsKey::kFirstTime, true);
    }
    const VideoWait wait = restoreVideoWait(
        gc->getIntegerForKey(SettingsKey::kMinit, 0), gc->getIntegerForKey(SettingsKey::kSecond, 0),
        secondsSinceStamp(gc->getStringForKey(SettingsKey::kPastSecond, ""), now));
    state.videoWaitMinutes = wait.minutes;
    state.videoWaitSeconds = wait.seconds;
    startWaitTick(this);
}

// Runs once a second until the wait is over with a video loaded. Without a video the rule keeps
// the clock at 0:01, so the tick goes on and finds the video after enableRewardedBtn has set the
// flag.
void MenuMain::updateVideoBtnTimer(float) {
    GameController* gc = GameController::getInstance();
    const VideoTick tick = tickVideoWait({state.videoWaitMinutes, state.videoWaitSeconds},
                                         gc->getBoolForKey(SettingsKey::kIsVideoLoaded, false));
    state.videoWaitMinutes = tick.wait.minutes;
    state.videoWaitSeconds = tick.wait.seconds;
    if (tick.over) {
        engine::log("lobby: the rewarded-video wait is over");
        if (lobbyShowing()) setFreeChipsEnabled(freeChipsButton, true);
        unschedule(kWaitTick);
    }
    // Stored after the over branch too, so a finished wait is saved as 0:00, the value
    // enableRewardedBtn looks for.
    storeWait(gc, state);
}

// The flag is set even outside the lobby, so a running tick can see it later. The button is
// enabled here only if the stored clock already stands at 0:00; at 0:01 the next tick does it.
void MenuMain::enableRewardedBtn() {
    GameController* gc = GameController::getInstance();
    gc->setBoolForKey(SettingsKey::kIsVideoLoaded, true);
    if (lobbyShowing() && gc->getIntegerForKey(SettingsKey::kMinit, 0) == 0 &&
        gc->getIntegerForKey(SettingsKey::kSecond, 0) == 0)
        setFreeChipsEnabled(freeChipsButton, true);
}

// Requests the next video and begins a full new wait. Time left, stamp and tick are renewed
// together, since a later lobby works out its wait from the first two.
void MenuMain::loadVideoAds() {
    if (!lobbyShowing()) return;
    GameController* gc = GameController::getInstance();
    gc->getExtras()->loadAds(kRewardedVideo);
    state.videoWaitMinutes = gc->rewardVideoTimeInMinutes;
    // One second makes the first tick step into the minutes: 5:01 becomes 4:59.
    state.videoWaitSeconds = 1;
    storeWait(gc, state);
    gc->setStringForKey(SettingsKey::kPastSecond,
                        videoClockStamp(GameController::currentTimeMillis()));
    startWaitTick(this);
}

void MenuMain::freeChipsBtnCallBack(engine::Ref*) {
    if (!state.isLobbyActive || state.isLoadingShown) return;
    GameController::getInstance()->playSFX(kClick);
    dimLayer->setVisible(true);
    openOverlay(videoConfirmLayer, state.isVideoConfirmOpen);
}

void MenuMain::createVideoConfirmLayer() {
    videoConfirmLayer = VideoConfirmLayer::create(
        GameController::getInstance()->rewardVideoBonusChips,
        [this](engine::Ref* sender) { videoConfirmLayerCallBack(sender); });
    addChild(videoConfirmLayer, kVideoLayersZ);
}

// Closes the confirmation for either answer; only the OK button goes on to the video.
void MenuMain::videoConfirmLayerCallBack(engine::Ref* sender) {
    if (!state.isVideoConfirmOpen) return;
    dimLayer->setVisible(false);
    closeOverlay(videoConfirmLayer, state.isVideoConfirmOpen, true);
    if (sender != videoConfirmLayer->okButton) return;
    GameController* gc = GameController::getInstance();
    gc->setAnalyticsOperation("Video_start");
    // The loaded video is used up by showing it, so the flag is cleared and the button dimmed
    // before the host takes over. enableRewardedBtn sets the flag again.
    gc->setBoolForKey(SettingsKey::kIsVideoLoaded, false);
    setFreeChipsEnabled(freeChipsButton, false);
    gc->getExtras()->showAds(kRewardedVideo);
}

// Only asks the server for the bonus. The chips shown change later, when onRewardVideoBonus has
// opened the popup and the player confirms it.
void MenuMain::addRewardedChips() {
    GameController::getInstance()->setAnalyticsOperation("Video_bonus");
    SEngineIO::getInstance()->addRewardVideoBonus();
}

// Any answer other than error 0 with exactly "SUCCESS" is logged and leaves the balance and the
// popup untouched.
void MenuMain::onRewardVideoBonus(int error, std::string status) {
    engine::log("lobby: rewarded-video bonus answer \"%s\" (error %d)", status.c_str(), error);
    if (error != 0 || status != "SUCCESS") return;
    openOverlay(rewardedBonusLayer, state.isVideoRewardPending);
}

void MenuMain::createRewardedBonus() {
    rewardedBonusLayer =
        RewardedBonusPopup::create(GameController::getInstance()->rewardVideoBonusChips,
                                   [this](engine::Ref* sender) { rewardBonusOkCallBack(sender); });
    addChild(rewardedBonusLayer, kVideoLayersZ);
}

// The pending flag keeps a press without an open bonus from adding chips. The local balance is
// raised here, not when the server answers.
void MenuMain::rewardBonusOkCallBack(engine::Ref*) {
    if (!state.isVideoRewardPending) return;
    closeOverlay(rewardedBonusLayer, state.isVideoRewardPending, true);
    SEngineIO* engineIO = SEngineIO::getInstance();
    // Added in 64 bits: a balance near the end of the range stays at the end.
    const long long sum = static_cast<long long>(engineIO->getMyChips()) +
                          GameController::getInstance()->rewardVideoBonusChips;
    // With a balance of 2147483600 and a bonus of 500 the sum is 2147484100, which is held at
    // 2147483647 instead of wrapping to a negative balance.
    const int chips = static_cast<int>(std::clamp<long long>(
        sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    engineIO->setMyChips(chips);
    engine::log("lobby: chips %d after the rewarded-video bonus", chips);
    showChipsEverywhere(getChipsFormat(false, chips));
}
