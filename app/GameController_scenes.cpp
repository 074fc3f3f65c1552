// Everything of the controller that names a screen class: the number-to-screen construction
// and the calls into the screen that is showing. Screens hook themselves in here.

#include "app/GameController.h"
#include "engine/base/Director.h"
#include "engine/base/Layer.h"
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
    if (currentScene != kLoginMode) return;
    engine::log("login-mode update popup (ban %d, country %d) not available: %s", isBan,
                isCountryDeny ? 1 : 0, msg.c_str());
}

void GameController::hideLoginModeLoadingLayer() {}

void GameController::showAvatarOnCurrentScreen() {}

void GameController::addRewardedChipsOnLobby() {}

void GameController::enableRewardedButtonOnLobby() {
    // The lobby's enableRewardedBtn also enables its button when it is showing.
    setBoolForKey("isVideoLoaded", true);
}

void GameController::loadVideoAdsOnLobby() {}

namespace {
// A screen that is not built yet: an empty layer, so the flow and the numbers still work.
engine::Scene* placeholderScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::Layer::create());
    return scene;
}
}  // namespace

void GameController::presentScene(int number, int argument) {
    engine::Scene* scene = nullptr;
    switch (number) {
        case kSplash:        // MenuSplash::scene()
        case kLoginMode:     // MenuLoginMode::scene()
        case kLobby:         // MenuMain::scene()
        case kGuestProfile:  // MenuProfile::scene()
        case kConsent:       // EURules::scene()
            scene = placeholderScene();
            break;
        case kTable:  // GamePlay::scene(argument)
            (void)argument;
            scene = placeholderScene();
            break;
        default:
            return;  // numbers without a screen change nothing else
    }
    engine::Director* director = engine::Director::getInstance();
    if (number == kSplash && !director->getRunningScene())
        director->runWithScene(scene);
    else
        director->replaceScene(scene);
}
