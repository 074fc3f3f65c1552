// Everything of the controller that names a screen class: the number-to-screen construction
// and the calls into the screen that is showing. Screens hook themselves in here.

#include "app/GameController.h"
#include "engine/base/Director.h"
#include "engine/base/Layer.h"
#include "engine/base/Scene.h"
#include "engine/services/Log.h"
#include "screens/entry/EURules.h"
#include "screens/entry/MenuLoginMode.h"
#include "screens/entry/MenuProfile.h"
#include "screens/entry/MenuSplash.h"
#include "table/GamePlay.h"

void GameController::createScene(int number, int argument) {
    previousScene = currentScene;
    currentScene = number;
    engine::log("createScene %d", number);
    presentScene(number, argument);
}

void GameController::showLoginModeUpdateLayer(const std::string& msg, int isBan,
                                              bool isCountryDeny) {
    if (MenuLoginMode::MenuLoginModeObject == nullptr) {
        engine::log("login-mode update popup not shown (no login-mode screen): %s", msg.c_str());
        return;
    }
    MenuLoginMode::MenuLoginModeObject->openUpdateLayer(msg, isBan, isCountryDeny);
}

void GameController::hideLoginModeLoadingLayer() {
    if (MenuLoginMode::MenuLoginModeObject) MenuLoginMode::MenuLoginModeObject->hideLoadingLayer();
}

// A screen that is leaving (its replacement switches in on the next frame) is not shown to.
void GameController::showAvatarOnCurrentScreen() {
    if (currentScene == kGuestProfile && MenuProfile::MenuProfileObject)
        MenuProfile::MenuProfileObject->showAvatar(nullptr);
}

// The lobby hooks in here: MenuMain::MenuMainObject->addRewardedChips().
void GameController::addRewardedChipsOnLobby() {}

// The lobby hooks in here: MenuMain::MenuMainObject->enableRewardedBtn(), which also writes
// the key; until then the key alone records that a video is ready.
void GameController::enableRewardedButtonOnLobby() {
    setBoolForKey("isVideoLoaded", true);
}

// The lobby hooks in here: MenuMain::MenuMainObject->loadVideoAds().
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
        case kSplash:
            scene = MenuSplash::scene();
            break;
        case kLoginMode:
            scene = MenuLoginMode::scene();
            break;
        case kGuestProfile:
            scene = MenuProfile::scene();
            break;
        case kConsent:
            scene = EURules::scene();
            break;
        case kLobby:  // MenuMain::scene()
            scene = placeholderScene();
            break;
        case kTable:
            scene = GamePlay::scene(argument);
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
