/*
 * Keeps the switches for effects, music and vibration, and checks them before anything is started.
 * Each setter changes the member and the stored setting together, while the play and vibrate
 * methods look only at the member. Stopping, pausing and resuming ignore the switches and act on
 * all sounds at once.
 */
#include "app/Extras.h"
#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "engine/services/Audio.h"

void GameController::setSFXEnabled(bool enabled) {
    isSFXEnabled = enabled;
    setBoolForKey(SettingsKey::kIsSFXEnable, enabled);
}

// Switching music off only blocks later playBGM calls; a track that is already playing needs
// stopSounds.
void GameController::setBGMEnabled(bool enabled) {
    isBGMEnabled = enabled;
    setBoolForKey(SettingsKey::kIsBGMEnable, enabled);
}

void GameController::seVibrateEnabled(bool enabled) {
    isVibrateEnabled = enabled;
    setBoolForKey(SettingsKey::kIsVibrateEnable, enabled);
}

void GameController::playSFX(const std::string& name) {
    if (isSFXEnabled) engine::Audio::getInstance().play(name, false, 1.0f);
}

void GameController::playBGM(const std::string& name, bool loop) {
    if (isBGMEnabled) engine::Audio::getInstance().play(name, loop, 1.0f);
}

void GameController::stopSounds() {
    engine::Audio::getInstance().stopAll();
}

void GameController::pauseSounds() {
    engine::Audio::getInstance().pauseAll();
}

void GameController::resumeSounds() {
    engine::Audio::getInstance().resumeAll();
}

void GameController::doVibrate() {
    if (isVibrateEnabled) getExtras()->doVibrate();
}
