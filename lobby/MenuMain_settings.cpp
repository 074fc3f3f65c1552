// The settings overlay (music, sound effects and strength meter switches, logout, rating, the
// privacy policy, about) and the about overlay.

#include "app/BuildSettings.h"
#include "app/Extras.h"
#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "engine/services/Log.h"
#include "engine/ui/OpenUrl.h"
#include "lobby/MenuMain.h"
#include "screens/common/Buttons.h"

namespace {

// Builds the settings and about overlays and carries out what is tapped in them. The switches
// start from the stored bools, and toggleSwitch flips the stored value, applies it and redraws the
// switch. Options are told apart by the sender's name, and a name that is no option is tried as a
// switch. Logout does not leave the lobby itself: it schedules callDisconnetUser, which closes the
// connection.
constexpr const char* kClick = "sfx_btn_press.mp3";
constexpr const char* kMusic = "bgm_qxv.mp3";
constexpr const char* kPolicyPath = "/App_PrivacyPolicy/privacypolicy_new.html";
constexpr int kSettingsZ = 5;
// Higher than the settings, so the about overlay is drawn above them.
constexpr int kAboutZ = 15;
constexpr float kLogoutDelay = 1.0f;

// The stored bool behind each switch, in LobbySettingsOverlay::kSwitchNames order.
const char* const kSwitchKeys[LobbySettingsOverlay::kSwitches] = {
    SettingsKey::kBackgroundSound, SettingsKey::kEffectSound, SettingsKey::kStrengthMeter};

}  // namespace

void MenuMain::createSettingLayer() {
    GameController* gc = GameController::getInstance();
    bool switchesOn[LobbySettingsOverlay::kSwitches];
    // A switch that was never stored counts as on; toggleSwitch uses the same default, so the
    // first tap turns it off.
    for (int row = 0; row < LobbySettingsOverlay::kSwitches; ++row)
        switchesOn[row] = gc->getBoolForKey(kSwitchKeys[row], true);
    // Deleting is offered only when isEU() holds and isDeleteOn is not 1; a value of 1 hides it
    // for everyone.
    const bool deleteShown = gc->isDeleteOn != 1 && gc->getExtras()->isEU();
    LobbySettingsOverlay::Callbacks callbacks;
    callbacks.onClose = [this](engine::Ref* sender) { backBtnCallBack(sender); };
    callbacks.onOption = [this](engine::Ref* sender) { settingOptionCallBack(sender); };
    callbacks.onDelete = [this](engine::Ref* sender) { btnDeleteProfCallback(sender); };
    settingLayer = LobbySettingsOverlay::create(switchesOn, deleteShown, callbacks);
    addChild(settingLayer, kSettingsZ);
    createDeleteConfirmLayer();
}

void MenuMain::settingCallBack(engine::Ref*) {
    if (!acceptsLobbyButton()) return;
    GameController* gc = GameController::getInstance();
    gc->playSFX(kClick);
    gc->setAnalyticsOperation("Settings");
    openOverlay(settingLayer, state.isSettingOpen);
}

void MenuMain::settingOptionCallBack(engine::Ref* sender) {
    if (!state.isSettingOpen) return;
    GameController* gc = GameController::getInstance();
    const std::string option = senderName(sender);
    if (option == "logout") {
        gc->setAnalyticsOperation("Logout");
        stopAllActions();
        // Other options that check isLoadingShown are refused during the second before the
        // connection closes.
        showLoadingLayer();
        gc->playSFX(kClick);
        scheduleOnce([this](float dt) { callDisconnetUser(dt); }, kLogoutDelay,
                     "callDisconnetUser");
    } else if (option == "about") {
        gc->setAnalyticsOperation("About");
        gc->playSFX(kClick);
        // About takes the place of the settings without going through closeOverlay, so the lobby
        // stays inactive throughout.
        state.isSettingOpen = false;
        settingLayer->close();
        state.isAboutOpen = true;
        aboutLayer->open();
    } else if (option == "policy") {
        gc->playSFX(kClick);
        gc->setAnalyticsOperation("Policy");
        engine::openURL(BuildSettings::privacyPolicyAddress() + kPolicyPath);
    } else if (option == "rateus") {
        gc->playSFX(kClick);
        gc->setAnalyticsOperation("Rating");
        gc->getExtras()->openAppStore();
    } else {
        // A name that is not a switch either has no effect.
        toggleSwitch(option);
    }
}

void MenuMain::toggleSwitch(const std::string& name) {
    GameController* gc = GameController::getInstance();
    if (name == "Background") {
        const bool on = !gc->getBoolForKey(SettingsKey::kBackgroundSound, true);
        if (on) {
            // The music must be enabled before playBGM is called; the other branch runs in reverse
            // and stops the sound before disabling it.
            gc->setBGMEnabled(true);
            gc->setBoolForKey(SettingsKey::kBackgroundSound, true);
            gc->playBGM(kMusic, true);
        } else {
            gc->setBoolForKey(SettingsKey::kBackgroundSound, false);
            gc->stopSounds();
            gc->setBGMEnabled(false);
        }
        gc->playSFX(kClick);
        settingLayer->showSwitch(name, on);
    } else if (name == "Effect") {
        // Switched off, the effects stay silent: no click.
        const bool on = !gc->getBoolForKey(SettingsKey::kEffectSound, true);
        // The setting and the controller's own switch change together, so the sound heard now
        // agrees with the state read when the overlay is next built.
        gc->setBoolForKey(SettingsKey::kEffectSound, on);
        gc->setSFXEnabled(on);
        // Comes after setSFXEnabled, so that the click is heard as soon as the effects are back
        // on.
        if (on) gc->playSFX(kClick);
        settingLayer->showSwitch(name, on);
    } else if (name == "meter") {
        gc->playSFX(kClick);
        const bool on = !gc->getBoolForKey(SettingsKey::kStrengthMeter, true);
        if (on) gc->playSFX(kClick);
        gc->setBoolForKey(SettingsKey::kStrengthMeter, on);
        settingLayer->showSwitch(name, on);
    }
}

void MenuMain::createAboutLayer() {
    aboutLayer = AboutOverlay::create([this](engine::Ref* sender) { backBtnCallBack(sender); });
    addChild(aboutLayer, kAboutZ);
}
