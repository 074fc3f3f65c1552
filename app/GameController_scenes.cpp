// Everything of the controller that names a screen class: the number-to-screen construction
// and the calls into the screen that is showing. Screens hook themselves in here.

#include "app/GameController.h"
#include "engine/services/Log.h"

void GameController::createScene(int number, int argument) {
    previousScene = currentScene;
    currentScene = number;
    engine::log("createScene %d", number);
    presentScene(number, argument);
}

void GameController::showLoginModeUpdateLayer(const std::string& msg, int isBan,
                                              bool isCountryDeny) {
    if (currentScene != kLoginMode) return;
    engine::log("login-mode update popup (ban %d, country %d) not available: %s", isBan,
                isCountryDeny ? 1 : 0, msg.c_str());
}

void GameController::hideLoginModeLoadingLayer() {}

void GameController::showAvatarOnCurrentScreen() {}

void GameController::addRewardedChipsOnLobby() {}

void GameController::enableRewardedButtonOnLobby() {}

void GameController::loadVideoAdsOnLobby() {}

// The engine's director arrives with the engine core; until then nothing is shown.
void GameController::presentScene(int number, int argument) {
    (void)number;
    (void)argument;
}
