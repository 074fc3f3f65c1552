// The number-to-screen construction and the calls into the screen that is showing, both
// through the screen table that the top of the game library fills.

#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "engine/base/Director.h"
#include "engine/base/Scene.h"
#include "engine/services/Log.h"

void GameController::createScene(int number, int argument) {
    previousScene = currentScene;
    currentScene = number;
    engine::log("createScene %d", number);
    presentScene(number, argument);
}

void GameController::showLoginModeUpdateLayer(const std::string& msg, int isBan,
                                              bool isCountryDeny) {
    if (screens.openLoginModeUpdate) screens.openLoginModeUpdate(msg, isBan, isCountryDeny);
}

void GameController::hideLoginModeLoadingLayer() {
    if (screens.hideLoginModeLoading) screens.hideLoginModeLoading();
}

void GameController::showAvatarOnCurrentScreen() {
    if (screens.showAvatar) screens.showAvatar();
}

void GameController::addRewardedChipsOnLobby() {
    if (screens.addRewardedChips) screens.addRewardedChips();
}

// The key records that a video is ready even while no lobby is there to show it.
void GameController::enableRewardedButtonOnLobby() {
    setBoolForKey(SettingsKey::kIsVideoLoaded, true);
    if (screens.enableRewardedButton) screens.enableRewardedButton();
}

void GameController::loadVideoAdsOnLobby() {
    if (screens.loadVideoAds) screens.loadVideoAds();
}

void GameController::presentScene(int number, int argument) {
    const auto factory = screens.factories.find(number);
    if (factory == screens.factories.end() || !factory->second) return;
    engine::Scene* scene = factory->second(argument);
    engine::Director* director = engine::Director::getInstance();
    if (number == kSplash && !director->getRunningScene())
        director->runWithScene(scene);
    else
        director->replaceScene(scene);
}
